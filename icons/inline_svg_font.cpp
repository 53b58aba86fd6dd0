#include "icons/inline_svg.h"

std::u16string IconSVGFromFont(CIconSVGCache& cache, const std::u16string& fontPath,
                               std::optional<char32_t> codePoint, int size, const std::u16string& className) {
  std::string pathData;
  if (codePoint) {
    if (const auto outline = GetGlyphPath(cache.Face(fontPath), *codePoint, size))
      pathData = WritePathData(CenterOutline(*outline, size));
  }
  return WriteIconSVG(className, size, pathData);
}
