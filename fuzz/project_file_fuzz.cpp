// Feeds arbitrary bytes to the project file reader and loads every menu it accepts into a menu
// object. Odd-length inputs are taken as the menus part of a file and given a correct header, so
// that mutations reach the menus and their settings records past the checksum.
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "core/corvano_extension.h"
#include "hosting/project.h"

namespace {

std::vector<uint8_t> WithHeader(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file = {'T', 'R', 'L', 'X', 'P', 'R', 'O', 'J', 2, 0, 0, 0};
  const uint64_t length = size;
  for (int i = 0; i < 8; ++i) file.push_back(static_cast<uint8_t>(length >> (8 * i)));
  const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), data, static_cast<uInt>(size)));
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  file.insert(file.end(), data, data + size);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes = size % 2 ? WithHeader(data, size) : std::vector<uint8_t>(data, data + size);
  try {
    const Project project = DecodeProject(bytes, "fuzz.trlx");
    for (const ProjectMenu& menu : project.menus) {
      CCorvanoExtension object;
      try {
        LoadMenu(menu, object, "fuzz.trlx");
      } catch (const ProjectError&) {
      }
    }
  } catch (const ProjectError&) {
  }
  return 0;
}
