#include "icons/inline_svg.h"

void AppendIconSVGFromFace(std::u16string& out, FT_Face face, std::optional<char32_t> codePoint, int size,
                           const std::u16string& className, CGlyphOutline& outline) {
  CPathBounds bounds;
  if (codePoint && GetGlyphPathInPlace(face, *codePoint, size, outline, bounds))
    AppendCentredIconSVG(out, className, size, outline, bounds);
  else
    AppendIconSVG(out, className, size, nullptr);
}
