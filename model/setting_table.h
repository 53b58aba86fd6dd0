// The one table of the settings that a menu stores as single values: each setting's key (the
// menu file's), the option that `torrelux edit` takes, the property sheet's caption, its kind,
// the range or the choices that are accepted, and its default. The Style page, the command
// line's edit, import, export and show, and a new object's defaults all read it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/menu_settings.h"

enum class SettingKind {
  kWholeNumber,  // an int within `range`
  kNumberText,   // a text holding a whole number within `range`, stored as typed (the perspective)
  kChoice,       // an index into `choices`, given by a choice's name or its number
  kColour,       // a colour
  kName,         // a text that is not empty (a font's name)
  kFlag,         // off or on
};

struct CSettingRange {
  int min = 0;
  int max = 0;
};

struct CSettingChoice {
  const char* name;     // as the command line and the menu file spell it
  const char* caption;  // as the property sheet lists it
};

struct CSetting {
  const char* key;          // the menu file's key
  const char* option;       // the option of `torrelux edit`
  const char* placeholder;  // what the option's value is called in its help: "PX"
  const char* what;         // what the value is, in words: "a height in pixels"
  const char* caption;      // the property sheet's label
  SettingKind kind;
  // Each kind fills only its own fields; the others stay empty.
  CSettingRange range{};                          // kWholeNumber, kNumberText
  std::span<const CSettingChoice> choices{};      // kChoice
  int defaultValue = 0;                           // numbers, choices, colours, the flag
  const char16_t* defaultText = nullptr;          // kNumberText, kName
  int CMenuSettings::*number = nullptr;           // kWholeNumber, kChoice, kFlag
  COLORREF CMenuSettings::*colour = nullptr;      // kColour
  std::u16string CMenuSettings::*text = nullptr;  // kNumberText, kName
};

// Every setting of the table, in the record's order.
std::span<const CSetting> SettingTable();
// The setting with this menu-file key or edit option; null for none.
const CSetting* SettingWithKey(std::string_view key);
const CSetting* SettingWithOption(std::string_view option);
// The setting that stores its value in `member`.
const CSetting& SettingOf(int CMenuSettings::*member);
const CSetting& SettingOf(std::u16string CMenuSettings::*member);

// The font sizes that the Style page lists, in points.
std::span<const int> ListedFontSizes();

// Gives every setting of the table its default.
void SetDefaultSettings(CMenuSettings& settings);

// A value given for a setting, taken or refused. `refusal` holds the words that follow the
// setting's name: "needs a whole number from 0 to 999, not '5000'".
struct CSettingValue {
  int number = 0;
  std::u16string text;
  std::optional<std::string> refusal;
  explicit operator bool() const { return !refusal; }
};

// Reads `text` as a value of a whole-number, number-text, choice or name setting (colours and the
// flag have forms of their own where they are given).
CSettingValue SettingValueOf(const CSetting& setting, std::string_view text);
// Checks a number given for a whole-number, number-text or choice setting.
CSettingValue SettingValueOf(const CSetting& setting, int64_t number);
// Stores a value that SettingValueOf took.
void StoreSettingValue(const CSetting& setting, const CSettingValue& value, CMenuSettings& settings);

// The name of a choice setting's value, or its number when no choice has that value.
std::string ChoiceName(const CSetting& setting, int value);
