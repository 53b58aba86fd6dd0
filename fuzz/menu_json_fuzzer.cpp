// ApplyMenuJson: any bytes either are refused with a line inside the text, or give settings
// whose JSON text reads back to the same text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/menu_json.h"
#include "model/record_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  // Settings as a menu holds them, each within the range that reading takes.
  CMenuSettings settings = SettingsBeforeLoading();
  PageSettings page;
  try {
    ApplyMenuJson(json, settings, page);
  } catch (const JsonError& e) {
    const long lines = 1 + std::count(json.begin(), json.end(), '\n');
    if (e.Line() < 1 || e.Line() > lines) std::abort();
    return 0;
  }
  const std::string written = MenuToJson(settings, page);
  CMenuSettings again = SettingsBeforeLoading();
  PageSettings againPage;
  ApplyMenuJson(written, again, againPage);
  if (MenuToJson(again, againPage) != written) std::abort();
  return 0;
}
