/*
 * Converts between the numbers a record stores and the words typed on the command line. A name's
 * index in its table is the stored value, so NameOf indexes the table and ValueOf searches it,
 * raising the usage error when nothing fits.
 */
#include "host/setting_names.h"

#include <charconv>
#include <strings.h>

#include "host/commands.h"

namespace {

// The order is the mapping: "bold" is stored as 2, so inserting or moving a name changes what
// existing records mean.
const char* const kFontStyles[] = {"normal", "italic", "bold", "bold-italic"};
const char* const kAlignments[] = {"left", "center", "right"};
const char* const kEasings[] = {"linear",         "ease",           "ease-in",        "ease-out",      "ease-in-out",
                                "cubic-bezier 1", "cubic-bezier 2", "cubic-bezier 3", "cubic-bezier 4", "cubic-bezier 5",
                                "cubic-bezier 6", "cubic-bezier 7", "cubic-bezier 8"};

}  // namespace

std::span<const char* const> FontStyleNames() { return kFontStyles; }
std::span<const char* const> AlignmentNames() { return kAlignments; }
std::span<const char* const> EasingNames() { return kEasings; }

std::string NameOf(int value, std::span<const char* const> names) {
  return value >= 0 && static_cast<size_t>(value) < names.size() ? names[value] : std::to_string(value);
}

int ValueOf(const std::string& option, const std::string& text, std::span<const char* const> names, bool numbers) {
  for (size_t i = 0; i < names.size(); ++i)
    if (strcasecmp(text.c_str(), names[i]) == 0) return static_cast<int>(i);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that is no digit, so "2x" parses as 2 and only the
  // test on `end` rejects it.
  if (numbers && !text.empty() && error == std::errc() && end == text.data() + text.size() && number >= 0 &&
      static_cast<size_t>(number) < names.size())
    return number;
  std::string choices;
  for (const char* name : names) choices += (choices.empty() ? "" : ", ") + std::string("'") + name + "'";
  if (numbers) choices += " or a number from 0 to " + std::to_string(names.size() - 1);
  throw UsageError(option + " needs one of " + choices + ", not '" + text + "'");
}
