// The site structure that an object's SetSiteStructure takes, made from a folder of pages, so
// that the page picker offers the site's real pages and their bookmarks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The structure of the pages below `site` (ListSitePages) as XML, UTF-8: one folder element per
// folder (name: the folder's name), one page element per page (name: its file name without the
// extension, which the page picker matches a stored link's file name against; url: "./" and its
// path; title: its <title>), and a bookmark element for each id the page's own elements carry.
// What an earlier publish inserted into a page is not read. Folders come before pages, each in
// name order. Throws std::runtime_error naming the folder when it cannot be listed; a page that
// cannot be read is listed without title or bookmarks.
std::string SiteStructureXml(const std::filesystem::path& site);

// The text of a page's title as written in HTML, for an XML attribute: the character
// references of markup (&amp; &lt; &gt; &quot; &apos; &nbsp;, the dashes, quotes and signs that
// titles use, and numeric ones) read,
// blanks run together, then & < > " escaped.
std::string TitleAttribute(std::string_view written);
