// Cost of publishing a menu's markup and style sheet as the menu grows, next to the cost of
// writing the same number of bytes into one pre-sized string.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/heap_kept.h"
#include "core/corvano_extension.h"

namespace {

// `count` items cycling through the default texts, icons and colours, each with a page link.
void FillMenu(CCorvanoExtension& object, int count) {
  const CMenuItemArray defaults = object.m_MenuItems;
  object.m_MenuItems.RemoveAll();
  object.m_MenuItems.SetSize(count);
  for (int i = 0; i < count; ++i) {
    CMenuItem& item = object.m_MenuItems[i];
    item = defaults[i % defaults.GetSize()];
    item.m_strUrl = u"./" + item.m_strIcon + u".html";
  }
  const RECT rect{0, 0, 200, 50 * count};
  object.Move(&rect);
}

size_t PublishedLength(CCorvanoExtension& object) { return object.GetHtml(u"").size() + object.GetCSS().size(); }

void BM_GetHtmlAndCss(benchmark::State& state) {
  CCorvanoExtension object;
  FillMenu(object, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::u16string html = object.GetHtml(u"");
    std::u16string css = object.GetCSS();
    benchmark::DoNotOptimize(html.data());
    benchmark::DoNotOptimize(css.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PublishedLength(object) * sizeof(char16_t)));
}

// The floor: as many characters as the two generators write, copied into a string reserved
// for all of them, a line at a time.
void BM_WriteSameBytes(benchmark::State& state) {
  CCorvanoExtension object;
  FillMenu(object, static_cast<int>(state.range(0)));
  const size_t length = PublishedLength(object);
  const std::u16string line = u"<div class=\"side left\"></div>\r\n";
  for (auto _ : state) {
    std::u16string out;
    out.reserve(length);
    while (out.size() + line.size() <= length) out += line;
    out.append(line, 0, length - out.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length * sizeof(char16_t)));
}

}  // namespace

BENCHMARK(BM_GetHtmlAndCss)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSameBytes)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
