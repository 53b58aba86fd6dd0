// Icon glyphs drawn from their font file into coverage images, without the toolkit: the icon
// list draws each glyph once per font and size.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "icons/glyph_path.h"

// A width x height coverage image, row by row, 0 (nothing) to 255 (covered).
struct CGlyphImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

class CGlyphRenderer {
 public:
  // The first face of the font file at `path` (UTF-8); a missing or broken file opens nothing.
  explicit CGlyphRenderer(const std::string& path);
  bool IsOpen() const { return m_face != nullptr; }

  // The glyph of `code` at an em height of `emPixels`, in a box of width x height: left-aligned
  // (at its own bearing), its line centred vertically, clipped to the box. None when the font
  // is not open or has no glyph for the code.
  std::optional<CGlyphImage> Render(char32_t code, int emPixels, int width, int height);

 private:
  struct CLibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  };
  std::unique_ptr<FT_LibraryRec_, CLibraryDeleter> m_library;
  CFacePtr m_face;
};

// The first code point of UTF-16 text (a surrogate pair read as one), or 0 for empty text.
char32_t FirstCodePoint(const std::u16string& text);
