// The host's publish without the disk (the object's texts, the $ID$ replacement, the UTF-8
// conversion and the page's assembly) beside a memcpy of the page it makes, and the walk over
// every link that `torrelux links` and the publish's missing-file warnings do. Both as the
// menu grows tenfold: a linear cost grows tenfold too, apart from the step where the menu's
// items (some 450 bytes each with their texts) outgrow the processor's caches, which
// 40,000 items do.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <string>

#include "bench/big_menu.h"
#include "bench/heap_kept.h"
#include "hosting/page_text.h"

namespace {

using bench_detail::BigMenuObject;

constexpr char kWrapper[] = "<div id=\"cv_7\" style=\"position:absolute;left:0px;top:0px;width:200px;\">";
// The page that publish builds around the menu by default.
const PageFrame kFrame = MakePageFrame({});

// The object's texts, each asked for once, for timing the two halves of the publish apart.
PageParts ObjectTexts(IExtensionObject& object) {
  PageParts parts;
  parts.header = object.GetHeaderHtml();
  parts.css = object.GetCSS();
  parts.bodyStart = object.GetBeginOfBodyHTML();
  parts.markup = object.GetHtml(u"");
  parts.script = object.GetDocumentReadyScript();
  parts.bodyEnd = object.GetEndOfBodyHTML();
  return parts;
}

// Counts the page's pieces as the page file's writes take them, and leaves them there: the disk
// is not measured.
struct CPieceCount {
  size_t* bytes;
  void operator()(std::string_view piece) const {
    benchmark::DoNotOptimize(piece.data());
    *bytes += piece.size();
  }
};

// The publish's page: the object's texts asked for as the page reaches them. Answers its size.
size_t PublishedBytes(IExtensionObject& object) {
  size_t bytes = 0;
  WriteObjectPage(object, "", "", "7", kWrapper, true, kFrame, CPieceCount{&bytes});
  return bytes;
}

// The page of texts made beforehand. Answers its size.
size_t PageBytes(const PageParts& parts) {
  size_t bytes = 0;
  WritePageText(parts, "7", kWrapper, true, kFrame, CPieceCount{&bytes});
  return bytes;
}

void BM_Publish(benchmark::State& state) {
  const size_t heapBefore = mallinfo2().uordblks;
  const ExtensionModule::Object object = BigMenuObject(static_cast<int>(state.range(0)));
  // What the object holding the menu takes of the heap, to set the page's memory beside.
  state.counters["menu_bytes"] = static_cast<double>(mallinfo2().uordblks - heapBefore);
  size_t bytes = 0;
  for (auto _ : state) bytes = PublishedBytes(*object);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["page_bytes"] = static_cast<double>(bytes);
}

// The publish in its two halves: the object's texts, and the page made from them.
void BM_ObjectTexts(benchmark::State& state) {
  const ExtensionModule::Object object = BigMenuObject(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const PageParts parts = ObjectTexts(*object);
    benchmark::DoNotOptimize(parts.markup.data());
  }
}

void BM_PageFromTexts(benchmark::State& state) {
  const ExtensionModule::Object object = BigMenuObject(static_cast<int>(state.range(0)));
  const PageParts parts = ObjectTexts(*object);
  for (auto _ : state) benchmark::DoNotOptimize(PageBytes(parts));
}

// The floor: the page's bytes copied into a buffer of their size.
void BM_CopyPage(benchmark::State& state) {
  const std::string page = PageText(ObjectTexts(*BigMenuObject(static_cast<int>(state.range(0)))), "7", kWrapper, true, kFrame);
  std::string copy(page.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), page.data(), page.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
  state.counters["page_bytes"] = static_cast<double>(page.size());
}

// The least a publish through the object's UTF-16 texts can cost before any conversion: their
// bytes copied, as a generator that did nothing but write them would.
void BM_CopyTexts(benchmark::State& state) {
  const PageParts parts = ObjectTexts(*BigMenuObject(static_cast<int>(state.range(0))));
  const std::u16string texts = parts.header + parts.css + parts.bodyStart + parts.markup + parts.script + parts.bodyEnd;
  std::u16string copy(texts.size(), u'\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), texts.data(), texts.size() * sizeof(char16_t));
    benchmark::ClobberMemory();
  }
  state.counters["text_bytes"] = static_cast<double>(texts.size() * sizeof(char16_t));
}

// Every link by its index, as `torrelux links` reads them, and what the object's index of
// links, made by the first GetURLCount, takes of the heap.
void BM_Links(benchmark::State& state) {
  const ExtensionModule::Object object = BigMenuObject(static_cast<int>(state.range(0)));
  const size_t heapBefore = mallinfo2().uordblks;
  benchmark::DoNotOptimize(object->GetURLCount());
  state.counters["index_bytes"] = static_cast<double>(mallinfo2().uordblks - heapBefore);
  for (auto _ : state) {
    size_t length = 0;
    const int count = object->GetURLCount();
    for (int i = 0; i < count; ++i) length += object->GetURL(i).size();
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * state.range(0)));
}

}  // namespace

BENCHMARK(BM_Publish)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectTexts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageFromTexts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyTexts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Links)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMicrosecond);
