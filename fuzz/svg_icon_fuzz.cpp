// Feeds arbitrary bytes as the icon font file to the inline SVG writer.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "icons/inline_svg.h"
#include "torrelux/text.h"

namespace {

const std::string& FontPath() {
  static const std::string path = [] {
    const char* dir = getenv("TMPDIR");
    std::string name = std::string(dir && *dir ? dir : "/tmp") + "/svg_icon_fuzz." + std::to_string(getpid()) + ".ttf";
    atexit([] { remove(FontPath().c_str()); });
    return name;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = fopen(FontPath().c_str(), "wb");
  if (!file) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  CIconSVGCache cache;
  const std::u16string path = torrelux::Utf8ToUtf16(FontPath());
  std::u16string svg;
  for (char32_t codePoint : {U'\xF015', U'\xF100', U'\xE88A', U' '})
    AppendIconSVGFromFace(svg, cache.Face(path), codePoint, 160, u"i", cache.Outline());
  return 0;
}
