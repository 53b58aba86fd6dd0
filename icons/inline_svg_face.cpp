/*
 * Loads the glyph once, then tries the direct writer, the point list and the empty element in
 * turn; a refused direct write appends nothing, so one element results.
 */
#include "icons/inline_svg.h"

void AppendIconSVGFromFace(std::u16string& out, FT_Face face, std::optional<char32_t> codePoint, int size,
                           const std::u16string& className, CGlyphOutline& outline) {
  const FT_GlyphSlot glyph = codePoint ? LoadGlyph(face, *codePoint, size) : nullptr;
  if (glyph && AppendDirectIconSVG(out, className, size, *glyph)) return;
  CPathBounds bounds;
  if (glyph && BuildGlyphPath(glyph->outline, outline, bounds))
    AppendCentredIconSVG(out, className, size, outline, bounds);
  else
    AppendEmptyIconSVG(out, className, size);
}
