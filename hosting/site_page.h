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
  std::string styleEnd;   // the host's rules after the object's, in the same style element
  std::string headEnd;    // after the object's style element
  std::string areaStart;  // the page area that holds the object's wrapper element
  std::string areaEnd;
  std::string bodyEnd;    // after the object's document-ready script
  bool deferred = false;  // the page loads its scripts deferred
};

PageFrame MakePageFrame(const PageOptions& options);

// A text of the host's own that the page loads: the data folder's files `sources`, one after
// the other, followed by `tail`, published as the file `target` in the site folder, or, when
// `target` is null, as rules of the page's style element (PageFrame::styleEnd).
struct HostPageFile {
  std::vector<std::string> sources;
  const char* target;
  std::string tail;
  bool bundlesScripts = false;  // the scripts the object names go at its front
};

// The host's script file, which the page loads deferred, and its style rules, which the page
// holds itself: with the menu's fonts, so the page makes no request for them. Scripts that the
// object names (its resources) go at the front of the script file, so that one request brings
// them all and they run in order before the document-ready script.
std::vector<HostPageFile> HostPageFiles(const PageOptions& options);

// The rules that put every block of the menu `id` in its resting turn while no script has given
// it its distance: block n (from 1) turned by (n - 1) × `angle` degrees, as the hover script's
// start leaves it, so the first paint shows the tower and not a flat list.
std::string RestingPlaceRules(std::string_view id, int blocks, int angle);

// The style rule that gives the menu's text fonts a generic family after them: serif after a
// serif face, sans-serif after any other; for the blocks that `blocks` selects.
std::string FontFallbackRule(const std::vector<std::u16string>& fonts,
                             std::string_view blocks = "nav.torrelux-menu .block");

// Whether a font family name is a serif face, as far as its name tells.
bool IsSerifFamily(std::u16string_view family);

// `text` for HTML text and attribute values: & < > " escaped, invalid UTF-8 as U+FFFD.
std::string EscapeHtml(std::string_view text);
