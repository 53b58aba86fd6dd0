/*
 * A constant table ties each setting to its accepted values, its default and the CMenuSettings
 * member that holds it, and the functions here work from that table instead of naming members.
 * Text input is matched against choice names first, then parsed as a whole number; both numeric
 * paths end in NumberValue, which checks the limits and builds either a value or the words of a
 * refusal. A caller tests the CSettingValue before passing it to StoreSettingValue, which checks
 * nothing itself.
 */
#include "model/setting_table.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

#include "torrelux/text.h"

namespace {

// A choice's position is the number stored in the record, so a new one belongs at the end:
// reordering would change what stored menus mean. Input is compared with the first string only:
// "bold-italic" gives 3, while "bold italic" is refused.
constexpr CSettingChoice kFontStyles[] = {{"normal", "normal"},
                                          {"italic", "italic"},
                                          {"bold", "bold"},
                                          {"bold-italic", "bold italic"}};
constexpr CSettingChoice kAlignments[] = {{"left", "left"}, {"center", "center"}, {"right", "right"}};
// Positions count from 0, so the table's default of 3 is "ease-out" and "cubic-bezier 1" is 5.
constexpr CSettingChoice kEasings[] = {
    {"linear", "linear"},
    {"ease", "ease"},
    {"ease-in", "ease-in"},
    {"ease-out", "ease-out"},
    {"ease-in-out", "ease-in-out"},
    {"cubic-bezier 1", "cubic-bezier 1"},
    {"cubic-bezier 2", "cubic-bezier 2"},
    {"cubic-bezier 3", "cubic-bezier 3"},
    {"cubic-bezier 4", "cubic-bezier 4"},
    {"cubic-bezier 5", "cubic-bezier 5"},
    {"cubic-bezier 6", "cubic-bezier 6"},
    {"cubic-bezier 7", "cubic-bezier 7"},
    {"cubic-bezier 8", "cubic-bezier 8"},
};
// "off" must stay first, so that the position equals the flag's stored 0 or 1.
constexpr CSettingChoice kOnOff[] = {{"off", "off"}, {"on", "on"}};

// Narrower than what is accepted: 17 is not listed, yet it passes the font size's range of 1 to
// 999.
constexpr int kListedFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                                    22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

using S = CMenuSettings;
using K = SettingKind;

// In the record's order.
const CSetting kSettings[] = {
    {.key = "font",
     .option = "--font",
     .placeholder = "NAME",
     .what = "a font name",
     .caption = "Font:",
     .kind = K::kName,
     .defaultText = u"Arial",
     .text = &S::m_strFont},
    {.key = "fontSize",
     .option = "--size",
     .placeholder = "PT",
     .what = "a size in points",
     .caption = "Size:",
     .kind = K::kWholeNumber,
     .range = {1, 999},
     .defaultValue = 12,
     .number = &S::m_nFontSize},
    {.key = "fontStyle",
     .option = "--style",
     .placeholder = "",
     .what = "a style",
     .caption = "Style:",
     .kind = K::kChoice,
     .choices = kFontStyles,
     .defaultValue = 0,
     .number = &S::m_nFontStyle},
    {.key = "alignment",
     .option = "--align",
     .placeholder = "",
     .what = "an alignment",
     .caption = "Alignment:",
     .kind = K::kChoice,
     .choices = kAlignments,
     .defaultValue = 1,
     .number = &S::m_nAlignment},
    {.key = "blockHeight",
     .option = "--block-height",
     .placeholder = "PX",
     .what = "a height in pixels",
     .caption = "Block height:",
     .kind = K::kWholeNumber,
     .range = {0, 999},
     .defaultValue = 50,
     .number = &S::m_nBlockHeight},
    {.key = "perspective",
     .option = "--perspective",
     .placeholder = "PX",
     .what = "pixels",
     .caption = "Perspective:",
     .kind = K::kNumberText,
     .range = {0, 99999},
     .defaultText = u"2000",
     .text = &S::m_strPerspective},
    {.key = "textColor",
     .option = "--text-colour",
     .placeholder = "COLOUR",
     .what = "a colour",
     .caption = "Text:",
     .kind = K::kColour,
     .defaultValue = 0xFFFFFF,
     .colour = &S::m_clrText},
    {.key = "textHoverColor",
     .option = "--hover-colour",
     .placeholder = "COLOUR",
     .what = "a colour",
     .caption = "Text hover:",
     .kind = K::kColour,
     .defaultValue = 0xC8C8C8,
     .colour = &S::m_clrTextHover},
    {.key = "duration",
     .option = "--duration",
     .placeholder = "MS",
     .what = "milliseconds",
     .caption = "Duration:",
     .kind = K::kWholeNumber,
     .range = {0, 9999},
     .defaultValue = 200,
     .number = &S::m_nDuration},
    {.key = "easing",
     .option = "--easing",
     .placeholder = "NAME|N",
     .what = "an easing",
     .caption = "Easing:",
     .kind = K::kChoice,
     .choices = kEasings,
     .defaultValue = 3,
     .number = &S::m_nEasing},
    {.key = "iconOffset",
     .option = "--icon-offset",
     .placeholder = "PX",
     .what = "pixels",
     .caption = "Icon offset:",
     .kind = K::kWholeNumber,
     .range = {0, 999},
     .defaultValue = 4,
     .number = &S::m_nIconOffset},
    {.key = "angleIncrement",
     .option = "--angle",
     .placeholder = "DEG",
     .what = "degrees",
     .caption = "Angle increment:",
     .kind = K::kWholeNumber,
     .range = {0, 360},
     .defaultValue = 3,
     .number = &S::m_nAngleIncrement},
    {.key = "iconFont",
     .option = "--icon-font",
     .placeholder = "NAME",
     .what = "an icon font",
     .caption = "Icon Font:",
     .kind = K::kName,
     .defaultText = u"Font Awesome",
     .text = &S::m_strIconFont},
    {.key = "inlineSVG",
     .option = "--inline-svg",
     .placeholder = "",
     .what = "on or off",
     .caption = "Publish icons as inline SVG",
     .kind = K::kFlag,
     .choices = kOnOff,
     .defaultValue = 0,
     .number = &S::m_bInlineSVG},
};

// Setting `refusal` is what makes the value test false; number and text keep their empty defaults.
CSettingValue Refusal(std::string words) {
  CSettingValue value;
  value.refusal = std::move(words);
  return value;
}

std::string RangeWords(const CSetting& setting, std::string_view given) {
  return "needs a whole number from " + std::to_string(setting.range.min) + " to " + std::to_string(setting.range.max) +
         ", not '" + std::string(given) + "'";
}

// For an alignment given as "top": "needs one of 'left', 'center', 'right' or a number from 0 to
// 2, not 'top'". The setting must have choices, because size() - 1 would wrap round on an empty
// list.
std::string ChoiceWords(const CSetting& setting, std::string_view given) {
  std::string choices;
  for (const CSettingChoice& choice : setting.choices)
    choices += (choices.empty() ? "'" : ", '") + std::string(choice.name) + "'";
  return "needs one of " + choices + " or a number from 0 to " + std::to_string(setting.choices.size() - 1) +
         ", not '" + std::string(given) + "'";
}

// The whole text has to be one decimal int. Empty text, "12px", " 12", "+12" and a number too
// large for int all give nullopt; "-5" parses and is left to the range check.
std::optional<int> WholeNumberIn(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A number as the setting takes it, `given` being how it was written.
CSettingValue NumberValue(const CSetting& setting, std::optional<int64_t> number, std::string_view given) {
  CSettingValue value;
  switch (setting.kind) {
    case K::kWholeNumber:
    case K::kNumberText:
      // An absent number means the text did not parse, and it gets the same refusal as one out of
      // range. Both limits are accepted values.
      if (!number || *number < setting.range.min || *number > setting.range.max)
        return Refusal(RangeWords(setting, given));
      // Narrowed only after the check in 64 bits: 4294967308 is refused here, whereas casting it
      // first would have made it 12.
      value.number = static_cast<int>(*number);
      // The text is made anew from the number, so a perspective given as "0200" is stored as
      // "200".
      if (setting.kind == K::kNumberText) value.text = torrelux::IntToU16(value.number);
      return value;
    case K::kChoice:
    case K::kFlag:
      // Valid positions run from 0 to size - 1: with three alignments, 2 is taken and 3 is
      // refused.
      if (!number || *number < 0 || *number >= static_cast<int64_t>(setting.choices.size()))
        return Refusal(ChoiceWords(setting, given));
      value.number = static_cast<int>(*number);
      return value;
    case K::kColour:
    case K::kName:
      break;
  }
  // Reached by colours and names, whose entries have no range or choices to check a number
  // against.
  return Refusal("takes no number");
}

}  // namespace

std::span<const CSetting> SettingTable() { return kSettings; }

// Keys are compared exactly, including case. The pointer refers to the static table, so it stays
// valid and must not be freed.
const CSetting* SettingWithKey(std::string_view key) {
  for (const CSetting& setting : kSettings)
    if (key == setting.key) return &setting;
  return nullptr;
}

const CSetting* SettingWithOption(std::string_view option) {
  for (const CSetting& setting : kSettings)
    if (option == setting.option) return &setting;
  return nullptr;
}

// The member must be one that the table lists, since the search result is dereferenced without a
// test; m_nID, for example, has no entry. Kinds that keep a text or a colour have a null `number`
// and so do not match.
const CSetting& SettingOf(int CMenuSettings::*member) {
  return *std::find_if(std::begin(kSettings), std::end(kSettings),
                       [&](const CSetting& setting) { return setting.number == member; });
}

// The same precondition holds here: the font, the perspective and the icon font are the text
// members listed.
const CSetting& SettingOf(std::u16string CMenuSettings::*member) {
  return *std::find_if(std::begin(kSettings), std::end(kSettings),
                       [&](const CSetting& setting) { return setting.text == member; });
}

std::span<const int> ListedFontSizes() { return kListedFontSizes; }

// Members outside the table, such as the items, the ID and the breakpoint entries, keep what they
// held.
void SetDefaultSettings(CMenuSettings& settings) {
  for (const CSetting& setting : kSettings) {
    // One of the three pointers is set in each entry, so one assignment is made per setting. An
    // entry with `text` also needs a defaultText, because a string cannot be assigned from a null
    // pointer.
    if (setting.number) settings.*setting.number = setting.defaultValue;
    if (setting.colour) settings.*setting.colour = static_cast<COLORREF>(setting.defaultValue);
    if (setting.text) settings.*setting.text = setting.defaultText;
  }
}

CSettingValue SettingValueOf(const CSetting& setting, std::string_view text) {
  switch (setting.kind) {
    case K::kName: {
      // Names are checked for emptiness only; whether such a font exists is not looked at.
      if (text.empty()) return Refusal("needs " + std::string(setting.what));
      CSettingValue value;
      value.text = torrelux::Utf8ToUtf16(text);
      return value;
    }
    case K::kChoice:
    case K::kFlag:
      // Equal lengths are required first: otherwise "e" would match "ease" as a prefix. This also
      // keeps strncasecmp inside `text`, which need not end in a zero. Case is ignored, so
      // "Center" gives 1.
      for (size_t i = 0; i < setting.choices.size(); ++i)
        if (text.size() == std::string_view(setting.choices[i].name).size() &&
            strncasecmp(text.data(), setting.choices[i].name, text.size()) == 0) {
          CSettingValue value;
          value.number = static_cast<int>(i);
          return value;
        }
      // No name matched, so the text may still be a position: "2" for the alignment means "right".
      break;
    case K::kWholeNumber:
    case K::kNumberText:
    case K::kColour:
      break;
  }
  // `text` goes along as it was written, so that a refusal quotes the user's input even when it
  // did not parse.
  const std::optional<int> number = WholeNumberIn(text);
  return NumberValue(setting, number ? std::optional<int64_t>(*number) : std::nullopt, text);
}

// The number comes in as 64 bits, so that one beyond int reaches the range check unchanged.
CSettingValue SettingValueOf(const CSetting& setting, int64_t number) {
  return NumberValue(setting, number, std::to_string(number));
}

// `value` must have been accepted: a refused one would store 0 or an empty text. A number text is
// stored through `text` alone, and its `number` is dropped. A colour entry has neither pointer, so
// the call changes nothing for it.
void StoreSettingValue(const CSetting& setting, const CSettingValue& value, CMenuSettings& settings) {
  if (setting.number) settings.*setting.number = value.number;
  if (setting.text) settings.*setting.text = value.text;
}

// Loaded settings are not checked against the table, so a record may hold a position that no
// choice has; an alignment of 7 comes back as "7". The sign is tested before the cast, which would
// turn -1 into a huge index.
std::string ChoiceName(const CSetting& setting, int value) {
  return value >= 0 && static_cast<size_t>(value) < setting.choices.size() ? setting.choices[value].name
                                                                           : std::to_string(value);
}
