/*
 * Hands out numbers for format names and turns numbers back into names. Both functions lock one
 * registry built on first use; names are only appended, so a number stays valid once given.
 */
#include "framework/clipboard_formats.h"

#include <mutex>
#include <vector>

namespace torrelux {
namespace {

struct Registry {
  std::mutex lock;
  // Names by format number - 1.
  std::vector<std::string> names;
};

Registry& Formats() {
  static Registry registry;
  return registry;
}

}  // namespace

ClipboardFormat RegisterClipboardFormat(std::string_view name) {
  Registry& formats = Formats();
  std::lock_guard guard(formats.lock);
  for (size_t i = 0; i < formats.names.size(); ++i)
    if (formats.names[i] == name) return static_cast<ClipboardFormat>(i + 1);
  // With two names stored, a third lands at index 2 and gets number 3, which leaves 0 free to mean
  // none.
  formats.names.emplace_back(name);
  return static_cast<ClipboardFormat>(formats.names.size());
}

std::string ClipboardFormatName(ClipboardFormat format) {
  Registry& formats = Formats();
  std::lock_guard guard(formats.lock);
  return format >= 1 && format <= formats.names.size() ? formats.names[format - 1] : std::string();
}

}  // namespace torrelux
