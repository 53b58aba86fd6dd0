// Writes a published site: the page index.html that places one menu object, the files its
// resources name, and the linked files that the object copies itself.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/write_lock.h"
#include "hosting/site_page.h"
#include "hosting/site_plan.h"
#include "torrelux/extension.h"

// A site that cannot be written; what() names the file and the reason.
class SiteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Locks the site folder for one publish at a time while it writes there: another publish that
// holds it is waited for (torrelux::WriterWait), then a SiteError names it.
torrelux::CWriteLock LockSiteFolder(const std::filesystem::path& folder);

struct SiteOptions {
  std::filesystem::path folder;   // the site folder; created when missing
  std::filesystem::path data;     // the host's data folder (see host/data_folder.h)
  std::filesystem::path library;  // the icon-font library handed to the object
  std::u16string iconFont;        // the object's icon font (IconFontOf)
  int32_t id = 1;
  RECT rect{};
  std::vector<std::u16string> publishFolders;  // as handed to the object
  std::vector<SiteInput> inputs;               // the files the command read besides those of the object
  // The page around the object; its label and fonts are the object's where it names them.
  PageOptions page;
  std::vector<std::u16string> icons;  // the icon names the page shows (PageIcons)
  // Icon fonts as their whole files in every format the packages give, instead of WOFF2 files
  // cut down to the glyphs of `icons`.
  bool fullFonts = false;
  int blocks = 0;  // the menu's top-level items
  int angle = 0;   // its angle increment in degrees
};

// Publishes `object`, which already holds its id, rectangle and folders, into the site folder:
// every $ID$ is replaced by the id, the markup is wrapped in <div id="cv_ID"> when the object
// asks for it, CopyFiles copies its linked files, the resources it names are copied from the
// data folder over them, its icon font (Font Awesome as a resource, or the library font it
// names through GetFontLibrary) is published cut down to the page's glyphs as WOFF2 (whole with
// `fullFonts`) and declared with @font-face, the host's own page files (HostPageFiles) are
// written, and the page is written last as UTF-8.
// Every file is written relative to the site folder without following a symbolic link.
// Returns the page's path. Throws SiteError before writing anything when a resource or a page
// file of the host's is not in the data folder, or when an entry to be written is a symbolic
// link, is not a regular file or is a file the publish reads (the inputs, the linked files, the
// resources, the host's page files, the library font). `linked` are the object's linked files
// (LinkedFiles).
std::filesystem::path WriteSite(IExtensionObject& object, const SiteOptions& options,
                                const std::vector<LinkedFile>& linked);
