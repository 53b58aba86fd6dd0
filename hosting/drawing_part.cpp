#include "hosting/drawing_part.h"

#include <stdexcept>

#include "framework/program.h"
#include "hosting/data_folder.h"

// Weak, so that the programs that do not link the part's code in find it null and load the part.
extern "C" __attribute__((weak)) const CDrawingEntries* TorreluxDrawingEntries();

const CDrawingEntries& DrawingPart() {
  static std::string reason;
  static const CDrawingEntries* const entries = []() -> const CDrawingEntries* {
    if (TorreluxDrawingEntries) return TorreluxDrawingEntries();
    using Entry = const CDrawingEntries* (*)();
    const auto entry =
        reinterpret_cast<Entry>(torrelux::LoadEntryPoint(ModuleFolder() / kDrawingPartFile, kDrawingPartEntry, reason));
    return entry ? entry() : nullptr;
  }();
  if (!entries) throw std::runtime_error("cannot load the drawing part: " + reason);
  return *entries;
}
