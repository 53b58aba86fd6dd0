// Reading text files for the parsers: UTF-8 bytes to UTF-16 text.
#pragma once

#include <string>
#include <string_view>

// The bytes up to the first zero byte as UTF-16; invalid bytes become U+FFFD. With
// `dropBreaksAndTabs`, every line feed, carriage return and tab is left out.
std::u16string DecodeTextBytes(std::string_view bytes, bool dropBreaksAndTabs);

// Reads the whole file at `path` (UTF-8) into `bytes`. False, with the errno value in `error`,
// when the file cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& bytes, int& error);
