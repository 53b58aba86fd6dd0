#include "icons/inline_svg.h"

void AppendIconSVGFromFont(std::u16string& out, CIconSVGCache& cache, const std::u16string& fontPath,
                           std::optional<char32_t> codePoint, int size, const std::u16string& className) {
  std::optional<CGlyphOutline> outline;
  if (codePoint) outline = GetGlyphPath(cache.Face(fontPath), *codePoint, size);
  if (outline) CenterOutline(*outline, size);
  AppendIconSVG(out, className, size, outline ? &*outline : nullptr);
}
