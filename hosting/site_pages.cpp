/*
 * Walks a site folder, sorts the entries with page names into pages and passed-over ones, and
 * gives the way from a page back to the site's top. An entry is chosen by its name first and its
 * file type second. Page paths are relative to the site with "/" between names, which is what
 * PathToTop counts.
 */
#include "hosting/site_pages.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "framework/safe_files.h"

namespace fs = std::filesystem;

bool IsPageName(std::string_view name) {
  std::string lower(name);
  // Only A to Z are lowered, whatever the locale; bytes of non-ASCII letters pass unchanged.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower.ends_with(".html") || lower.ends_with(".htm");
}

SitePages ListSitePages(const fs::path& site) {
  SitePages found;
  std::error_code error;
  fs::recursive_directory_iterator entry(site, fs::directory_options::none, error), end;
  if (error) throw std::runtime_error(site.string() + ": " + error.message());
  for (; entry != end; entry.increment(error)) {
    if (error) throw std::runtime_error(site.string() + ": " + error.message());
    const std::string relative = fs::relative(entry->path(), site, error).generic_string();
    const std::string name = entry->path().filename().string();
    if (entry.depth() == 0 && name == kSharedFolder) {
      // Only the folder at the top is left out: "docs/torrelux" is still walked.
      entry.disable_recursion_pending();
      continue;
    }
    std::error_code typeError;
    // This reads the type of a link itself, not of its target. A folder named "old.html" is no
    // page, yet the walk still enters it.
    const fs::file_status status = entry->symlink_status(typeError);
    if (!IsPageName(name) || fs::is_directory(status)) continue;
    if (fs::is_symlink(status)) {
      found.passedOver.emplace_back(relative, torrelux::Describe({torrelux::FileStatus::kSymlink, 0, 0}));
    } else if (!fs::is_regular_file(status)) {
      found.passedOver.emplace_back(relative, torrelux::Describe({torrelux::FileStatus::kNotRegular, 0, 0}));
    } else if (torrelux::IsSingleName(name)) {
      found.pages.push_back(relative);
    }
  }
  std::sort(found.pages.begin(), found.pages.end());
  std::sort(found.passedOver.begin(), found.passedOver.end());
  return found;
}

std::string PathToTop(std::string_view page) {
  std::string up;
  // "docs/api/x.html" holds two slashes and gives "../../".
  for (const char c : page)
    if (c == '/') up += "../";
  return up;
}
