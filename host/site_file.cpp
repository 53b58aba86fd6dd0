/*
 * Reads a site structure file whole and decodes it to UTF-16, throwing with the path when it
 * cannot.
 */
#include "host/site_file.h"

#include <cstring>
#include <stdexcept>

#include "framework/files.h"
#include "parsers/text_file.h"

std::u16string ReadSiteFile(const std::string& path) {
  std::string bytes;
  int error = 0;
  if (!torrelux::ReadFileBytes(path, bytes, error)) throw std::runtime_error(path + ": " + std::strerror(error));
  // Checked before decoding: ASCII characters stored as UTF-16 each hold a zero byte.
  if (bytes.find('\0') != std::string::npos)
    throw std::runtime_error(path + ": not UTF-8 text (it holds a zero byte; UTF-16 files must be converted)");
  return DecodeTextBytes(bytes, false);
}
