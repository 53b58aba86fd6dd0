#include "model/published_links.h"

#include "framework/files.h"
#include "model/helpers.h"
#include "torrelux/text.h"

std::u16string PublishSubFolder(std::vector<std::u16string>& publishFolders, const std::u16string& path) {
  std::u16string extension = torrelux::FileExtension(path);
  if (extension.empty()) return {};
  extension = torrelux::ToLower(extension);
  std::erase(extension, u'.');
  std::u16string sub;
  for (std::u16string& entry : publishFolders) {
    // This lower-cases the sub-folder too, so "PDF|Docs" yields "docs".
    entry = torrelux::ToLower(entry);
    if (ExtractField(entry, 0, u'|') == extension) sub = ExtractField(entry, 1, u'|');
  }
  return sub;
}

std::u16string PublishedLink(std::vector<std::u16string>& publishFolders, const std::u16string& link) {
  const size_t scheme = torrelux::FindText(link, kFileScheme);
  if (scheme == std::u16string::npos) return link;
  // The scheme's own slashes do not separate folders.
  const size_t last = link.find_last_of(u"/\\");
  if (last == std::u16string::npos || last < scheme + kFileScheme.size()) return link;
  std::u16string replacement = u"./";
  if (const std::u16string sub = PublishSubFolder(publishFolders, link); !sub.empty()) replacement += sub + u"/";
  std::u16string result = link;
  // The replaced stretch ends at the link's last slash, so it occurs only once.
  torrelux::Replace(result, std::u16string_view(link).substr(scheme, last + 1 - scheme), replacement);
  return result;
}
