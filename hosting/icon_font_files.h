// The icon fonts of a published page cut down to the glyphs its menu shows: one WOFF2 file per
// font in the site's icon-fonts/ folder, declared by one @font-face rule in the page, with only
// the icon rules the page needs.
#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "framework/safe_files.h"
#include "hosting/staged_files.h"
#include "model/menu_settings.h"

// The icon names of the menu's top-level items, each once, in menu order: the icons its page
// shows (child items are not published).
std::vector<std::u16string> PageIcons(const CMenuSettings& settings);

// Where the subset Font Awesome goes below the site folder.
inline constexpr char kFontAwesomeSubset[] = "icon-fonts/fontawesome-webfont.woff2";
// The data folder's files the subset Font Awesome is made from, below the data folder.
inline constexpr char kFontAwesomeStyleSheet[] = "font-awesome/css/font-awesome.min.css";
inline constexpr char kFontAwesomeFont[] = "font-awesome/fonts/fontawesome-webfont.ttf";

// Stages Font Awesome cut down to the glyphs of `icons` (as the markup's "fa fa-NAME" classes
// select them in the package's style sheet) as kFontAwesomeSubset in `site`, and returns the
// page's rules for it: its @font-face, the package's .fa rule and one rule per icon class.
// Throws std::runtime_error naming the file that failed, in the data folder or below
// `siteFolder`, the path of `site`.
std::string PublishFontAwesomeSubset(const std::filesystem::path& data, const std::vector<std::u16string>& icons,
                                     CStagedFiles& site, const std::filesystem::path& siteFolder);

// The code points that the page draws with the library font `iconFont` of `library`: those of
// the object's icon rules for `icons`, and the icon elements' own text.
std::set<char32_t> LibraryFontGlyphs(const std::filesystem::path& library, const std::u16string& iconFont,
                                     const std::vector<std::u16string>& icons);

// `url(...)` of a file below the site, with a version from its bytes, so that a browser that
// keeps an earlier subset of the same name fetches the new one.
std::string VersionedUrl(const std::string& path, std::span<const uint8_t> bytes);
