/*
 * Rasterizes one glyph at a time with FreeType and copies it, clipped, into a box of 8-bit
 * coverage. The constructor opens the library and the face; if either fails, the face stays null
 * and Render returns none.
 */
#include "controls/glyph_image.h"

#include <algorithm>

CGlyphRenderer::CGlyphRenderer(const std::string& path) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  // The library is declared before the face, so the face is destroyed first, while its library
  // still exists.
  m_library.reset(library);
  m_face = OpenFace(library, path);
}

std::optional<CGlyphImage> CGlyphRenderer::Render(char32_t code, int emPixels, int width, int height) {
  if (!m_face || emPixels <= 0 || width <= 0 || height <= 0) return std::nullopt;
  FT_Face face = m_face.get();
  const FT_UInt index = FT_Get_Char_Index(face, code);
  // Index 0 is the font's missing-glyph shape, not a real match.
  if (index == 0) return std::nullopt;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPixels)) != 0) return std::nullopt;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return std::nullopt;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return std::nullopt;

  // The line (ascender to descender) centred in the box, as text drawn centred vertically.
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  const int descender = static_cast<int>(face->size->metrics.descender >> 6);
  // Metrics are in 1/64 pixel and the descender is normally negative. With height 24, ascender 14
  // and descender -4, the baseline is (24 - 18) / 2 + 14 = 17.
  const int baseline = (height - (ascender - descender)) / 2 + ascender;
  const int left = slot->bitmap_left;
  const int top = baseline - slot->bitmap_top;

  CGlyphImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    const int y = top + row;
    if (y < 0 || y >= height) continue;
    // Rows are `pitch` bytes apart, which may exceed the width or be negative, hence the signed
    // offset.
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
      const int x = left + column;
      if (x >= 0 && x < width) image.coverage[static_cast<size_t>(y) * width + x] = source[column];
    }
  }
  return image;
}

char32_t FirstCodePoint(const std::u16string& text) {
  if (text.empty()) return 0;
  const char16_t first = text[0];
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; an unpaired surrogate is returned
  // unchanged.
  if (first >= 0xD800 && first <= 0xDBFF && text.size() > 1 && text[1] >= 0xDC00 && text[1] <= 0xDFFF)
    return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (text[1] - 0xDC00);
  return first;
}
