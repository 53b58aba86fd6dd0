// The label metrics against the module's own drawing: each label is drawn alone as a one-item
// menu, black on white, and its width read from the pixels of one left-aligned and two centred
// drawings. Both must give every label the same width, at the menu's wrapping edge above all.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "hosting/menu_record.h"
#include "preview/label_metrics.h"
#include "torrelux/text.h"

namespace {

// Draws `item` alone in a one-item menu, black on white, and gives the rightmost column with
// ink in the rows around the text line.
std::optional<int> RightmostInkAlone(IExtensionObject& object, CMenuSettings record, const CMenuItem& item,
                                     int alignment, int width) {
  record.m_MenuItems.RemoveAll();
  CMenuItem drawn;
  drawn.m_strText = item.m_strText;
  drawn.m_strIcon = item.m_strIcon;
  drawn.m_clrBlock = 0xFFFFFF;
  record.m_MenuItems.Add(drawn);
  record.m_clrText = 0x000000;
  record.m_nAlignment = alignment;
  WriteRecord(object, record);
  const int height = record.m_nBlockHeight;
  const int64_t textRows = std::clamp<int64_t>(int64_t{record.m_nFontSize} * 8 / 3 + 8, 8, 1024);
  const int rows = static_cast<int>(std::min<int64_t>(height, textRows));
  const int top = -(height - rows) / 2;
  const RECT rect{0, top, width, top + height};
  object.Move(&rect);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, rows);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  object.Draw(cr, &rect);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::optional<int> rightmost;
  for (int y = 0; y < rows; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = width - 1; x > rightmost.value_or(-1); --x)
      if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
        rightmost = x;
        break;
      }
  }
  cairo_surface_destroy(surface);
  return rightmost;
}

// The widest drawing the pixels are read from.
constexpr int kWidestDrawing = 16384;

// The label's width from one left-aligned and two centred drawings of it alone, widened until
// the label ends in the first half of the drawing.
std::optional<int> WidthAlone(IExtensionObject& object, const CMenuSettings& record, const CMenuItem& item) {
  if (torrelux::Trim(item.m_strText).empty() || record.m_nBlockHeight <= 0) return std::nullopt;
  int width = 512;
  std::optional<int> left = RightmostInkAlone(object, record, item, 0, width);
  while (left && *left >= width / 2 && width < kWidestDrawing)
    left = RightmostInkAlone(object, record, item, 0, width *= 2);
  if (!left) return std::nullopt;
  if (*left >= width / 2) return width;
  const std::optional<int> centred = RightmostInkAlone(object, record, item, 1, width);
  const std::optional<int> centredWider = RightmostInkAlone(object, record, item, 1, width + 1);
  if (!centred || !centredWider) return std::nullopt;
  return width - (*centred - *left) - (*centredWider - *left) - (item.m_strIcon.empty() ? record.m_nIconOffset : 0);
}

CMenuItem Item(const std::u16string& text, const std::u16string& icon = u"") {
  CMenuItem item;
  item.m_strText = text;
  item.m_strIcon = icon;
  return item;
}

TEST(LabelMetrics, GiveTheWidthsOfEachLabelDrawnAlone) {
  const ExtensionModule module(TORRELUX_MODULE_PATH);
  const std::u16string longLabel(300, u'W');
  // Labels of every kind, some twice, with and without icons (one the font lacks), mixed.
  std::vector<CMenuItem> labels = {
      Item(u"Home"),
      Item(u"Home", u"home"),
      Item(u"Wedding cakes and celebration tortes", u"birthday-cake"),
      Item(u"Home"),
      Item(u"   "),
      Item(u""),
      Item(u"I"),
      Item(u"Caf\u00E9 cr\u00E8me \u00FCber \u0141\u00F3d\u017A", u"star"),
      Item(u"\u65E5\u672C\u8A9E\u306E\u30E1\u30CB\u30E5\u30FC"),
      Item(u"\u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD"),
      Item(u"\U0001F370 Cakes", u"hom"),
      // No text ink: the icon is the label's only ink, and a wider icon beside it must not count.
      Item(u"\u00A0", u"home"),
      Item(u"\u00A0", u"arrows-h"),
      Item(u"\u00A0", u"i-cursor"),
      Item(u" Prices ", u"user"),
      Item(longLabel),
      Item(longLabel + longLabel, u"gears"),
      Item(u"Tortes", u"star"),
      Item(u"fff", u"home"),
  };
  // Labels at the default menu's wrapping edge (200 pixels at 12 points): every prefix of a
  // sentence from about 150 to 250 pixels wide, with and without an icon.
  const std::u16string sentence = u"Wedding cakes, celebration tortes and caf\u00E9 pastries";
  for (size_t length = 20; length <= sentence.size(); ++length) {
    labels.push_back(Item(sentence.substr(0, length)));
    labels.push_back(Item(sentence.substr(0, length), u"home"));
  }
  const struct {
    const char16_t* font;
    int points, style, blockHeight, alignment, iconOffset;
  } settings[] = {
      {u"Arial", 12, 0, 50, 0, 7},
      {u"Arial", 14, 2, 40, 1, 3},
      {u"DejaVu Serif", 20, 1, 30, 2, 0},  // text higher than the block
      {u"Liberation Mono", 9, 3, 20, 0, 12},
      {u"DejaVu Sans", 8, 0, 4, 1, 5},  // bands much lower than the text and its icon box
      {u"DejaVu Sans", 10, 0, 6, 0, 2},
      {u"Arial", 16, 0, 300, 0, 7},        // only the rows around the text line are read
      {u"DejaVu Serif", 16, 3, 60, 2, 4},  // italic ink past the text's end, a block above the text line
      {u"NoSuchFont", 12, 0, 0, 0, 7},     // no block height: nothing is drawn
  };
  for (const auto& s : settings) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(s.font) + " " + std::to_string(s.points) + "pt, block " +
                 std::to_string(s.blockHeight));
    auto object = module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    record.m_strFont = s.font;
    record.m_nFontSize = s.points;
    record.m_nFontStyle = s.style;
    record.m_nBlockHeight = s.blockHeight;
    record.m_nAlignment = s.alignment;
    record.m_nIconOffset = s.iconOffset;
    CLabelMetrics metrics(record);
    auto alone = module.CreateObject();
    for (const CMenuItem& label : labels) {
      SCOPED_TRACE(torrelux::Utf16ToUtf8(label.m_strText.substr(0, 40)) + " / " +
                   torrelux::Utf16ToUtf8(label.m_strIcon));
      const std::optional<int> width = metrics.Width(label.m_strText, !label.m_strIcon.empty());
      const std::optional<int> drawn = WidthAlone(*alone, record, label);
      if (drawn == kWidestDrawing) {
        // The drawings stop there: the label reached past the middle of the widest one.
        EXPECT_GT(width, kWidestDrawing / 2);
      } else if (!drawn) {
        // Nothing of the text is drawn where the pixels are read (bands far lower than the
        // text): no width that could reach past a menu's.
        EXPECT_TRUE(!width || *width <= 0) << *width;
      } else {
        EXPECT_EQ(width, drawn);
      }
    }
  }
}

}  // namespace
