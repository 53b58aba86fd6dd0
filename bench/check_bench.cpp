// The label metrics of `torrelux check` (and of publish's warnings) over the top-level items of
// menus growing tenfold, every label a different one: one pango layout per label, no drawing.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/big_menu.h"
#include "preview/label_metrics.h"

namespace {

using bench_detail::BenchModule;
using bench_detail::FillBigMenu;

void BM_LabelWidths(benchmark::State& state) {
  const ExtensionModule::Object object = BenchModule().CreateObject();
  CMenuSettings record = ReadRecord(*object);
  FillBigMenu(record, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CLabelMetrics metrics(record);
    for (const CMenuItem& item : record.m_MenuItems) {
      const std::optional<int> width = metrics.Width(item.m_strText, !item.m_strIcon.empty());
      benchmark::DoNotOptimize(width);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * record.m_MenuItems.GetSize()));
  state.counters["labels"] = static_cast<double>(record.m_MenuItems.GetSize());
}

}  // namespace

BENCHMARK(BM_LabelWidths)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
