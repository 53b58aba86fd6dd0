// Searches of the site-structure document: the page that holds the menu, a page by name, and
// a page's bookmarks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "parsers/xml_document.h"

// The first element below `start`, in pre-order at any depth and whatever its name, whose
// "current_page" attribute is "true" in any case; null when there is none.
const CXmlElement* FindCurrentPage(const CXmlElement& start);
// The same walk, matching the "name" attribute against `name` in any case.
const CXmlElement* FindPageByName(const CXmlElement& start, std::u16string_view name);
// The entries of the Bookmark list for `page`: an empty entry, then the "name" of every child
// named "bookmark" (any case), sorted without regard to case, so the empty entry comes first.
std::vector<std::u16string> BookmarkEntries(const CXmlElement& page);
// The index of the entry equal to `text` in any case, or -1.
int FindEntryNoCase(const std::vector<std::u16string>& entries, std::u16string_view text);
