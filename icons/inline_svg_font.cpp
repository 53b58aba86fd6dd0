#include "icons/inline_svg.h"

void AppendIconSVGFromFace(std::u16string& out, FT_Face face, std::optional<char32_t> codePoint, int size,
                           const std::u16string& className, CGlyphOutline& outline) {
  const bool found = codePoint && GetGlyphPath(face, *codePoint, size, outline);
  if (found) CenterOutline(outline, size);
  AppendIconSVG(out, className, size, found ? &outline : nullptr);
}
