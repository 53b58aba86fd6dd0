// The page that the host builds around one published menu object: the document around the
// object's texts, and the host's own files that the page loads. Plain text in, text out; the
// site writer reads and writes the files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosting/page_settings.h"
#include "hosting/submenu_markup.h"

// The host's own style sheet and script of the page, as the site holds them.
inline constexpr char kPageStyleSheet[] = "torrelux-page.css";
inline constexpr char kPageScript[] = "torrelux-page.js";

struct PageOptions {
  std::string language = "en";  // the html element's lang
  std::string title = "Torrelux menu";
  // Only the minimal page around the object's texts, for hosts that wrap the menu themselves:
  // no landmark and none of the host's own files.
  bool plain = false;
  std::string label = "Menu";         // the accessible name of the menu's landmark
  std::vector<std::u16string> fonts;  // the text fonts the object names (IncludeFonts)
  // Whether the children of the top-level items are shown as sub-menus (never on a plain page),
  // and the sub-menus made for the page (MakeSubmenus). Their style sheet and script come along
  // only when there are sub-menus to show.
  bool submenus = true;
  SubmenuPage submenuPage;
};

// Whether the page shows the children of the top-level items as sub-menus.
inline bool ShowsSubmenus(const PageOptions& options) { return options.submenus && !options.plain; }

// The page as a project keeps it (`kept`, empty texts for the defaults): its language, else "en";
// its title, else the file name of `projectPath` without extension, else "Torrelux menu"; its
// sub-menus or none.
PageOptions KeptPage(const PageSettings& kept, const std::string& projectPath);

// What the page holds around the object's texts, in page order.
struct PageFrame {
  std::string top;        // the doctype, the html element and the head up to the title
  std::string headEnd;    // after the object's style element
  std::string areaStart;  // the page area that holds the object's wrapper element
  std::string areaEnd;
  std::string bodyEnd;  // after the object's document-ready script
};

PageFrame MakePageFrame(const PageOptions& options);

// A file of the host's own that the page loads: the data folder's file `source`, followed by
// `tail`, is published as `target` in the site folder.
struct HostPageFile {
  const char* source;
  const char* target;
  std::string tail;
};

std::vector<HostPageFile> HostPageFiles(const PageOptions& options);

// The style rule that gives the menu's text fonts a generic family after them: serif after a
// serif face, sans-serif after any other; for the blocks that `blocks` selects.
std::string FontFallbackRule(const std::vector<std::u16string>& fonts,
                             std::string_view blocks = "nav.torrelux-menu .block");

// Whether a font family name is a serif face, as far as its name tells.
bool IsSerifFamily(std::u16string_view family);

// `text` for HTML text and attribute values: & < > " escaped, invalid UTF-8 as U+FFFD.
std::string EscapeHtml(std::string_view text);
