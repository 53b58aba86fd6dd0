/*
 * Checks a language tag's form sub-tag by sub-tag, without looking up whether the language exists,
 * and reports a malformed option value as a UsageError.
 */
#include "hosting/page_settings.h"

#include <algorithm>

#include "hosting/usage_error.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsLanguageTag(std::string_view tag) {
  if (tag.empty() || tag.size() > 63) return false;
  bool first = true;
  size_t start = 0;
  // The bound is inclusive so that a trailing "-" is refused: for "en-", start reaches 3, the
  // size, and the empty part found there fails.
  while (start <= tag.size()) {
    const size_t end = std::min(tag.find('-', start), tag.size());
    const std::string_view part = tag.substr(start, end - start);
    if (part.empty() || part.size() > 8) return false;
    for (const char c : part)
      if (!IsLetter(c) && (first || !IsDigit(c))) return false;
    first = false;
    start = end + 1;
  }
  return true;
}

std::string LanguageOption(const std::string& option, const std::string& value) {
  if (!IsLanguageTag(value))
    throw UsageError(option + " needs a language tag such as en, de-CH or zh-Hans, not '" + value + "'");
  return value;
}
