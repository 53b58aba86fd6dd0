/*
 * Rewrites the links in a menu's markup so that they work from one given page of a site.
 * MarkupForPage finds each front-face link and hands it to LinkFromPage, which resolves it with
 * ReadSiteLink and climbs out of the page's folder with "../" steps. The resolved link also goes
 * to LinkedPage, which tells whether it leads to the page being written. The functions share no
 * state.
 */
#include "hosting/menu_links.h"

#include <vector>

namespace {

// Every block's link, as the module writes the front face.
constexpr std::string_view kLinkStart = "<div class=\"side front\"><a href=\"";
constexpr std::string_view kCurrent = " aria-current=\"page\"";

// An empty path gives one empty name, and "blog/" gives "blog" and an empty name, which
// ReadSiteLink takes as the sign of a folder.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> names;
  for (size_t from = 0;;) {
    const size_t slash = path.find('/', from);
    names.push_back(path.substr(from, slash - from));
    if (slash == std::string_view::npos) return names;
    from = slash + 1;
  }
}

}  // namespace

std::optional<SiteLink> ReadSiteLink(std::string_view link) {
  if (link.empty() || link[0] == '/' || link[0] == '#' || link[0] == '?') return std::nullopt;
  const size_t restStart = link.find_first_of("?#");
  const std::string_view path = link.substr(0, restStart);
  // A ":" before the path's first "/" ends a scheme: a web address, mailto:, file:.
  if (path.substr(0, path.find('/')).find(':') != std::string_view::npos) return std::nullopt;
  SiteLink site;
  if (restStart != std::string_view::npos) site.rest = link.substr(restStart);
  std::vector<std::string_view> names;
  site.folder = true;
  for (const std::string_view name : Split(path)) {
    // Set anew for each name, so the last one decides: "blog/" and "blog/.." name folders,
    // "blog/post.html" does not. When it ends up false, the last name was kept, so the path is not
    // empty.
    site.folder = name.empty() || name == "." || name == "..";
    if (name == "..") {
      if (names.empty()) return std::nullopt;
      names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
  }
  for (const std::string_view name : names) {
    if (!site.path.empty()) site.path += '/';
    site.path += name;
  }
  return site;
}

std::string LinkFromPage(std::string_view link, std::string_view page) {
  const size_t pageFolderEnd = page.rfind('/');
  if (pageFolderEnd == std::string_view::npos) return std::string(link);
  const std::optional<SiteLink> site = ReadSiteLink(link);
  if (!site) return std::string(link);
  const std::vector<std::string_view> from = Split(page.substr(0, pageFolderEnd));
  std::vector<std::string_view> to;
  // Split would turn an empty path into one empty name, which would be written out as a stray "/".
  if (!site->path.empty()) to = Split(site->path);
  // The names of the target's folders that the page's folder shares.
  const size_t targetFolders = site->folder ? to.size() : to.size() - 1;
  // From "blog/post.html", "img/a.html" shares no folder and becomes "../img/a.html";
  // "blog/b.html" shares one and becomes "b.html".
  size_t shared = 0;
  while (shared < from.size() && shared < targetFolders && from[shared] == to[shared]) ++shared;
  std::string relative;
  for (size_t up = shared; up < from.size(); ++up) relative += "../";
  for (size_t i = shared; i < to.size(); ++i) {
    relative += to[i];
    if (i + 1 < to.size() || site->folder) relative += '/';
  }
  // The target is the page's own folder; an empty href would mean the page itself.
  if (relative.empty()) relative = "./";
  return relative + site->rest;
}

std::string LinkedPage(const SiteLink& link, const IsSitePage& isPage) {
  const std::string folder = link.path.empty() ? "" : link.path + "/";
  if (!link.folder && isPage(link.path)) return link.path;
  for (const char* index : {"index.html", "index.htm"})
    if (isPage(folder + index)) return folder + index;
  return link.folder ? folder + "index.html" : link.path;
}

std::string MarkupForPage(std::string_view markup, std::string_view page, const IsSitePage& isPage) {
  std::string result;
  result.reserve(markup.size() + kCurrent.size());
  size_t from = 0;
  for (size_t at = markup.find(kLinkStart); at != std::string_view::npos; at = markup.find(kLinkStart, from)) {
    const size_t linkStart = at + kLinkStart.size();
    const size_t linkEnd = markup.find('"', linkStart);
    if (linkEnd == std::string_view::npos) break;
    const std::string_view link = markup.substr(linkStart, linkEnd - linkStart);
    result.append(markup.substr(from, linkStart - from));
    result += LinkFromPage(link, page);
    result += '"';
    // Tests the link as stored, since the rewritten one is no longer relative to the site's
    // folder. The fragment plays no part: "index.html#news" is marked on index.html too.
    if (const std::optional<SiteLink> site = ReadSiteLink(link); site && LinkedPage(*site, isPage) == page)
      result += kCurrent;
    from = linkEnd + 1;
  }
  result.append(markup.substr(from));
  return result;
}
