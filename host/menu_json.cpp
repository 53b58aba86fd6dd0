/*
 * Turns a menu's settings and its page into indented JSON and reads such text back into them. Both
 * directions walk the same tables of fields, which pair a JSON key with a record member and a
 * kind: CMenuWriter appends a value to its output by kind, and CMenuReader looks up the key, then
 * checks and stores the value by kind. Items recurse through the "children" entry of their table.
 * The reader stores values as it goes, so ApplyMenuJson lets it work on copies and moves them to
 * the caller after the last check has passed.
 */
#include "host/menu_json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <type_traits>

#include "host/family_name.h"
#include "model/setting_table.h"
#include "torrelux/text.h"

namespace {

// The kind picks which member pointer of a Field is used and what form the value has in the text,
// so a new kind needs a case in both Value methods. kFamily differs from kText by its checks on
// reading, as kLanguage does from kUtf8.
enum class FieldKind { kNumber, kFlag, kSwitch, kColour, kText, kFamily, kUtf8, kLanguage, kItems, kBreakpoints };

// One key of the JSON object and the member it stands for.
template <typename Record>
struct Field {
  // The key is also what CheckedSetting looks up in the settings table, so renaming one here
  // changes the file format and can detach the field from its table checks.
  const char* key;
  FieldKind kind;
  // An entry sets one of these pointers, the one that its kind's case dereferences, and the others
  // stay null. kFlag shares `number` with kNumber, since the record keeps a flag as an int.
  int Record::*number = nullptr;
  COLORREF Record::*colour = nullptr;
  std::u16string Record::*text = nullptr;
  std::string Record::*utf8 = nullptr;  // kUtf8 and kLanguage
  bool Record::*onOff = nullptr;        // kSwitch: true or false
  CMenuItemArray Record::*items = nullptr;
  std::map<std::u16string, std::u16string> Record::*map = nullptr;
};

using SettingField = Field<CMenuSettings>;
using ItemField = Field<CMenuItem>;
using PageField = Field<PageSettings>;
using K = FieldKind;

// In the record's field order.
const SettingField kSettingFields[] = {
    {.key = "id", .kind = K::kNumber, .number = &CMenuSettings::m_nID},
    {.key = "items", .kind = K::kItems, .items = &CMenuSettings::m_MenuItems},
    {.key = "font", .kind = K::kFamily, .text = &CMenuSettings::m_strFont},
    {.key = "fontSize", .kind = K::kNumber, .number = &CMenuSettings::m_nFontSize},
    {.key = "fontStyle", .kind = K::kNumber, .number = &CMenuSettings::m_nFontStyle},
    {.key = "alignment", .kind = K::kNumber, .number = &CMenuSettings::m_nAlignment},
    {.key = "blockHeight", .kind = K::kNumber, .number = &CMenuSettings::m_nBlockHeight},
    {.key = "perspective", .kind = K::kText, .text = &CMenuSettings::m_strPerspective},
    {.key = "textColor", .kind = K::kColour, .colour = &CMenuSettings::m_clrText},
    {.key = "textHoverColor", .kind = K::kColour, .colour = &CMenuSettings::m_clrTextHover},
    {.key = "duration", .kind = K::kNumber, .number = &CMenuSettings::m_nDuration},
    {.key = "easing", .kind = K::kNumber, .number = &CMenuSettings::m_nEasing},
    {.key = "iconOffset", .kind = K::kNumber, .number = &CMenuSettings::m_nIconOffset},
    {.key = "angleIncrement", .kind = K::kNumber, .number = &CMenuSettings::m_nAngleIncrement},
    {.key = "breakpoints", .kind = K::kBreakpoints, .map = &CMenuSettings::m_BreakpointData},
    {.key = "iconFont", .kind = K::kFamily, .text = &CMenuSettings::m_strIconFont},
    {.key = "inlineSVG", .kind = K::kFlag, .number = &CMenuSettings::m_bInlineSVG},
};

const ItemField kItemFields[] = {
    {.key = "text", .kind = K::kText, .text = &CMenuItem::m_strText},
    {.key = "link", .kind = K::kText, .text = &CMenuItem::m_strUrl},
    {.key = "target", .kind = K::kText, .text = &CMenuItem::m_strTarget},
    {.key = "icon", .kind = K::kText, .text = &CMenuItem::m_strIcon},
    {.key = "textCopy", .kind = K::kText, .text = &CMenuItem::m_strTextCopy},
    {.key = "blockColor", .kind = K::kColour, .colour = &CMenuItem::m_clrBlock},
    {.key = "children", .kind = K::kItems, .items = &CMenuItem::m_Children},
};

// The object of the settings' last key, "page".
constexpr char kPageKey[] = "page";
const PageField kPageFields[] = {
    {.key = "language", .kind = K::kLanguage, .utf8 = &PageSettings::language},
    {.key = "title", .kind = K::kUtf8, .utf8 = &PageSettings::title},
    {.key = "submenus", .kind = K::kSwitch, .onOff = &PageSettings::submenus},
};

// Compares code unit by code unit, which works without conversion because the keys are plain
// ASCII. The form with four iterators compares the lengths too, so "icon" does not match
// "iconFont".
bool SameKey(std::u16string_view name, std::string_view key) {
  return std::equal(name.begin(), name.end(), key.begin(), key.end());
}

// The top byte must be clear for "#rrggbb" to carry the whole value: 0x000080FF can be written as
// "#ff8000", but 0x010080FF would lose its top byte and is written as the number 16810239.
bool PlainColour(COLORREF colour) { return (colour >> 24) == 0; }

// The setting of the table that a settings field holds, when its values are the table's to check:
// numbers, number texts and choices.
template <typename Record>
const CSetting* CheckedSetting(const Field<Record>& field) {
  if constexpr (!std::is_same_v<Record, CMenuSettings>) {
    return nullptr;
  } else {
    const CSetting* setting = SettingWithKey(field.key);
    // A table entry of another kind gives null too, and the field is then handled by its own
    // FieldKind.
    const bool checked =
        setting && (setting->kind == SettingKind::kWholeNumber || setting->kind == SettingKind::kChoice ||
                    setting->kind == SettingKind::kNumberText);
    return checked ? setting : nullptr;
  }
}

// Builds the text in one growing string. A value is written without a line break after it; the
// caller adds the comma or the break, which keeps the last member free of the trailing comma that
// JSON forbids. A writer serves one document, since Settings moves the string out.
class CMenuWriter {
 public:
  std::string Settings(const CMenuSettings& settings, const PageSettings& page) {
    m_out += "{\n";
    Members(settings, std::span<const SettingField>(kSettingFields), 1);
    m_out += ",\n";
    Key(kPageKey, 1);
    Fields(page, std::span<const PageField>(kPageFields), 1);
    m_out += "\n}\n";
    return std::move(m_out);
  }

 private:
  template <typename Record>
  void Fields(const Record& record, std::span<const Field<Record>> fields, int level) {
    m_out += "{\n";
    Members(record, fields, level + 1);
    m_out += '\n';
    Indent(level);
    m_out += '}';
  }

  // The fields as the members of an object at `level`, without the braces and the last line break.
  template <typename Record>
  void Members(const Record& record, std::span<const Field<Record>> fields, int level) {
    for (size_t i = 0; i < fields.size(); ++i) {
      Key(fields[i].key, level);
      Value(record, fields[i], level);
      if (i + 1 < fields.size()) m_out += ",\n";
    }
  }

  void Key(const char* key, int level) {
    Indent(level);
    Text(torrelux::Utf8ToUtf16(key));
    m_out += ": ";
  }

  template <typename Record>
  void Value(const Record& record, const Field<Record>& field, int level) {
    switch (field.kind) {
      case K::kNumber: {
        const int number = record.*field.number;
        // A choice is written by its name when the number is an index into the table's choices. A
        // number outside them, say 7 with four choices, is written as it is, so that the record's
        // value is not lost.
        const CSetting* setting = CheckedSetting(field);
        if (setting && setting->kind == SettingKind::kChoice && number >= 0 &&
            static_cast<size_t>(number) < setting->choices.size()) {
          Text(torrelux::Utf8ToUtf16(setting->choices[number].name));
        } else {
          m_out += std::to_string(number);
        }
        break;
      }
      case K::kFlag: {
        const int flag = record.*field.number;
        // A flag other than 0 or 1 keeps its number: 2 is written as 2, since true would be read
        // back as 1.
        m_out += flag == 0 ? "false" : flag == 1 ? "true" : std::to_string(flag);
        break;
      }
      case K::kSwitch:
        m_out += record.*field.onOff ? "true" : "false";
        break;
      case K::kColour:
        Colour(record.*field.colour);
        break;
      case K::kText:
      case K::kFamily:
        Text(record.*field.text);
        break;
      case K::kUtf8:
      case K::kLanguage:
        Text(torrelux::Utf8ToUtf16(record.*field.utf8));
        break;
      case K::kItems:
        Items(record.*field.items, level);
        break;
      case K::kBreakpoints:
        Breakpoints(record.*field.map, level);
        break;
    }
  }

  void Items(const CMenuItemArray& items, int level) {
    if (items.IsEmpty()) {
      m_out += "[]";
      return;
    }
    m_out += "[\n";
    // For the top-level "items" the level is 1: an item's braces are indented by 4 spaces, its
    // keys by 6, and the closing bracket by 2, in line with the "items" key.
    for (int i = 0; i < items.GetSize(); ++i) {
      Indent(level + 1);
      Fields(items[i], std::span<const ItemField>(kItemFields), level + 1);
      m_out += i + 1 < items.GetSize() ? ",\n" : "\n";
    }
    Indent(level);
    m_out += ']';
  }

  void Breakpoints(const std::map<std::u16string, std::u16string>& map, int level) {
    if (map.empty()) {
      m_out += "{}";
      return;
    }
    m_out += "{\n";
    size_t written = 0;
    // The map iterates in key order, so the same entries give the same text. The order is that of
    // texts and not of numbers: "10" comes before "2".
    for (const auto& [key, value] : map) {
      Indent(level + 1);
      Text(key);
      m_out += ": ";
      Text(value);
      m_out += ++written < map.size() ? ",\n" : "\n";
    }
    Indent(level);
    m_out += '}';
  }

  void Colour(COLORREF colour) {
    if (!PlainColour(colour)) {
      m_out += std::to_string(colour);
      return;
    }
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "\"#%02x%02x%02x\"", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    m_out += buffer;
  }

  // A JSON string. Surrogate pairs become one UTF-8 character; an unpaired surrogate is
  // escaped so that reading the file gives back the same code unit.
  void Text(std::u16string_view text) {
    m_out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (torrelux::StartsWithSurrogatePair(text.substr(i))) {
        // The post-increment passes the pair's start to substr and steps over its first half; the
        // loop's own ++i then steps over the second.
        m_out += torrelux::Utf16ToUtf8(text.substr(i++, 2));
      } else if (c == '"' || c == '\\') {
        m_out += '\\';
        m_out += static_cast<char>(c);
      } else if (c < 0x20 || torrelux::IsSurrogate(c)) {
        // The pair test above has already taken the valid surrogates, so one that gets here is
        // unpaired. Control characters may not stand raw in a JSON string.
        Escape(c);
      } else if (c < 0x80) {
        m_out += static_cast<char>(c);
      } else {
        m_out += torrelux::Utf16ToUtf8(text.substr(i, 1));
      }
    }
    m_out += '"';
  }

  void Escape(char16_t c) {
    static constexpr char kShort[] = {'b', 't', 'n', 0, 'f', 'r'};
    if (c >= 0x08 && c <= 0x0D && kShort[c - 0x08]) {
      m_out += '\\';
      m_out += kShort[c - 0x08];
      return;
    }
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
    m_out += buffer;
  }

  void Indent(int level) { m_out.append(static_cast<size_t>(level) * 2, ' '); }

  std::string m_out;
};

// Reads one parsed document into the records it is given and throws JsonError at the first fault.
// Earlier keys are stored by then, so the caller must discard the records after a throw. The item
// count and the icon places gather across the whole tree, so a reader serves one document.
class CMenuReader {
 public:
  void Settings(const JsonValue& root, CMenuSettings& settings, PageSettings& page) {
    if (root.kind != JsonValue::kObject)
      throw JsonError(root.line, "the file needs one JSON object {...} of the menu's settings");
    for (size_t i = 0; i < root.keys.size(); ++i) {
      const JsonValue& value = root.elements[i];
      if (SameKey(root.keys[i].name, "iconFont")) m_icons.iconFontLine = value.line;
      if (SameKey(root.keys[i].name, "items")) m_icons.itemsGiven = true;
      if (!SameKey(root.keys[i].name, kPageKey)) {
        Member(root.keys[i], value, settings, std::span<const SettingField>(kSettingFields), 0);
      } else if (value.kind != JsonValue::kObject) {
        throw JsonError(value.line, "\"page\" needs an object {...} of \"language\", \"title\" and \"submenus\"");
      } else {
        Fields(value, page, std::span<const PageField>(kPageFields), 0);
      }
    }
  }

 private:
  template <typename Record>
  void Fields(const JsonValue& object, Record& record, std::span<const Field<Record>> fields, int level) {
    for (size_t i = 0; i < object.keys.size(); ++i) Member(object.keys[i], object.elements[i], record, fields, level);
  }

  template <typename Record>
  void Member(const JsonKey& key, const JsonValue& value, Record& record, std::span<const Field<Record>> fields,
              int level) {
    const Field<Record>* field = nullptr;
    for (const Field<Record>& candidate : fields)
      if (SameKey(key.name, candidate.key)) field = &candidate;
    if (!field) throw JsonError(key.line, "unknown key " + Quote(key.name));
    Value(value, record, *field, level);
  }

  template <typename Record>
  void Value(const JsonValue& value, Record& record, const Field<Record>& field, int level) {
    const std::string name = "\"" + std::string(field.key) + "\"";
    // TableValue takes a CMenuSettings, so the call must not be compiled for items and pages.
    if constexpr (std::is_same_v<Record, CMenuSettings>) {
      if (const CSetting* setting = CheckedSetting(field)) {
        TableValue(value, record, *setting, name);
        return;
      }
    }
    switch (field.kind) {
      case K::kNumber:
        record.*field.number = Whole(value, name + " needs a whole number");
        break;
      case K::kFlag:
        if (value.kind == JsonValue::kTrue || value.kind == JsonValue::kFalse) {
          record.*field.number = value.kind == JsonValue::kTrue;
        } else {
          record.*field.number = Whole(value, name + " needs true, false or a whole number");
        }
        break;
      case K::kSwitch:
        if (value.kind != JsonValue::kTrue && value.kind != JsonValue::kFalse)
          throw JsonError(value.line, name + " needs true or false");
        record.*field.onOff = value.kind == JsonValue::kTrue;
        break;
      case K::kColour:
        record.*field.colour = Colour(value, name);
        break;
      case K::kText:
      case K::kFamily:
        record.*field.text = Text(value, name + " needs a text in double quotes");
        CheckText(record.*field.text, value.line, name);
        // The fault is looked for in both kinds but refuses a kFamily value alone, so a link or an
        // item's text may hold what a family name may not.
        if (const std::optional<std::string> fault = FamilyNameFault(record.*field.text);
            fault && field.kind == K::kFamily)
          throw JsonError(value.line, name + " " + *fault + ", which no font family's name holds");
        // A font is named, as edit asks.
        if (field.kind == K::kFamily && (record.*field.text).empty())
          throw JsonError(value.line, name + " needs " + SettingWithKey(field.key)->what);
        break;
      case K::kUtf8: {
        const std::u16string text = Text(value, name + " needs a text in double quotes");
        CheckText(text, value.line, name);
        record.*field.utf8 = torrelux::Utf16ToUtf8(text);
        break;
      }
      case K::kLanguage: {
        const std::string tag = torrelux::Utf16ToUtf8(Text(value, name + " needs a text in double quotes"));
        if (!tag.empty() && !IsLanguageTag(tag))
          throw JsonError(value.line, name + " needs a language tag such as \"en\", \"de-CH\" or \"zh-Hans\", or \"\"");
        record.*field.utf8 = tag;
        break;
      }
      case K::kItems:
        record.*field.items = Items(value, name, level);
        break;
      case K::kBreakpoints:
        Breakpoints(value, record.*field.map);
        break;
    }
  }

  // A setting's value as `torrelux edit` takes it, refused in its words: a number, or a text for a
  // choice's name or a number text.
  static void TableValue(const JsonValue& value, CMenuSettings& record, const CSetting& setting,
                         const std::string& name) {
    const bool text = value.kind == JsonValue::kString;
    // A whole-number setting takes a JSON number alone, while a choice or a number text takes
    // either form. For a number, value.text holds the digits as written, so both forms can go
    // through SettingValueOf as text.
    if (setting.kind == SettingKind::kWholeNumber && value.kind != JsonValue::kNumber)
      throw JsonError(value.line, name + " needs a whole number");
    if (!text && value.kind != JsonValue::kNumber)
      throw JsonError(value.line, name + " needs a text in double quotes or a whole number");
    if (text) CheckText(value.text, value.line, name);
    const CSettingValue taken = SettingValueOf(setting, torrelux::Utf16ToUtf8(value.text));
    if (!taken) throw JsonError(value.line, name + " " + *taken.refusal);
    StoreSettingValue(setting, taken, record);
  }

  // The items of `array`, each at nesting `level` (0 for the top level).
  CMenuItemArray Items(const JsonValue& array, const std::string& name, int level) {
    if (array.kind != JsonValue::kArray) throw JsonError(array.line, name + " needs an array [...] of items");
    CMenuItemArray items;
    for (const JsonValue& element : array.elements) {
      if (element.kind != JsonValue::kObject) throw JsonError(element.line, "an item needs an object {...}");
      // Items at levels 0 to kMaxItemDepth - 1 pass. The test is made per element, so an empty
      // "children" array on an item of the deepest level is accepted, which matters because the
      // writer gives one to an item without children. It comes before the children are read and so
      // bounds the recursion.
      if (level >= kMaxItemDepth)
        throw JsonError(element.line, "items nest deeper than " + std::to_string(kMaxItemDepth) + " levels");
      // The count belongs to the reader and runs across all levels: three top-level items with two
      // children each count as nine.
      if (++m_items > kMaxMenuItems)
        throw JsonError(element.line, "a menu holds at most " + std::to_string(kMaxMenuItems) + " items");
      // The reference points into `items`, which must not grow while it is in use. Reading the
      // children does not grow it, because the nested call fills an array of its own.
      CMenuItem& item = items[items.Add(CMenuItem())];
      Fields(element, item, std::span<const ItemField>(kItemFields), level + 1);
      bool copyGiven = false;
      for (size_t k = 0; k < element.keys.size(); ++k) {
        copyGiven = copyGiven || SameKey(element.keys[k].name, "textCopy");
        if (SameKey(element.keys[k].name, "icon")) m_icons.icons.emplace_back(element.elements[k].line, item.m_strIcon);
      }
      // Waits until the item's keys have all been read, since "text" can stand anywhere among
      // them. A "textCopy" given as "" counts as given and stays empty.
      if (!copyGiven) item.m_strTextCopy = item.m_strText;
    }
    return items;
  }

  void Breakpoints(const JsonValue& object, std::map<std::u16string, std::u16string>& map) {
    if (object.kind != JsonValue::kObject)
      throw JsonError(object.line, "\"breakpoints\" needs an object of texts, such as {\"-1\": \"12\"}");
    for (size_t i = 0; i < object.keys.size(); ++i) {
      const std::u16string& key = object.keys[i].name;
      CheckText(key, object.keys[i].line, "a breakpoint's key");
      std::u16string value = Text(object.elements[i], "breakpoint " + Quote(key) + " needs a text, such as \"12\"");
      CheckText(value, object.elements[i].line, "breakpoint " + Quote(key));
      map[key] = std::move(value);
    }
  }

  // A text of the record: no zero character, which would end it wherever it is used as a C
  // string (a file path, above all), and no more than a menu ever holds.
  static void CheckText(const std::u16string& text, int line, const std::string& name) {
    if (text.find(u'\0') != std::u16string::npos)
      throw JsonError(line, name + " holds a zero character (\\u0000), which no text of a menu may hold");
    // The size counts UTF-16 code units, so a character written as a surrogate pair counts as two.
    if (text.size() > kMaxMenuText)
      throw JsonError(line, name + " is longer than " + std::to_string(kMaxMenuText) + " characters");
  }

  static std::u16string Text(const JsonValue& value, const std::string& reason) {
    if (value.kind != JsonValue::kString) throw JsonError(value.line, reason);
    return value.text;
  }

  // An int32. A number out of range or with a fraction gets the reason with the range.
  static int Whole(const JsonValue& value, const std::string& reason) {
    if (value.kind != JsonValue::kNumber) throw JsonError(value.line, reason);
    const std::optional<int64_t> number = Integer(value);
    // A fraction, an exponent or a value beyond 64 bits gives no number and ends in the same
    // message as one outside int32: 1.5, 1e3 and 3000000000 are all refused.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
      throw JsonError(value.line, reason + " from " + std::to_string(INT32_MIN) + " to " + std::to_string(INT32_MAX));
    return static_cast<int>(*number);
  }

  static COLORREF Colour(const JsonValue& value, const std::string& name) {
    const std::string reason =
        name + " needs a colour \"#rrggbb\" or a whole number from 0 to " + std::to_string(UINT32_MAX);
    if (value.kind == JsonValue::kString) {
      const std::u16string& text = value.text;
      unsigned rgb = 0;
      bool valid = text.size() == 7 && text[0] == '#';
      for (size_t i = 1; valid && i < text.size(); ++i) {
        const char16_t c = text[i];
        // Setting bit 0x20 turns A to F into lower case, so one range test serves both: 'B', 0x42,
        // becomes 'b', 0x62, and counts as 11.
        const char16_t lower = c | 0x20;
        valid = (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'f');
        rgb = rgb * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : lower - 'a' + 10);
      }
      if (!valid) throw JsonError(value.line, reason);
      // "#ff8000" gives rgb 0xFF8000, taken apart into red 0xFF, green 0x80 and blue 0. RGB puts
      // red in the lowest byte, which makes 0x000080FF.
      return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    const std::optional<int64_t> number = Integer(value);
    if (!number || *number < 0 || *number > UINT32_MAX) throw JsonError(value.line, reason);
    return static_cast<COLORREF>(*number);
  }

  // The value of a number written without fraction or exponent, when it fits in 64 bits.
  static std::optional<int64_t> Integer(const JsonValue& value) {
    if (value.kind != JsonValue::kNumber) return std::nullopt;
    const std::string digits(value.text.begin(), value.text.end());
    int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it cannot use: in "1.5" it reads 1 and stops at the
    // point, short of the end, so the number is refused rather than cut to 1.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
  }

  static std::string Quote(const std::u16string& name) { return "\"" + torrelux::Utf16ToUtf8(name) + "\""; }

  size_t m_items = 0;  // read so far, at all levels
  MenuJsonIcons m_icons;

 public:
  MenuJsonIcons TakeIcons() { return std::move(m_icons); }
};

}  // namespace

std::string MenuToJson(const CMenuSettings& settings, const PageSettings& page) {
  return CMenuWriter().Settings(settings, page);
}

MenuJsonIcons ApplyMenuJson(std::string_view json, CMenuSettings& settings, PageSettings& page) {
  const JsonValue root = ParseJson(json);
  // Copies of the current records rather than new ones: a key that the text leaves out is never
  // visited, so its value must already be there.
  CMenuSettings changed = settings;
  PageSettings changedPage = page;
  CMenuReader reader;
  reader.Settings(root, changed, changedPage);
  settings = std::move(changed);
  page = std::move(changedPage);
  return reader.TakeIcons();
}
