#include "hosting/site_page.h"

#include <cstdio>
#include <filesystem>

#include "torrelux/text.h"

namespace {

constexpr char kSubmenuStyleSheet[] = "torrelux-submenu.css";
constexpr char kSubmenuScript[] = "torrelux-submenu.js";

bool HasSubmenus(const PageOptions& options) { return ShowsSubmenus(options) && !options.submenuPage.markup.empty(); }

// A CSS string in double quotes; quotes, backslashes and control characters are escaped.
std::string CssString(std::u16string_view text) {
  std::u16string escaped;
  for (const char16_t c : text) {
    if (c == u'"' || c == u'\\') {
      escaped += u'\\';
      escaped += c;
    } else if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\%x ", static_cast<unsigned>(c));
      escaped += torrelux::Utf8ToUtf16(hex);
    } else {
      escaped += c;
    }
  }
  return "\"" + torrelux::Utf16ToUtf8(escaped) + "\"";
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  // Through UTF-16 and back, so that bytes that are not UTF-8 become U+FFFD.
  const std::string utf8 = torrelux::Utf16ToUtf8(torrelux::Utf8ToUtf16(text));
  std::string escaped;
  escaped.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

PageOptions KeptPage(const PageSettings& kept, const std::string& projectPath) {
  PageOptions page;
  if (!kept.language.empty()) page.language = kept.language;
  page.submenus = kept.submenus;
  if (!kept.title.empty()) {
    page.title = kept.title;
  } else if (!projectPath.empty()) {
    page.title = std::filesystem::path(projectPath).stem().string();
  }
  return page;
}

PageFrame MakePageFrame(const PageOptions& options) {
  PageFrame frame;
  frame.top = "<!DOCTYPE html>\n<html lang=\"" + EscapeHtml(options.language) +
              "\">\n"
              "<head>\n"
              "<meta charset=\"utf-8\">\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
              "<title>" +
              EscapeHtml(options.title) + "</title>\n";
  if (options.plain) {
    // The object sits at its rectangle within a page area that keeps the tower's turned sides
    // off the window's edge.
    frame.areaStart = "<div style=\"position:relative;margin:40px;\">\n";
    frame.areaEnd = "</div>\n";
    return frame;
  }
  // The host's rules come after the object's, so that they win where both apply. Its script is
  // deferred: it never holds up the first paint, and runs before the document-ready script. The
  // landmark is the page area (its margins are in the host's rules).
  frame.headEnd = std::string("<script src=\"") + kPageScript + "\" defer></script>\n";
  frame.deferred = true;
  frame.areaStart = "<nav class=\"torrelux-menu\" aria-label=\"" + EscapeHtml(options.label) + "\">\n";
  frame.areaEnd = "</nav>\n";
  if (HasSubmenus(options)) {
    // The sub-menus follow the object's wrapper; their script, deferred before the page's, places
    // them before the page's script looks at the menu's links.
    frame.headEnd = std::string("<link rel=\"stylesheet\" href=\"") + kSubmenuStyleSheet + "\">\n<script src=\"" +
                    kSubmenuScript + "\" defer></script>\n" + frame.headEnd;
    frame.areaEnd = options.submenuPage.markup + frame.areaEnd;
  }
  return frame;
}

std::vector<HostPageFile> HostPageFiles(const PageOptions& options) {
  if (options.plain) return {};
  std::vector<HostPageFile> files{
      {{"page/torrelux-page.css"}, nullptr, FontFallbackRule(options.fonts)},
      {{"page/torrelux-page.js"}, kPageScript, {}, true},
  };
  if (HasSubmenus(options)) {
    files.push_back({{"page/torrelux-submenu.css"}, kSubmenuStyleSheet,
                     "\n/* The items' block colours. */\n" + options.submenuPage.style});
    files.push_back({{"page/torrelux-submenu.js"}, kSubmenuScript, {}});
  }
  return files;
}

std::string RestingPlaceRules(std::string_view id, int blocks, int angle) {
  std::string rules;
  for (int n = 2; n <= blocks; ++n)
    rules += "#cv_" + std::string(id) + " > .block:nth-child(" + std::to_string(n) +
             "):not([data-transform])\n{\n   transform: rotateY(" + std::to_string(int64_t{n - 1} * angle) +
             "deg) translateZ(0px) translateX(0px);\n}\n";
  return rules;
}

bool IsSerifFamily(std::u16string_view family) {
  const std::u16string name = torrelux::ToLower(family);
  if (name.find(u"sans") != std::u16string::npos) return false;
  // Names of widespread serif faces, and parts of names that only serif families carry.
  static const char16_t* const kSerifNames[] = {
      u"serif",      u"times",        u"georgia",  u"garamond",   u"palatino", u"book antiqua", u"cambria",
      u"constantia", u"baskerville",  u"bookman",  u"schoolbook", u"didot",    u"bodoni",       u"caslon",
      u"minion",     u"merriweather", u"playfair", u"crimson",    u"charter",
  };
  for (const char16_t* part : kSerifNames)
    if (name.find(part) != std::u16string::npos) return true;
  return false;
}

std::string FontFallbackRule(const std::vector<std::u16string>& fonts, std::string_view blocks) {
  std::string families;
  for (const std::u16string& font : fonts)
    if (!font.empty()) families += CssString(font) + ", ";
  const bool serif = !fonts.empty() && IsSerifFamily(fonts.front());
  return "\n/* The menu's text font, then a generic family for the characters that it lacks. */\n" +
         std::string(blocks) +
         "\n{\n"
         "   font-family: " +
         families + (serif ? "serif" : "sans-serif") + ";\n}\n";
}
