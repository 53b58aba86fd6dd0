#include "icons/glyph_map_file.h"

#include "icons/font_folder.h"

std::u16string FindGlyphMapFile(const std::u16string& fontFolder) {
  const CFolderMatch json = MatchFiles(fontFolder, u".json");
  if (json.anyMatch) return json.firstFile;
  return MatchFiles(fontFolder, u".ijmap").firstFile;
}

// The JSON tokenizer is being built in parsers/; until it lands, map files add nothing and such
// fonts fall back to the keyboard characters.
void AppendGlyphMapFile(const std::u16string&, std::vector<std::u16string>&) {}
