// The module's five exported functions.
#include <algorithm>
#include <new>

#include "core/corvano_extension.h"
#include "core/preview_part.h"
#include "torrelux/export.h"

namespace {

constexpr char16_t kDescription[] = u"Implements a 3D Torrelux.";
constexpr char16_t kToolbarText[] = u"Torrelux";

// Copies at most capacity - 1 characters and a NUL; returns min(full length, capacity).
template <size_t N>
int CopyText(const char16_t (&text)[N], char16_t* buffer, int capacity) {
  // N counts the literal's closing NUL: "Torrelux" gives N = 9 and length 8.
  constexpr int length = static_cast<int>(N - 1);
  // Capacity 0 would otherwise make copied -1 and put the NUL before the buffer.
  if (!buffer || capacity <= 0) return 0;
  // With capacity 5, "Torrelux" is stored as "Torr" plus the NUL and the result is 5; with 9 or
  // more it is stored whole and the result is 8.
  const int copied = std::min(length, capacity - 1);
  std::copy(text, text + copied, buffer);
  buffer[copied] = u'\0';
  return std::min(length, capacity);
}

}  // namespace

TORRELUX_MODULE_API IExtensionObject* CreateExtensionObject() { return new (std::nothrow) CCorvanoExtension(); }

// Runs the derived destructor through the interface; a null object is ignored.
TORRELUX_MODULE_API void DeleteExtensionObject(IExtensionObject* object) { delete object; }

TORRELUX_MODULE_API int GetDescription(char16_t* buffer, int capacity) {
  return CopyText(kDescription, buffer, capacity);
}

TORRELUX_MODULE_API int GetToolbarText(char16_t* buffer, int capacity) {
  return CopyText(kToolbarText, buffer, capacity);
}

TORRELUX_MODULE_API cairo_surface_t* GetToolbarBitmap() {
  const CPreviewEntries* preview = ModulePreviewPart();
  return preview ? preview->toolbarBitmap() : nullptr;
}
