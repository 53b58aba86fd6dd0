// The label measure of `torrelux check` (and of publish's warnings) over the top-level items of
// menus growing tenfold, every label a different one: the preview draws the labels of many
// items in one picture, so the cost is the pictures' pixels, not a drawing per label.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/big_menu.h"
#include "hosting/label_width.h"

namespace {

using bench_detail::BenchModule;
using bench_detail::FillBigMenu;

void BM_LabelWidths(benchmark::State& state) {
  const ExtensionModule::Object object = BenchModule().CreateObject();
  CMenuSettings record = ReadRecord(*object);
  FillBigMenu(record, static_cast<int>(state.range(0)));
  std::vector<const CMenuItem*> topLevel;
  for (int i = 0; i < record.m_MenuItems.GetSize(); ++i) topLevel.push_back(&record.m_MenuItems[i]);
  for (auto _ : state) {
    const std::vector<std::optional<int>> widths = CLabelMeasure(BenchModule(), record).Widths(topLevel);
    benchmark::DoNotOptimize(widths.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * topLevel.size()));
  state.counters["labels"] = static_cast<double>(topLevel.size());
}

}  // namespace

BENCHMARK(BM_LabelWidths)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
