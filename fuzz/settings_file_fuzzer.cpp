// The settings file: any bytes give a store that reads without failing; a file the store does
// not take is left exactly as it was, and one it takes keeps every value through a save.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/file_settings_store.h"
#include "torrelux/text.h"

namespace {

const std::string& FilePath() {
  static const std::string path = [] {
    char folder[] = "/tmp/torrelux-settings-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return std::string(folder) + "/torrelux.conf";
  }();
  return path;
}

std::string ReadBack() {
  std::ifstream in(FilePath(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << bytes;
  constexpr char16_t kKey[] = u"Software\\Torrelux\\torrelux\\URL_History";
  {
    torrelux::CFileSettingsStore store(FilePath(), u"Torrelux", u"torrelux");
    for (int i = 0; i < 4; ++i) (void)store.ReadValue(kKey, u"URL_History" + torrelux::IntToU16(i));
    const bool taken = store.GetState() == torrelux::CFileSettingsStore::State::loaded;
    if (store.WriteValue(kKey, u"fuzz", u"value|data") != taken) std::abort();
    if (!taken) {
      store.Flush();
      if (ReadBack() != bytes) std::abort();
      return 0;
    }
    if (!store.Flush()) std::abort();
  }
  torrelux::CFileSettingsStore again(FilePath(), u"Torrelux", u"torrelux");
  if (again.ReadValue(kKey, u"fuzz") != u"value|data") std::abort();
  return 0;
}
