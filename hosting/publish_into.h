// Publishing a project's menus into the existing pages of a site: each page that asks for a menu
// with a placeholder element (<div data-torrelux="1"></div>), or every page at the start of its
// body, gets the menu inserted, and the files the pages share go once into the site's "torrelux"
// folder. Only the inserted text changes in a page; what an earlier publish inserted is
// replaced, and a page that would come out the same is not written.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hosting/module_loader.h"
#include "hosting/project.h"

struct IntoRequest {
  std::filesystem::path site;                  // the site folder; it must exist
  std::string project;                         // the project file read, or empty; never written over
  std::vector<ProjectMenu> menus;              // the menus that placeholders may name, by id
  std::optional<int32_t> atBodyStart;          // the menu put at the body's start of pages without a placeholder
  std::vector<std::u16string> publishFolders;  // "ext|subfolder", as the objects take them
  std::string fontLibrary;                     // empty: the data folder's icon-font library
  std::string siteStructure;                   // the site structure file handed to the objects, or empty
  std::optional<int> breakpoint;
  bool inlineSVG = false;
  // Told how many pages are done of how many, after each page.
  std::function<void(size_t done, size_t total)> progress;
};

struct IntoResult {
  std::vector<std::string> changed;             // pages that got the menu (below the site, "/" between names)
  std::vector<std::string> unchanged;           // pages whose menu was already as published
  std::vector<std::string> withoutPlaceholder;  // pages left alone: no placeholder, no --at-body-start
  std::vector<std::pair<std::string, std::string>> skipped;  // pages left alone, with the reason
  std::vector<std::string> missingLinkedFiles;
};

// Publishes the menus into the pages below `request.site`. Throws std::runtime_error (a
// SiteError or ProjectError among them) naming the file for what stops the whole publish, before
// any page is written: a site folder that is missing, a shared file that would be written through
// a symbolic link or over a file the publish reads. A page that cannot be read well enough, or
// that names a menu the project lacks, is left as it is and listed with the reason.
IntoResult PublishIntoPages(const ExtensionModule& module, const IntoRequest& request);

// What the summary line says: "12 pages got the menu, 3 were unchanged, 1 was skipped, 40 have
// no placeholder".
std::string IntoSummary(const IntoResult& result);
