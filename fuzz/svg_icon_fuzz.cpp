// Feeds arbitrary bytes as the icon font file to GetIconSVG: the Font Awesome font of an
// extension object whose Font Awesome folder is a private temporary folder.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/corvano_extension.h"
#include "torrelux/text.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const char* base = getenv("TMPDIR");
    std::filesystem::path path = std::filesystem::path(base && *base ? base : "/tmp") /
                                 ("svg_icon_fuzz." + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CCorvanoExtension* object = [] {
    auto* created = new CCorvanoExtension;  // lives for the whole run, so the engine stays up
    created->m_strIconFont = u"Font Awesome";
    created->m_strFontAwesomeFolder = torrelux::Utf8ToUtf16(Folder().string() + "/");
    return created;
  }();
  FILE* file = fopen((Folder() / "fontawesome-webfont.ttf").c_str(), "wb");
  if (!file) return 0;
  if (size > 0) fwrite(data, 1, size, file);
  fclose(file);
  object->m_nFontSize = size % 2 ? 7 : 12;
  for (const char16_t* icon : {u"home", u"angle-double-left", u"television", u"no-such-icon"})
    object->GetIconSVG(icon, u"$ID$-icon");
  return 0;
}
