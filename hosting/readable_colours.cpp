#include "hosting/readable_colours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hosting/contrast.h"
#include "hosting/format.h"
#include "hosting/submenu_markup.h"

namespace {

struct Hsl {
  double h, s, l;  // h in degrees, s and l from 0 to 1
};

Hsl ToHsl(COLORREF colour) {
  const double r = GetRValue(colour) / 255.0, g = GetGValue(colour) / 255.0, b = GetBValue(colour) / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  const double l = (high + low) / 2;
  const double range = high - low;
  if (range == 0) return {0, 0, l};
  const double s = range / (1 - std::abs(2 * l - 1));
  double h = high == r ? std::fmod((g - b) / range, 6.0) : high == g ? (b - r) / range + 2 : (r - g) / range + 4;
  h *= 60;
  if (h < 0) h += 360;
  return {h, s, l};
}

COLORREF FromHsl(const Hsl& c) {
  const double chroma = (1 - std::abs(2 * c.l - 1)) * c.s;
  const double x = chroma * (1 - std::abs(std::fmod(c.h / 60, 2.0) - 1));
  const double m = c.l - chroma / 2;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(c.h / 60) % 6) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  const auto channel = [m](double v) { return static_cast<unsigned>(std::lround(std::clamp(v + m, 0.0, 1.0) * 255)); };
  return RGB(channel(r), channel(g), channel(b));
}

bool ReadsOn(COLORREF colour, const std::vector<COLORREF>& others, double required) {
  return std::all_of(others.begin(), others.end(), [&](COLORREF other) { return ContrastRatio(colour, other) >= required; });
}

std::string Ratio(double ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", std::floor(ratio * 100) / 100);
  return text;
}

}  // namespace

const CReadablePalette& ReadablePalette() {
  static const CReadablePalette palette{
      RGB(0xFF, 0xFF, 0xFF),
      RGB(0xE6, 0xE6, 0xE6),
      {RGB(0x10, 0x74, 0x61), RGB(0x1B, 0x76, 0x42), RGB(0x1D, 0x6C, 0xA2), RGB(0x8E, 0x4B, 0xAA), RGB(0x7D, 0x65, 0x07),
       RGB(0x9E, 0x54, 0x12), RGB(0xC6, 0x29, 0x18)}};
  return palette;
}

void ApplyReadablePalette(CMenuSettings& settings) {
  const CReadablePalette& palette = ReadablePalette();
  settings.m_clrText = palette.text;
  settings.m_clrTextHover = palette.hover;
  for (int i = 0; i < settings.m_MenuItems.GetSize(); ++i)
    settings.m_MenuItems[i].m_clrBlock = palette.blocks[static_cast<size_t>(i) % palette.blocks.size()];
}

double HueOf(COLORREF colour) { return ToHsl(colour).h; }

std::optional<COLORREF> NearestReadable(COLORREF colour, const std::vector<COLORREF>& others, double required) {
  if (ReadsOn(colour, others, required)) return colour;
  const Hsl hsl = ToHsl(colour);
  // Steps of a thousandth of the lightness, outwards both ways: the first that reads is nearest.
  for (int step = 1; step <= 1000; ++step)
    for (const double l : {hsl.l - step / 1000.0, hsl.l + step / 1000.0}) {
      if (l < 0 || l > 1) continue;
      const COLORREF moved = FromHsl({hsl.h, hsl.s, l});
      if (ReadsOn(moved, others, required)) return moved;
    }
  return std::nullopt;
}

namespace {

// Calls `visit` with the path text and the item of every item whose block the page shows: the
// top level, and with sub-menus the labelled items down to the levels they show.
template <typename Visit>
void ForEachShownBlock(CMenuItemArray& items, const std::string& parent, int level, bool submenus, Visit&& visit) {
  for (int i = 0; i < items.GetSize(); ++i) {
    CMenuItem& item = items[i];
    const std::string path = parent.empty() ? std::to_string(i + 1) : parent + "." + std::to_string(i + 1);
    if (level > 1 && !IsLabelled(item)) continue;
    visit(path, item);
    if (submenus && level < kShownLevels) ForEachShownBlock(item.m_Children, path, level + 1, submenus, visit);
  }
}

}  // namespace

std::vector<CColourChange> FixContrast(CMenuSettings& settings, bool submenus) {
  std::vector<CColourChange> changes;
  const double required = RequiredContrast(settings.m_nFontSize, settings.m_nFontStyle);
  const auto ratios = [&](COLORREF block) {
    return "text " + Ratio(ContrastRatio(settings.m_clrText, block)) + ":1, hover " +
           Ratio(ContrastRatio(settings.m_clrTextHover, block)) + ":1";
  };
  // Blocks first: each to the nearest colour of its hue that carries both the text and the hover
  // colour, else the text colour alone.
  std::vector<COLORREF*> blocks;
  ForEachShownBlock(settings.m_MenuItems, "", 1, submenus, [&](const std::string& path, CMenuItem& item) {
    blocks.push_back(&item.m_clrBlock);
    COLORREF& block = item.m_clrBlock;
    std::optional<COLORREF> moved = NearestReadable(block, {settings.m_clrText, settings.m_clrTextHover}, required);
    if (!moved) moved = NearestReadable(block, {settings.m_clrText}, required);
    if (!moved || *moved == block) return;
    changes.push_back({path, "block colour " + WebColor(block) + " is now " + WebColor(*moved) + ", of the same hue (" +
                                 ratios(*moved) + ")"});
    block = *moved;
  });
  // Then the hover colour, where a block could not carry it, to the nearest of its hue that reads
  // on every block.
  std::vector<COLORREF> colours;
  for (const COLORREF* block : blocks) colours.push_back(*block);
  if (!ReadsOn(settings.m_clrTextHover, colours, required)) {
    if (const std::optional<COLORREF> hover = NearestReadable(settings.m_clrTextHover, colours, required)) {
      changes.push_back({"", "hover colour " + WebColor(settings.m_clrTextHover) + " is now " + WebColor(*hover) +
                                 ", of the same hue, which reads on every block"});
      settings.m_clrTextHover = *hover;
    }
  }
  return changes;
}
