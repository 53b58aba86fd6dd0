// The published form of menu links: a link to a local file becomes the relative address of the
// copy that publishing puts in the site, in the sub-folder mapped to its extension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/menu_texts.h"

// The publish sub-folder mapped to the extension of `path` (lower case), or empty text.
// `publishFolders` holds "extension|sub-folder" entries; the last matching entry wins, and the
// entries are lower-cased in place.
std::u16string PublishSubFolder(std::vector<std::u16string>& publishFolders, const std::u16string& path);

// The published form of a link: from "file://" through the last "/" or "\" becomes "./" (and
// the file's publish sub-folder and "/"); every other link comes back unchanged.
std::u16string PublishedLink(std::vector<std::u16string>& publishFolders, const std::u16string& link);
