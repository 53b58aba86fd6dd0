// The style sheet that makes the markup a tower of 3D blocks: the container's perspective, the
// block box and its transition, the stacking order, one turn rule per distance from the hovered
// block, the six faces, and the block colours.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "icons/glyph_code.h"
#include "icons/icon_css.h"
#include "model/helpers.h"
#include "output/generators.h"
#include "output/text_sink.h"

using namespace std::string_view_literals;

namespace {

constexpr std::u16string_view kEasings[] = {
    u"linear",
    u"ease",
    u"ease-in",
    u"ease-out",
    u"ease-in-out",
    u"cubic-bezier(0.680, -0.550, 0.265, 1.550)",
    u"cubic-bezier(0.3, 1.4, 0.5, 0.9)",
    u"cubic-bezier(0, 0, 0.2, 1)",
    u"cubic-bezier(0.17, 0.67, 0.05, 1.29)",
    u"cubic-bezier(0.2, 1, 0.3, 1)",
    u"cubic-bezier(0.22, 0.61, 0.36, 1)",
    u"cubic-bezier(0.4, 0, 0.2, 1)",
    u"cubic-bezier(0.44, 0.05, 0.55, 0.95)",
    u"cubic-bezier(1, 0.01, 0, 1)",
    u"cubic-bezier(1, 0.68, 0.16, 0.9)",
};

// 32-bit arithmetic that wraps instead of overflowing, so stored values of any size give text.
int Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
int Times(int a, int b) { return Wrap(int64_t{a} * b); }
int Minus(int a, int b) { return Wrap(int64_t{a} - b); }

// Whether the perspective as typed stays inside its declaration: letters, digits, '.', '+' and
// '-' make one token ("2000", "50em"), which a browser takes or drops. Any other character
// could end the declaration and add rules of its own; a dropped declaration leaves no
// perspective, so that is written for such a text instead.
bool IsOneToken(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'.' || c == u'+' ||
           c == u'-';
  });
}

struct Color {
  COLORREF value;
};

// Writes the style sheet line by line; every line ends with CR LF.
class CCssWriter {
 public:
  explicit CCssWriter(std::u16string& out) : m_sink(out) {}

  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    Text(pieces..., u"\r\n");
  }
  // Pieces that carry their own line ends.
  template <typename... Pieces>
  void Text(const Pieces&... pieces) {
    (Put(pieces), ...);
  }
  void Flush() { m_sink.Flush(); }

 private:
  template <size_t N>
  void Put(const char16_t (&text)[N]) {
    m_sink.Put(text);
  }
  void Put(std::u16string_view text) { m_sink.Put(text); }
  void Put(const std::u16string& text) { m_sink.Put(text); }
  void Put(int value) { m_sink.PutInt(value); }
  void Put(Color color) { m_sink.PutColor(color.value); }

  CTextSink m_sink;
};

std::u16string_view Alignment(int alignment) {
  if (alignment == 1) return u"center";
  if (alignment == 2) return u"right";
  return u"left";
}

}  // namespace

std::u16string EasingFunction(int easing) {
  if (easing < 0 || easing >= static_cast<int>(std::size(kEasings))) return {};
  return std::u16string(kEasings[easing]);
}

std::u16string MenuCSS(const CMenuSettings& settings, const CHostContext& host) {
  const int count = settings.m_MenuItems.GetSize();
  const int height = settings.m_nBlockHeight;
  const int width = Minus(host.m_rect.right, host.m_rect.left);
  const int half = width / 2;
  const std::u16string fontPixels = PointsToPixels(settings.m_nFontSize);

  // The fixed rules take about 2,000 characters and each block's four rules about 250.
  std::u16string css;
  css.reserve(2500 + static_cast<size_t>(count) * 300);
  CCssWriter w(css);

  w.Line(u"#cv_$ID$");
  w.Line(u"{");
  if (IsOneToken(settings.m_strPerspective)) {
    w.Line(u"   perspective: ", settings.m_strPerspective, u"px;");
  } else {
    w.Line(u"   perspective: none;");
  }
  w.Line(u"   perspective-origin: center center;");
  w.Line(u"   height: ", Times(count, height), u"px !important;");
  w.Line(u"}");

  w.Line(u".block");
  w.Line(u"{");
  w.Line(u"   width: 100%;");
  w.Line(u"   height: ", height, u"px;");
  w.Line(u"   margin: 0 0 0 0;");
  w.Line(u"   position: relative;");
  w.Line(u"   transition: ", settings.m_nDuration, u"ms all ", EasingFunction(settings.m_nEasing), u";");
  w.Line(u"   transform-style: preserve-3d;");
  w.Line(u"   color: ", Color{settings.m_clrText}, u";");
  w.Line(u"   font-family: \"", CssStringContent(settings.m_strFont), u"\";");
  w.Line(settings.m_nFontStyle >= 2 ? u"   font-weight: bold;"sv : u"   font-weight: normal;"sv);
  w.Line(settings.m_nFontStyle == 1 || settings.m_nFontStyle == 3 ? u"   font-style: italic;"sv : u"   font-style: normal;"sv);
  w.Line(u"   font-size: ", fontPixels, u"px;");
  w.Line(u"   text-align: ", Alignment(settings.m_nAlignment), u";");
  w.Line(u"   line-height: ", height, u"px;");
  w.Line(u"}");

  // The middle of the tower lies on top: z-index rises to the middle block and falls after it.
  const int middle = count / 2;
  // The rules repeated per block are written whole, line ends inside the pieces.
  for (int n = 1; n <= count; ++n)
    w.Text(u"#block-", n, u"\r\n{\r\n   z-index: ", n <= middle ? n : count - n + 1, u";\r\n}\r\n");

  for (int k = 1; k <= count; ++k)
    w.Text(u".block[data-transform='", k, u"']\r\n{\r\n   transform: rotateY(", Times(k, settings.m_nAngleIncrement),
           u"deg) translateZ(0px) translateX(0px);\r\n}\r\n");

  const int padding = Minus(height, LeadingInt(fontPixels)) / 2;
  w.Line(u".side");
  w.Line(u"{");
  w.Line(u"   width: 100%;");
  w.Line(u"   position: absolute;");
  w.Line(u"   backface-visibility: hidden;");
  w.Line(u"   box-sizing: border-box;");
  w.Line(u"   padding: 0 ", padding, u"px 0 ", padding, u"px;");
  w.Line(u"}");

  const auto face = [&](std::u16string_view selector, int faceHeight, std::u16string_view turn, int push) {
    w.Line(selector);
    w.Line(u"{");
    w.Line(u"   height: ", faceHeight, u"px;");
    w.Line(u"   transform: ", turn, u" translateZ(", push, u"px);");
    w.Line(u"}");
  };
  face(u".front", height, u"rotateY(0deg) rotateX(0deg) rotateZ(0deg)", half);

  w.Line(u"#cv_$ID$ a");
  w.Line(u"{");
  w.Line(u"   display: block;");
  w.Line(u"   color: inherit;");
  w.Line(u"   text-decoration: none;");
  w.Line(u"}");
  w.Line(u"#cv_$ID$ a:hover");
  w.Line(u"{");
  w.Line(u"   display: block;");
  w.Line(u"   color: ", Color{settings.m_clrTextHover}, u";");
  w.Line(u"}");

  face(u".left", height, u"rotateY(-90deg) rotateX(0deg) rotateZ(0deg)", half);
  face(u".right", height, u"rotateY(90deg) rotateX(0deg) rotateZ(0deg)", half);
  face(u".back", height, u"rotateY(-180deg) rotateX(0deg) rotateZ(0deg)", half);
  face(u".top", width, u"rotateY(0deg) rotateX(90deg) rotateZ(0deg)", half);
  // The bottom face is pushed by h - W/2; the sign is written so that the length stays valid.
  const int lift = Minus(half, height);
  w.Line(u".bottom");
  w.Line(u"{");
  w.Line(u"   height: ", width, u"px;");
  if (lift < 0)
    w.Line(u"   transform: rotateY(0deg) rotateX(-90deg) rotateZ(0deg) translateZ(", Minus(height, half), u"px);");
  else
    w.Line(u"   transform: rotateY(0deg) rotateX(-90deg) rotateZ(0deg) translateZ(-", lift, u"px);");
  w.Line(u"}");

  int number = 0;
  for (const CMenuItem& item : settings.m_MenuItems) {
    ++number;
    w.Text(u"#block-", number, u" .side\r\n{\r\n   background: ", Color{BlendColor(item.m_clrBlock, 0x000000, 192)},
           u";\r\n}\r\n#block-", number, u" .front\r\n{\r\n   background: ", Color{item.m_clrBlock}, u";\r\n}\r\n");
  }

  w.Flush();
  // The icon rules end the style sheet: the distinct icons of the blocks, in menu order.
  std::vector<std::u16string> icons;
  std::unordered_set<std::u16string_view> seen;  // so that many distinct icons cost no search each
  for (const CMenuItem& item : settings.m_MenuItems)
    if (!item.m_strIcon.empty() && seen.insert(item.m_strIcon).second) icons.push_back(item.m_strIcon);
  css += IconCSS(settings, host, icons, settings.m_nFontSize, 0);
  return css;
}
