/*
 * Builds the point list of the glyph's outline and writes it centred; without a code point or
 * usable outline, AppendIconSVG gets a null pointer instead.
 */
#include "icons/inline_svg.h"

void AppendIconSVGFromFace(std::u16string& out, FT_Face face, std::optional<char32_t> codePoint, int size,
                           const std::u16string& className, CGlyphOutline& outline) {
  const FT_Outline* source = codePoint ? LoadGlyphOutline(face, *codePoint, size) : nullptr;
  CPathBounds bounds;
  if (source && BuildGlyphPath(*source, outline, bounds))
    AppendCentredIconSVG(out, className, size, outline, bounds);
  else
    AppendIconSVG(out, className, size, nullptr);
}
