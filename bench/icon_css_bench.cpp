// The icon rules of a library font with a .json glyph map, against one build of that map: the
// rules for 1,000 distinct icons must cost a small multiple of one map build, not one build
// per icon.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "core/corvano_extension.h"
#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace {

constexpr int kIcons = 1000;

// A library holding "Bench Icons" with a 1,000-icon map in the layout library fonts use.
class CBenchLibrary {
 public:
  CBenchLibrary() {
    std::filesystem::create_directories(m_root.Path() / "Bench Icons");
    std::ofstream map(m_root.Path() / "Bench Icons" / "bench.json");
    map << "{\n  \"icons\": {\n";
    for (int i = 0; i < kIcons; ++i) {
      char line[96];
      std::snprintf(line, sizeof line, "    \"%04x\": {\"name\": \"icon %d\"}%s\n", 0xE000 + i, i, i + 1 < kIcons ? "," : "");
      map << line;
    }
    map << "  }\n}\n";
  }
  std::u16string Folder() const { return m_root.Text() + u"/"; }

 private:
  TempFolder m_root;
};

const CBenchLibrary& Library() {
  static const CBenchLibrary library;
  return library;
}

void Prepare(CCorvanoExtension& object) {
  object.SetFontLibraryFolder(Library().Folder().c_str(), u"");
  object.m_strIconFont = u"Bench Icons";
}

void BM_GlyphMapBuild(benchmark::State& state) {
  CCorvanoExtension object;
  Prepare(object);
  for (auto _ : state) {
    std::vector<std::u16string> map;
    object.GetIconFontMap(object.m_strIconFont, map);
    if (map.size() != kIcons) state.SkipWithError("the map file was not read");
    benchmark::DoNotOptimize(map);
  }
}
BENCHMARK(BM_GlyphMapBuild)->Unit(benchmark::kMicrosecond);

void BM_IconRules1000(benchmark::State& state) {
  CCorvanoExtension object;
  Prepare(object);
  std::vector<std::u16string> names;
  for (int i = 0; i < kIcons; ++i) names.push_back(u"icon " + torrelux::IntToU16(i));
  for (auto _ : state) {
    std::u16string css = object.GetIconCSS(names, 12, 0);
    benchmark::DoNotOptimize(css);
  }
}
BENCHMARK(BM_IconRules1000)->Unit(benchmark::kMicrosecond);

}  // namespace
