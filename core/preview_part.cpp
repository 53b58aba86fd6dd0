#include "core/preview_part.h"

#include "framework/program.h"
#include "torrelux/text.h"

// Weak, so that the module, which does not link the part's code in, finds it null and loads
// the part.
extern "C" __attribute__((weak)) const CPreviewEntries* TorreluxPreviewEntries();

const CPreviewEntries* ModulePreviewPart() {
  static const CPreviewEntries* const entries = []() -> const CPreviewEntries* {
    if (TorreluxPreviewEntries) return TorreluxPreviewEntries();
    const std::u16string module = torrelux::FileOfCode(reinterpret_cast<const void*>(&ModulePreviewPart));
    if (module.empty()) return nullptr;
    std::string reason;
    using Entry = const CPreviewEntries* (*)();
    const auto entry = reinterpret_cast<Entry>(
        torrelux::LoadEntryPoint(std::filesystem::path(torrelux::Utf16ToUtf8(module)).parent_path() / kPreviewPartFile,
                                 kPreviewPartEntry, reason));
    return entry ? entry() : nullptr;
  }();
  return entries;
}
