// Publishing one menu of a project as a site: what `torrelux publish` does after reading its
// command line, and what the editor window does for its Publish and Preview commands.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hosting/menu_findings.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "hosting/site_page.h"

struct PublishRequest {
  std::filesystem::path out;                   // the site folder; created when missing
  std::string project;                         // the project file read, or empty; never written over
  std::vector<std::u16string> publishFolders;  // "ext|subfolder", as the object takes them
  std::string fontLibrary;                     // empty: the data folder's icon-font library
  std::string site;                            // the site structure file, or empty
  std::optional<int> breakpoint;               // publish the menu as it is at this breakpoint
  bool inlineSVG = false;                      // icons as inline SVG, whatever the record says
  bool fullFonts = false;                      // icon fonts whole, not cut down to the page's glyphs
  bool findings = false;                       // look for what `torrelux check` reports
  PageOptions page;                            // the page around the menu
  FindingSink onFinding;                       // takes the findings as they are found; else the result holds them
};

struct PublishResult {
  std::filesystem::path page;                   // the published index.html
  std::vector<std::string> missingLinkedFiles;  // "file://" links to files that do not exist
  std::vector<CFinding> findings;               // with request.findings and no onFinding: what check reports
};

// A new object of `module` holding `menu` as a publish hands it over: loaded (with inline SVG
// icons when the request asks), at the request's breakpoint, with its id, rectangle, publish
// folders, site structure and icon-font folders.
struct PreparedObject {
  ExtensionModule::Object object;
  std::u16string iconFont;            // the menu's icon font (IconFontOf)
  std::string libraryFolder;          // the icon-font library handed over
  size_t recordBytes = 0;             // the size of the record it loaded
  std::vector<std::u16string> icons;  // the icons its page shows (PageIcons)
  SubmenuPage submenus;               // the sub-menus of its children, when the request's page shows them
  int blocks = 0;                     // its top-level items
  int angle = 0;                      // its angle increment
};
PreparedObject PrepareObject(const ExtensionModule& module, ProjectMenu menu, const PublishRequest& request);

// Publishes `menu` (its id, rectangle and record) into `request.out` with a new object of
// `module`. Throws ProjectError for a record the module cannot read and std::runtime_error (a
// SiteError among them) naming the file for anything that stops the publish; nothing is
// written then. A linked file that is missing does not stop it: it is listed in the result.
PublishResult PublishMenu(const ExtensionModule& module, ProjectMenu menu, const PublishRequest& request);
