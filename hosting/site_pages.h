// The pages of a site folder: every HTML file below it, found without following a symbolic link.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The folder below a site where publishing into its pages keeps the files they share.
inline constexpr std::string_view kSharedFolder = "torrelux";

struct SitePages {
  std::vector<std::string> pages;  // below the site folder, names separated by "/", sorted
  // Entries ending in .html or .htm that are not taken as pages: symbolic links, and names that
  // are not plain file names. Each with the reason.
  std::vector<std::pair<std::string, std::string>> passedOver;
};

// Whether the file name ends in ".html" or ".htm", in any case.
bool IsPageName(std::string_view name);

// Every page below `site` (names ending in .html or .htm), except those in the shared folder and
// the temporary files of interrupted saves. Throws std::runtime_error naming the folder when it
// cannot be listed.
SitePages ListSitePages(const std::filesystem::path& site);

// "" for a page at the site's top, else one "../" for each folder the page lies in.
std::string PathToTop(std::string_view page);
