// The text of files for the parsers: UTF-8 bytes to UTF-16 text.
#pragma once

#include <string>
#include <string_view>

// The bytes up to the first zero byte as UTF-16; invalid bytes become U+FFFD. With
// `dropBreaksAndTabs`, every line feed, carriage return and tab is left out.
std::u16string DecodeTextBytes(std::string_view bytes, bool dropBreaksAndTabs);
