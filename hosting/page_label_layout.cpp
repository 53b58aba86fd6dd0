#include "hosting/page_label_layout.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "hosting/data_folder.h"
#include "hosting/icon_names.h"
#include "hosting/library_fonts.h"
#include "hosting/site_page.h"
#include "icons/icon_fonts.h"
#include "model/helpers.h"
#include "torrelux/text.h"

namespace {

// The faces that the browser takes for one another because they share their metrics.
constexpr std::string_view kMetricClasses[][3] = {
    {"arial", "arimo", "liberation sans"},
    {"times new roman", "tinos", "liberation serif"},
    {"courier new", "cousine", "liberation mono"},
    {"cambria", "caladea", ""},
    {"calibri", "carlito", ""},
};

bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool SameMetrics(std::string_view a, std::string_view b) {
  for (const auto& names : kMetricClasses) {
    const auto holds = [&](std::string_view name) {
      return std::any_of(std::begin(names), std::end(names),
                         [&](std::string_view n) { return !n.empty() && SameNoCase(n, name); });
    };
    if (holds(a) && holds(b)) return true;
  }
  return false;
}

struct CPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct CFontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The face fontconfig gives for `family` in the first place, as the browser asks for it; its
// family when it is that family, one with its metrics, or any face at all with `anyFace`.
std::optional<std::string> MatchFamily(const std::string& family, bool bold, bool italic, bool anyFace) {
  std::unique_ptr<FcPattern, CPatternDeleter> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_NORMAL);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcChar8* configured = nullptr;
  FcPatternGetString(pattern.get(), FC_FAMILY, 0, &configured);
  const std::string afterConfig = configured ? reinterpret_cast<const char*>(configured) : family;
  FcResult result;
  std::unique_ptr<FcFontSet, CFontSetDeleter> sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* face = sorted->fonts[i];
    FcBool outline = FcFalse;
    FcChar8* file = nullptr;
    if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch ||
        (FcPatternGetBool(face, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline))
      continue;
    // The first face with outlines decides: the browser takes it or goes on to the next family.
    FcChar8* name = nullptr;
    for (int id = 0; FcPatternGetString(face, FC_FAMILY, id, &name) == FcResultMatch; ++id) {
      const std::string found = reinterpret_cast<const char*>(name);
      if (anyFace || SameNoCase(found, afterConfig) || SameNoCase(found, family) || SameMetrics(family, found))
        return found;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

struct CFreeTypeLibrary {
  FT_Library library = nullptr;
  CFreeTypeLibrary() { FT_Init_FreeType(&library); }
  ~CFreeTypeLibrary() {
    if (library) FT_Done_FreeType(library);
  }
  CFreeTypeLibrary(const CFreeTypeLibrary&) = delete;
  CFreeTypeLibrary& operator=(const CFreeTypeLibrary&) = delete;
};

// The icon's glyph and the no-break space after it in the icon font, in ems; the space in
// `fallbackSpace` ems when the font has none. Nothing when the font cannot be read.
std::optional<double> IconEms(const CFreeTypeLibrary& freeType, const std::filesystem::path& file, char32_t code,
                              double fallbackSpace) {
  FT_Face opened = nullptr;
  if (!freeType.library || FT_New_Face(freeType.library, file.c_str(), 0, &opened) != 0) return std::nullopt;
  const std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> owner(opened, FT_Done_Face);
  FT_Face face = owner.get();
  // A face without units per em has no outlines to measure.
  if (face->units_per_EM == 0) return std::nullopt;
  const auto advance = [&](char32_t c) -> std::optional<double> {
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    return static_cast<double>(face->glyph->advance.x) / face->units_per_EM;
  };
  // A font without a no-break space shapes it with its space, as HarfBuzz does.
  double ems = advance(0xA0).or_else([&] { return advance(0x20); }).value_or(fallbackSpace);
  if (code != 0) ems += advance(code).value_or(0);
  return ems;
}

// Layout sizes are whole 64ths of a pixel; an element's width is rounded up to them.
double CeilToLayoutUnit(double pixels) { return std::ceil(pixels * 64 - 1e-9) / 64; }

}  // namespace

std::string CPageLabelLayout::BrowserFamily(const std::u16string& family, const std::string& generic, bool bold,
                                            bool italic) {
  if (std::optional<std::string> face = MatchFamily(torrelux::Utf16ToUtf8(family), bold, italic, false)) return *face;
  // The browser's own faces for the generic families.
  const std::string standIn = generic == "serif" ? "Times New Roman" : generic == "monospace" ? "Monospace" : "Arial";
  if (std::optional<std::string> face = MatchFamily(standIn, bold, italic, false)) return *face;
  return MatchFamily(generic, bold, italic, true).value_or(generic);
}

struct CPageLabelLayout::CState {
  CMenuSettings settings;
  std::filesystem::path library;
  std::filesystem::path data;
  double pixels = 0;
  int padding = 0;
  std::unique_ptr<PangoFontMap, decltype(&g_object_unref)> fontMap{pango_cairo_font_map_new(), g_object_unref};
  std::unique_ptr<PangoContext, decltype(&g_object_unref)> context{pango_font_map_create_context(fontMap.get()),
                                                                   g_object_unref};
  std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout{pango_layout_new(context.get()), g_object_unref};
  CFreeTypeLibrary freeType;
  std::optional<CIconFont> iconFont;
  std::optional<std::filesystem::path> iconFile;

  // The width of `text` in the label's font, in pixels, and whether a line may break inside it.
  std::pair<double, bool> Text(const std::u16string& text) {
    const std::string utf8 = torrelux::Utf16ToUtf8(text);
    pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const PangoLogAttr* attrs = nullptr;
    gint count = 0;
    attrs = pango_layout_get_log_attrs_readonly(layout.get(), &count);
    bool breaks = false;
    for (gint i = 1; i + 1 < count; ++i) breaks = breaks || attrs[i].is_line_break;
    return {pango_units_to_double(logical.width), breaks};
  }

  double IconWidth(const CMenuItem& item) {
    if (item.m_strIcon.empty()) return 0;
    // An inline SVG icon is a box of the text's size, and the line break after it in the markup
    // stands as a space before the label.
    if (settings.m_bInlineSVG) return pixels + Text(u" ").first;
    if (!iconFont) {
      iconFont.emplace(library.string(), settings.m_strIconFont);
      iconFile = IsFontAwesome(settings.m_strIconFont)
                     ? std::optional(std::filesystem::path(FontAwesomeFolder(data)) / "fontawesome-webfont.ttf")
                     : LibraryFontFile(library, settings.m_strIconFont);
    }
    char32_t code = 0;
    for (const CIconName& icon : iconFont->Icons())
      if (torrelux::EqualsNoCase(icon.name, item.m_strIcon)) code = icon.code;
    const double space = Text(u"\u00A0").first / pixels;
    const std::optional<double> ems = iconFile ? IconEms(freeType, *iconFile, code, space) : std::nullopt;
    return CeilToLayoutUnit(ems.value_or(space) * pixels);
  }
};

CPageLabelLayout::CPageLabelLayout(const CMenuSettings& settings, const std::filesystem::path& library,
                                   const std::filesystem::path& data)
    : m_state(std::make_unique<CState>()) {
  CState& s = *m_state;
  s.settings = settings;
  s.library = library;
  s.data = data;
  // The page's pixel size and the blocks' side padding, as the style sheet gives them; a
  // negative padding is no padding.
  const std::u16string pixels = PointsToPixels(settings.m_nFontSize);
  s.pixels = std::stod(torrelux::Utf16ToUtf8(pixels));
  s.padding = static_cast<int>(std::max<int64_t>(0, (int64_t{settings.m_nBlockHeight} - LeadingInt(pixels)) / 2));
  const bool bold = settings.m_nFontStyle == 2 || settings.m_nFontStyle == 3;
  const bool italic = settings.m_nFontStyle == 1 || settings.m_nFontStyle == 3;
  const std::string generic = IsSerifFamily(settings.m_strFont) ? "serif" : "sans-serif";
  const std::string family = BrowserFamily(settings.m_strFont, generic, bold, italic);
  // Unhinted advances at fractions of a pixel, as the browser lays text out.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(s.context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(s.context.get(), FALSE);
  pango_layout_context_changed(s.layout.get());
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family.c_str());
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(font, s.pixels * PANGO_SCALE);
  pango_layout_set_font_description(s.layout.get(), font);
  pango_font_description_free(font);
}

CPageLabelLayout::~CPageLabelLayout() = default;

std::optional<CPageLabelFit> CPageLabelLayout::Fit(const CMenuItem& item, int width) {
  if (torrelux::Trim(item.m_strText).empty()) return std::nullopt;
  CState& s = *m_state;
  const double icon = s.IconWidth(item);
  const auto [text, breaks] = s.Text(item.m_strText);
  const double line = icon + CeilToLayoutUnit(text);
  const double room = std::max(0, width - 2 * s.padding);
  // A line breaks after the icon, which stands as one box, or where the text lets it.
  return CPageLabelFit{line + 2 * s.padding, line > room && (icon > 0 || breaks)};
}
