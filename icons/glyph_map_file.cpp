/*
 * Finds a font folder's glyph map and flattens its tree into "name|code" entries. The code is the
 * icon's key and the name is a member's text, so an icon "e84d" with a member "3d rotation"
 * becomes "3d rotation|e84d".
 */
#include "icons/glyph_map_file.h"

#include "icons/font_folder.h"
#include "parsers/json_tokenizer.h"
#include "parsers/xml_document.h"
#include "torrelux/text.h"

std::u16string FindGlyphMapFile(const std::u16string& fontFolder) {
  const CFolderMatch json = MatchFiles(fontFolder, u".json");
  // Even a directory named "x.json" ends the search here, with an empty result and no look at
  // "*.ijmap".
  if (json.anyMatch) return json.firstFile;
  return MatchFiles(fontFolder, u".ijmap").firstFile;
}

void AppendGlyphMapFile(const std::u16string& path, std::vector<std::u16string>& map) {
  CXmlDocument document;
  if (document.LoadJson(path) != kJsonOk) return;
  CXmlElement* root = &document.m_root;
  for (CXmlElement* icons = document.GetFirstChild(root); icons; icons = document.GetNextChild(root)) {
    if (!torrelux::EqualsNoCase(icons->m_strName, u"icons")) continue;
    for (CXmlElement* icon = document.GetFirstChild(icons); icon; icon = document.GetNextChild(icons))
      for (CXmlElement* member = document.GetFirstChild(icon); member; member = document.GetNextChild(icon)) {
        std::u16string entry = member->GetText();
        entry += u'|';
        entry += icon->m_strName;
        map.push_back(std::move(entry));
      }
  }
}
