// The page that a published menu sits in: its language and title, which a project keeps beside
// its menus.
#pragma once

#include <string>
#include <string_view>

struct PageSettings {
  std::string language;  // a language tag such as "en" or "zh-Hans"; empty: the default, "en"
  std::string title;     // UTF-8; empty: the default, the project's file name
  bool submenus = true;  // whether the page shows the children of the top-level items as sub-menus

  bool operator==(const PageSettings&) const = default;
};

// Whether `tag` has the form of a language tag: sub-tags of 1 to 8 letters or digits joined by
// "-", the first of letters only (en, de-CH, zh-Hans-CN, es-419, x-klingon), at most 63 long.
bool IsLanguageTag(std::string_view tag);

// The value of a language option such as --lang; else UsageError.
std::string LanguageOption(const std::string& option, const std::string& value);
