/*
 * Reads a size-limited regular file whole, then rejects zero bytes before decoding, throwing with
 * the path at either failure.
 */
#include "hosting/site_file.h"

#include <stdexcept>

#include "framework/safe_files.h"
#include "parsers/text_file.h"

std::u16string ReadSiteFile(const std::string& path) {
  std::string bytes;
  if (const torrelux::FileStatus status = torrelux::ReadRegularFile(path, torrelux::kMaxXmlFileBytes, bytes); !status)
    throw std::runtime_error(path + ": " + torrelux::Describe(status));
  // UTF-16 stores "A" as the bytes 41 and 00, so ASCII characters reveal such a file.
  if (bytes.find('\0') != std::string::npos)
    throw std::runtime_error(path + ": not UTF-8 text (it holds a zero byte; UTF-16 files must be converted)");
  return DecodeTextBytes(bytes, false);
}
