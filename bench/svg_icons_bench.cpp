// The markup of a menu of every Material Icons glyph as inline SVG, against a plain FreeType loop
// that opens the font once and decomposes the same glyphs.
#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <filesystem>
#include <vector>

#include "core/corvano_extension.h"
#include "icons/icon_tables.h"
#include "model/helpers.h"
#include "icons/inline_svg.h"
#include "torrelux/text.h"

namespace {

const std::filesystem::path kMaterialFolder = TORRELUX_SOURCE_DIR "/node_modules/material-design-icons/iconfont";

// A library folder whose "Material Icons" folder holds the package's font files. It lives in the
// build tree and its links are made afresh, so that it never points at another checkout's files.
std::filesystem::path LibraryFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path library = TORRELUX_BENCH_LIBRARY_DIR;
    std::filesystem::create_directories(library / "Material Icons");
    for (const char* name : {"MaterialIcons-Regular.ttf", "MaterialIcons-Regular.svg"}) {
      const std::filesystem::path link = library / "Material Icons" / name;
      std::filesystem::remove(link);
      std::filesystem::create_symlink(kMaterialFolder / name, link);
    }
    return library;
  }();
  return folder;
}

std::vector<std::u16string> MaterialNames() {
  CCorvanoExtension object;
  std::vector<std::u16string> map;
  object.GetIconFontMap(u"Material Icons", map);
  std::vector<std::u16string> names;
  for (const std::u16string& entry : map) names.push_back(ExtractField(entry, 0, u'|'));
  return names;
}

// A menu of one item per Material Icons name, published with inline SVG icons.
void SetMaterialMenu(CCorvanoExtension& object) {
  object.m_bInlineSVG = 1;
  object.m_strIconFont = u"Material Icons";
  object.m_strFontLibraryFolder = torrelux::Utf8ToUtf16(LibraryFolder().string() + "/");
  object.m_MenuItems.RemoveAll();
  for (const std::u16string& name : MaterialNames()) {
    CMenuItem item;
    item.m_strText = name;
    item.m_strIcon = name;
    object.m_MenuItems.Add(item);
  }
}

void InlineSvgMarkup(benchmark::State& state) {
  CCorvanoExtension object;
  SetMaterialMenu(object);
  size_t length = 0;
  // Every icon of the menu has an outline: a menu of empty paths would measure nothing.
  if (object.GetHtml(u"").find(u"d=\"\"") != std::u16string::npos) {
    state.SkipWithError("an icon has no outline; is the Material Icons font in place?");
    return;
  }
  for (auto _ : state) length = object.GetHtml(u"").size();
  state.counters["icons"] = static_cast<double>(object.m_MenuItems.GetSize());
  state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(InlineSvgMarkup)->Unit(benchmark::kMillisecond);

// The same icons, each through GetIconSVG on its own, which opens the font file every time.
void IconsOpeningTheFontEach(benchmark::State& state) {
  CCorvanoExtension object;
  SetMaterialMenu(object);
  size_t length = 0;
  for (auto _ : state) {
    length = 0;
    for (const CMenuItem& item : object.m_MenuItems) length += object.GetIconSVG(item.m_strIcon, u"$ID$-icon").size();
  }
  state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(IconsOpeningTheFontEach)->Unit(benchmark::kMillisecond);

void PlainFreeTypeLoop(benchmark::State& state) {
  std::vector<FT_ULong> codePoints;
  for (const std::u16string& name : MaterialNames()) codePoints.push_back(GetMaterialIconGlyph(name).front());
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  const FT_Outline_Funcs count = {
      [](const FT_Vector*, void* n) { return ++*static_cast<int*>(n), 0; },
      [](const FT_Vector*, void* n) { return ++*static_cast<int*>(n), 0; },
      [](const FT_Vector*, const FT_Vector*, void* n) { return ++*static_cast<int*>(n), 0; },
      [](const FT_Vector*, const FT_Vector*, const FT_Vector*, void* n) { return ++*static_cast<int*>(n), 0; },
      0,
      0};
  int segments = 0;
  for (auto _ : state) {
    FT_Face face = nullptr;
    FT_New_Face(library, (kMaterialFolder / "MaterialIcons-Regular.ttf").c_str(), 0, &face);
    FT_Set_Pixel_Sizes(face, 160, 160);
    segments = 0;
    for (FT_ULong codePoint : codePoints) {
      FT_Load_Glyph(face, FT_Get_Char_Index(face, codePoint), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
      FT_Outline_Decompose(&face->glyph->outline, &count, &segments);
    }
    FT_Done_Face(face);
    benchmark::DoNotOptimize(segments);
  }
  FT_Done_FreeType(library);
  state.counters["glyphs"] = static_cast<double>(codePoints.size());
  state.counters["segments"] = segments;
}
BENCHMARK(PlainFreeTypeLoop)->Unit(benchmark::kMillisecond);

// A glyph as FreeType loaded it, kept with its own copy of the outline.
struct CKeptGlyph {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> contours;
  FT_GlyphSlotRec slot{};
};

// The writer alone: the elements of the same 932 glyphs, loaded once before the measurement.
void ElementsOfLoadedGlyphs(benchmark::State& state) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  FT_Face face = nullptr;
  FT_New_Face(library, (kMaterialFolder / "MaterialIcons-Regular.ttf").c_str(), 0, &face);
  FT_Set_Pixel_Sizes(face, 160, 160);
  std::vector<CKeptGlyph> glyphs;
  for (const std::u16string& name : MaterialNames()) {
    FT_Load_Glyph(face, FT_Get_Char_Index(face, GetMaterialIconGlyph(name).front()), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    const FT_GlyphSlotRec& loaded = *face->glyph;
    CKeptGlyph& kept = glyphs.emplace_back();
    kept.points.assign(loaded.outline.points, loaded.outline.points + loaded.outline.n_points);
    kept.tags.assign(loaded.outline.tags, loaded.outline.tags + loaded.outline.n_points);
    kept.contours.assign(loaded.outline.contours, loaded.outline.contours + loaded.outline.n_contours);
    kept.slot = loaded;
  }
  for (CKeptGlyph& kept : glyphs) {  // the copies no longer move
    kept.slot.outline.points = kept.points.data();
    kept.slot.outline.tags = kept.tags.data();
    kept.slot.outline.contours = kept.contours.data();
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  const std::u16string className = u"$ID$-icon";
  std::u16string out;
  for (auto _ : state) {
    out.clear();
    for (const CKeptGlyph& glyph : glyphs) AppendDirectIconSVG(out, className, 160, glyph.slot);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["chars"] = static_cast<double>(out.size());
}
BENCHMARK(ElementsOfLoadedGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
