// The menu's links as each page of a site needs them. A link to a page of the site is stored
// relative to the site's folder ("./blog/post.html", as the page picker writes it, or
// "blog/post.html"), so a page in a sub-folder needs it rewritten relative to itself; every
// other link (a web address, "mailto:", a fragment, an absolute path, an empty link) works the
// same from every page and is left as it is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A link into the site, read from its stored form.
struct SiteLink {
  std::string path;     // below the site folder, names separated by "/", "." and ".." resolved
  bool folder = false;  // it names a folder ("blog/", "./"), whose index page is meant
  std::string rest;     // the query and the fragment, as written
};

// The link as a link into the site; none for a link that is not relative, or that leaves the
// site's folder.
std::optional<SiteLink> ReadSiteLink(std::string_view link);

// `link` as written on the page `page` (below the site folder, names separated by "/"): a link
// into the site relative to the page's folder, anything else as it is. On a page at the site's
// top the link is always as it is.
std::string LinkFromPage(std::string_view link, std::string_view page);

// Whether a path below the site folder names a page of the site.
using IsSitePage = std::function<bool(std::string_view path)>;

// The page a link into the site leads to: its path, a folder's index.html or index.htm where
// that is a page, or a name without extension that is a folder with such an index page.
std::string LinkedPage(const SiteLink& link, const IsSitePage& isPage);

// The module's markup of one menu as it goes into `page`: each block's link written from the
// page, and the link that leads to the page itself marked with aria-current="page".
std::string MarkupForPage(std::string_view markup, std::string_view page, const IsSitePage& isPage);
