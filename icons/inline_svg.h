// Inline SVG icons: an icon's glyph outline written as an SVG element with one path.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/init_gdiplus.h"
#include "icons/glyph_path.h"
#include "model/host_context.h"
#include "model/menu_settings.h"

// The working size of the icons for a text font size in points: ten times the CSS pixel size,
// so that path coordinates are tenths of a pixel (12 points give 160).
int IconWorkingSize(int fontSizePoints);

// An icon's element is five lines, each ended by CR LF: an "svg" element of the class
// `className` with a `size` by `size` view box, a group, and one path whose data are the glyph's
// outline in whole units, moved so that its smallest x and y are 0 and then centred in the square
// (unless it is at least `size` wide, when it stays at 0). The data are "M", "L" and "C" commands
// separated by a blank; a figure whose last line closes it ends with "Z ", and a start point after
// an open figure closes that figure first.

// The element with empty path data.
void AppendEmptyIconSVG(std::u16string& out, const std::u16string& className, int size);

// The element of the outline and bounds that BuildGlyphPath made: the points are moved as they
// are written. This writes the outlines that AppendDirectIconSVG leaves.
void AppendCentredIconSVG(std::u16string& out, const std::u16string& className, int size,
                          const CGlyphOutline& outline, const CPathBounds& bounds);

// The element of the outline that BuildGlyphPath makes of the glyph's outline, written straight
// from the glyph without the list of points. False, with nothing appended, for an outline that is
// left to the list: one with cubic segments or coordinates out of range, contours that do not fit
// together, or no points.
bool AppendDirectIconSVG(std::u16string& out, const std::u16string& className, int size, const FT_GlyphSlotRec& glyph);

// The font faces and glyph maps that the icons' elements read, kept for the span of one
// publishing call so that a menu of many icons reads each file once. Faces are opened with the
// outline engine of `engine`, started at the first face, which must keep running while the cache
// lives; they are opened and closed under the engine's face-list lock, so that calls on two
// threads, each with a cache of its own, can publish at once.
class CIconSVGCache {
 public:
  explicit CIconSVGCache(CInitGDIPlus& engine) : m_engine(engine) {}
  ~CIconSVGCache();
  CIconSVGCache(const CIconSVGCache&) = delete;
  CIconSVGCache& operator=(const CIconSVGCache&) = delete;

  // The first face of the font file at `path`, or null when it cannot be read (remembered too).
  FT_Face Face(const std::u16string& path);
  // Where the code points of a font's icons come from: a built-in table or the font's glyph map.
  enum class ENameTable { kFontAwesome, kMaterialIcons, kGlyphMap };
  static ENameTable NameTableOf(std::u16string_view displayName);
  // An icon font as its icons use it: its face (null when there is no readable font) and where
  // its code points come from.
  struct CIconFont {
    FT_Face face = nullptr;
    ENameTable names = ENameTable::kGlyphMap;
  };
  // The icon font `displayName`, its file found by `findFile` at the first request: the name is
  // looked at once per font, not once per icon. The font of the last request is answered inline,
  // without making a function object of `findFile`.
  template <class FindFile>
  const CIconFont& Font(const std::u16string& displayName, const FindFile& findFile) {
    if (m_lastFontName && SameText(*m_lastFontName, displayName)) return *m_lastFont;
    return FindFont(displayName, findFile);
  }
  // The code points of a library font's icons by exact name, the first map entry of a name
  // deciding; `buildMap` gives the font's glyph map at the first request for `displayName`.
  using CCodePoints = std::map<std::u16string, std::optional<char32_t>, std::less<>>;
  const CCodePoints& CodePoints(const std::u16string& displayName,
                                const std::function<std::vector<std::u16string>()>& buildMap);
  // IconWorkingSize of `fontSizePoints`, worked out again only when the size changes.
  int WorkingSize(int fontSizePoints);
  // Outline storage that the icons of one call reuse.
  CGlyphOutline& Outline() { return m_outline; }

 private:
  // Equality of two texts as one comparison of their bytes: the comparison of char16_t text goes
  // a character at a time.
  static bool SameText(const std::u16string& a, const std::u16string& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
  }
  const CIconFont& FindFont(const std::u16string& displayName, const std::function<std::u16string()>& findFile);

  CInitGDIPlus& m_engine;
  std::map<std::u16string, CFacePtr> m_faces;
  std::map<std::u16string, CIconFont> m_fonts;
  // The last font asked for: icons of one menu all come from one font.
  const std::u16string* m_lastFontName = nullptr;
  const CIconFont* m_lastFont = nullptr;
  std::map<std::u16string, CCodePoints> m_codePoints;
  CGlyphOutline m_outline;
  std::optional<std::pair<int, int>> m_workingSize;  // points, working size
};

// The code point of a glyph text (one character, or a surrogate pair); none for empty text.
std::optional<char32_t> FirstCodePoint(std::u16string_view glyph);

// Appends the element for the glyph of `codePoint` in `face`, the glyph drawn at an em size of
// `size` pixels and centred; its path data is empty when there is no code point, no face or no
// outline. `outline` is working storage.
void AppendIconSVGFromFace(std::u16string& out, FT_Face face, std::optional<char32_t> codePoint, int size,
                           const std::u16string& className, CGlyphOutline& outline);

// The element of an icon of the menu's icon font (five lines, CR LF each): one path, the glyph's
// outline at ten times the text font's pixel size, centred in a square view box of that size.
// The code point comes from the built-in tables for Font Awesome (none for a name outside it)
// and Material Icons, else from the first entry of exactly that name in the font's glyph map,
// else it is U+F100. The path data is empty when the font file, the glyph or its outline is
// missing.
void AppendMenuIconSVG(std::u16string& out, const CMenuSettings& settings, const CHostContext& host,
                       const std::u16string& iconName, const std::u16string& className, CIconSVGCache& cache);
// The code points of the menu's icon font's glyph map, read once per `cache`.
const CIconSVGCache::CCodePoints& IconFontCodePoints(const CMenuSettings& settings, const CHostContext& host,
                                                    CIconSVGCache& cache);
