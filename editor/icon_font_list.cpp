/*
 * Builds the choices of an icon font list from a fixed first entry plus library sub-folders, and
 * picks the entry that stands for a stored font name.
 */
#include "editor/icon_font_list.h"

#include "framework/files.h"
#include "torrelux/text.h"

std::vector<std::u16string> IconFontChoices(const std::u16string& libraryFolder) {
  std::vector<std::u16string> choices = {u"Font Awesome"};
  if (libraryFolder.empty()) return choices;
  for (const torrelux::CFolderEntry& entry : torrelux::ListFolder(torrelux::FileSystemPath(libraryFolder))) {
    if (!entry.IsFolder()) continue;
    std::u16string name = torrelux::Utf8ToUtf16(entry.Name());
    // A folder "Glyphs.v1.2" is listed as "Glyphs.v1", while ".cache" becomes empty and is dropped
    // below before name[0] is read.
    const size_t dot = name.rfind(u'.');
    if (dot != std::u16string::npos) name.resize(dot);
    if (!name.empty() && name[0] != u'_') choices.push_back(name);
  }
  return choices;
}

int IconFontSelection(const std::vector<std::u16string>& choices, const std::u16string& iconFont, bool hasLibrary) {
  for (size_t i = 0; i < choices.size(); ++i)
    if (torrelux::EqualsNoCase(choices[i], iconFont)) return static_cast<int>(i);
  return hasLibrary && !choices.empty() ? 0 : -1;
}
