/*
 * Checks the style sheet text that a menu object generates from its settings. A test builds an
 * object, changes a few fields or the menu items, and reads the result of GetCSS, so settings must
 * be in place before that call. One test compares the whole default sheet, which fixes the order
 * of the rules and every blank; the others look for single lines or short pieces, so they still
 * hold when unrelated rules change. Expected text is written with plain line feeds and goes
 * through Crlf, or is matched by HasLine as one complete line.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"
#include "model/helpers.h"
#include "tests/output/crlf.h"
#include "torrelux/text.h"

namespace {

// Only the width matters to the expected sheets. The container height comes from the items
// instead: seven default items of 50 pixels give 350px, and with blocks of 10 pixels the sheet
// says 70px although this rectangle is still 350 high.
void SetWidth(CCorvanoExtension& object, int width) {
  const RECT rect{0, 0, width, 350};
  object.Move(&rect);
}

// The default object, 200 pixels wide.
const char16_t kDefaultCss[] = uR"(#cv_$ID$
{
   perspective: 2000px;
   perspective-origin: center center;
   height: 350px !important;
}
.block
{
   width: 100%;
   height: 50px;
   margin: 0 0 0 0;
   position: relative;
   transition: 200ms all ease-out;
   transform-style: preserve-3d;
   color: #FFFFFF;
   font-family: "Arial";
   font-weight: normal;
   font-style: normal;
   font-size: 16px;
   text-align: center;
   line-height: 50px;
}
#block-1
{
   z-index: 1;
}
#block-2
{
   z-index: 2;
}
#block-3
{
   z-index: 3;
}
#block-4
{
   z-index: 4;
}
#block-5
{
   z-index: 3;
}
#block-6
{
   z-index: 2;
}
#block-7
{
   z-index: 1;
}
.block[data-transform='1']
{
   transform: rotateY(3deg) translateZ(0px) translateX(0px);
}
.block[data-transform='2']
{
   transform: rotateY(6deg) translateZ(0px) translateX(0px);
}
.block[data-transform='3']
{
   transform: rotateY(9deg) translateZ(0px) translateX(0px);
}
.block[data-transform='4']
{
   transform: rotateY(12deg) translateZ(0px) translateX(0px);
}
.block[data-transform='5']
{
   transform: rotateY(15deg) translateZ(0px) translateX(0px);
}
.block[data-transform='6']
{
   transform: rotateY(18deg) translateZ(0px) translateX(0px);
}
.block[data-transform='7']
{
   transform: rotateY(21deg) translateZ(0px) translateX(0px);
}
.side
{
   width: 100%;
   position: absolute;
   backface-visibility: hidden;
   box-sizing: border-box;
   padding: 0 17px 0 17px;
}
.front
{
   height: 50px;
   transform: rotateY(0deg) rotateX(0deg) rotateZ(0deg) translateZ(100px);
}
#cv_$ID$ a
{
   display: block;
   color: inherit;
   text-decoration: none;
}
#cv_$ID$ a:hover
{
   display: block;
   color: #C8C8C8;
}
.left
{
   height: 50px;
   transform: rotateY(-90deg) rotateX(0deg) rotateZ(0deg) translateZ(100px);
}
.right
{
   height: 50px;
   transform: rotateY(90deg) rotateX(0deg) rotateZ(0deg) translateZ(100px);
}
.back
{
   height: 50px;
   transform: rotateY(-180deg) rotateX(0deg) rotateZ(0deg) translateZ(100px);
}
.top
{
   height: 200px;
   transform: rotateY(0deg) rotateX(90deg) rotateZ(0deg) translateZ(100px);
}
.bottom
{
   height: 200px;
   transform: rotateY(0deg) rotateX(-90deg) rotateZ(0deg) translateZ(-50px);
}
#block-1 .side
{
   background: #138D75;
}
#block-1 .front
{
   background: #1ABC9C;
}
#block-2 .side
{
   background: #229955;
}
#block-2 .front
{
   background: #2ECC71;
}
#block-3 .side
{
   background: #2772A4;
}
#block-3 .front
{
   background: #3498DB;
}
#block-4 .side
{
   background: #744389;
}
#block-4 .front
{
   background: #9B59B6;
}
#block-5 .side
{
   background: #B5930B;
}
#block-5 .front
{
   background: #F1C40F;
}
#block-6 .side
{
   background: #AD5E19;
}
#block-6 .front
{
   background: #E67E22;
}
#block-7 .side
{
   background: #AD392D;
}
#block-7 .front
{
   background: #E74C3C;
}
#cv_$ID$ li i
{
   font-size: 16px;
   width: 18px;
}
)";

}  // namespace

TEST(StyleSheet, DefaultObjectWordForWord) {
  CCorvanoExtension object;
  SetWidth(object, 200);
  // The $ID$ marks are expected to come out of GetCSS unreplaced, so the comparison needs no
  // object id.
  EXPECT_EQ(object.GetCSS(), Crlf(kDefaultCss));
}

// The expected numbers follow from three inputs. Side faces are pushed out by half the width. The
// bottom face is pushed by the block height less half the width: 50 - 30 = 20 at width 60, and 50
// - 100 = -50 at width 200. Points become pixels at 4/3, so 12 gives 16, and the side padding is
// half of what the text leaves of the block: (50 - 16) / 2 = 17, (50 - 9) / 2 = 20 with the half
// dropped, (10 - 16) / 2 = -3.
TEST(StyleSheet, SizesOfTheFaces) {
  struct Case {
    int width, blockHeight, fontSize;
    std::u16string_view lines[3];
  } cases[] = {
      // Odd widths halve with the remainder dropped.
      {201, 50, 12, {u"   transform: rotateY(0deg) rotateX(90deg) rotateZ(0deg) translateZ(100px);",
                     u"   transform: rotateY(0deg) rotateX(-90deg) rotateZ(0deg) translateZ(-50px);",
                     u"   height: 201px;"}},
      // Narrower than two blocks: the bottom push keeps one valid signed length.
      {60, 50, 12, {u"   transform: rotateY(0deg) rotateX(-90deg) rotateZ(0deg) translateZ(20px);",
                    u"   transform: rotateY(-90deg) rotateX(0deg) rotateZ(0deg) translateZ(30px);",
                    u"   padding: 0 17px 0 17px;"}},
      {100, 50, 12, {u"   transform: rotateY(0deg) rotateX(-90deg) rotateZ(0deg) translateZ(-0px);",
                     u"   height: 100px;", u"   height: 50px;"}},
      // 7 points is "9.3" pixels; the padding takes its whole part.
      {200, 50, 7, {u"   font-size: 9.3px;", u"   padding: 0 20px 0 20px;", u"   line-height: 50px;"}},
      // A block lower than the text gives a negative padding.
      {200, 10, 12, {u"   padding: 0 -3px 0 -3px;", u"   height: 70px !important;", u"   height: 10px;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.blockHeight << " at " << c.fontSize << "pt");
    CCorvanoExtension object;
    SetWidth(object, c.width);
    object.m_nBlockHeight = c.blockHeight;
    object.m_nFontSize = c.fontSize;
    const std::u16string css = object.GetCSS();
    // A line must match from its indent to its CR LF, so "height: 50px;" is not satisfied by
    // "line-height: 50px;". The match does not tell which rule the line stands in.
    for (std::u16string_view line : c.lines) EXPECT_TRUE(HasLine(css, line)) << torrelux::Utf16ToUtf8(line);
  }
}

// Style 1 is italic, 2 bold and 3 both. The row with -1 shows that the number is not simply read
// as bits, since -1 has both set yet must give normal text. Alignments outside 0 to 2 fall back to
// left.
TEST(StyleSheet, FontStyleAlignmentAndPerspective) {
  struct Case {
    int fontStyle, alignment;
    std::u16string_view weight, style, align;
  } cases[] = {
      {0, 0, u"normal", u"normal", u"left"},   {1, 1, u"normal", u"italic", u"center"},
      {2, 2, u"bold", u"normal", u"right"},    {3, 3, u"bold", u"italic", u"left"},
      {-1, -1, u"normal", u"normal", u"left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.fontStyle << ", alignment " << c.alignment);
    CCorvanoExtension object;
    object.m_nFontStyle = c.fontStyle;
    object.m_nAlignment = c.alignment;
    const std::u16string css = object.GetCSS();
    EXPECT_TRUE(HasLine(css, u"   font-weight: " + std::u16string(c.weight) + u";"));
    EXPECT_TRUE(HasLine(css, u"   font-style: " + std::u16string(c.style) + u";"));
    EXPECT_TRUE(HasLine(css, u"   text-align: " + std::u16string(c.align) + u";"));
  }
  // A perspective is written as typed while it is one token; text that would close the rule
  // and add its own is left out, as a browser drops a declaration it cannot read.
  const std::pair<std::u16string_view, std::u16string_view> perspectives[] = {
      {u"50em", u"   perspective: 50empx;"},
      {u"1px;} body{background:url(http://x/)} .a{", u"   perspective: none;"},
      {u"2000\n}", u"   perspective: none;"},
  };
  // The unit is appended to accepted text whatever it ends in, hence "50empx"; the replacement
  // "none" carries no unit.
  for (const auto& [typed, line] : perspectives) {
    CCorvanoExtension object;
    object.m_strPerspective = typed;
    EXPECT_TRUE(HasLine(object.GetCSS(), std::u16string(line))) << torrelux::Utf16ToUtf8(typed);
  }
  // A font name is the inside of a CSS string, whatever it holds.
  CCorvanoExtension object;
  // The name holds two quotes and ends in a backslash. Each of the three must gain a backslash of
  // its own; a final backslash left single would escape the closing quote and let the string run
  // on into the rest of the sheet.
  object.m_strFont = u"A\"; } body { background: red } x{ font-family:\"B\\";
  EXPECT_TRUE(
      HasLine(object.GetCSS(), u"   font-family: \"A\\\"; } body { background: red } x{ font-family:\\\"B\\\\\";"));
}

// The table ends at 14. The numbers just outside it, 15 and -1, give empty text, and the
// transition line is still written, with nothing between "all " and the semicolon.
TEST(StyleSheet, EasingTable) {
  const std::pair<int, std::u16string_view> cases[] = {
      {0, u"linear"},
      {4, u"ease-in-out"},
      {5, u"cubic-bezier(0.680, -0.550, 0.265, 1.550)"},
      {12, u"cubic-bezier(0.44, 0.05, 0.55, 0.95)"},
      {13, u"cubic-bezier(1, 0.01, 0, 1)"},
      {14, u"cubic-bezier(1, 0.68, 0.16, 0.9)"},
      {15, u""},
      {-1, u""},
  };
  for (const auto& [easing, text] : cases) {
    SCOPED_TRACE(easing);
    CCorvanoExtension object;
    object.m_nEasing = easing;
    EXPECT_EQ(object.GetEasing(), text);
    EXPECT_TRUE(HasLine(object.GetCSS(), u"   transition: 200ms all " + std::u16string(text) + u";"));
  }
}

// Rules made per item must vanish with the items, while the shared rules for blocks and faces stay
// even for an empty menu.
TEST(StyleSheet, FewItems) {
  CCorvanoExtension empty;
  empty.m_MenuItems.RemoveAll();
  const std::u16string none = empty.GetCSS();
  EXPECT_TRUE(HasLine(none, u"   height: 0px !important;"));
  // This prefix covers both the stacking rules and the background rules of the blocks.
  EXPECT_EQ(none.find(u"#block-"), std::u16string::npos);
  EXPECT_EQ(none.find(u"data-transform"), std::u16string::npos);
  EXPECT_TRUE(HasLine(none, u".block"));
  EXPECT_TRUE(HasLine(none, u".bottom"));

  CCorvanoExtension one;
  one.m_MenuItems.SetSize(1);
  const std::u16string css = one.GetCSS();
  // The line break right after the id separates the stacking rule from "#block-1 .side" and
  // "#block-1 .front", which begin the same way.
  EXPECT_NE(css.find(Crlf(u"\n#block-1\n{\n   z-index: 1;\n}\n")), std::u16string::npos);
  EXPECT_NE(css.find(Crlf(u".block[data-transform='1']\n{\n   transform: rotateY(3deg) ")), std::u16string::npos);
  EXPECT_EQ(css.find(u"#block-2"), std::u16string::npos);
  EXPECT_EQ(css.find(u"data-transform='2'"), std::u16string::npos);
}

// The stacking order rises to the middle and falls again: item n of 6 gets the smaller of n and 7
// - n, so items 3 and 4 share the value 3. An odd count has a single peak, as the 4 in the default
// sheet of seven.
TEST(StyleSheet, SixItemsStackSymmetrically) {
  CCorvanoExtension object;
  object.m_MenuItems.SetSize(6);
  const std::u16string css = object.GetCSS();
  const int expected[] = {1, 2, 3, 3, 2, 1};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const std::u16string rule = Crlf(u"#block-" + IntToText(n) + u"\n{\n   z-index: " + IntToText(expected[n - 1]) + u";\n");
    EXPECT_NE(css.find(rule), std::u16string::npos);
  }
}

// The results are those of 32-bit wrapping. Seven blocks of 2147483647 make 15032385529, and
// taking off three times 4294967296 leaves 2147483641. The first block's angle is one times the
// increment, so it keeps the lowest int unchanged.
TEST(StyleSheet, ExtremeStoredValuesStillGiveText) {
  CCorvanoExtension object;
  object.m_nBlockHeight = INT32_MAX;
  object.m_nAngleIncrement = INT32_MIN;
  object.m_nFontSize = INT32_MIN;
  // The distance between these edges is 4294967295, more than an int can hold. No line is checked
  // for the width or the font size; the sheet must still be produced with them.
  const RECT rect{INT32_MIN, 0, INT32_MAX, 0};
  object.Move(&rect);
  const std::u16string css = object.GetCSS();
  EXPECT_TRUE(HasLine(css, u"   height: 2147483641px !important;"));
  EXPECT_TRUE(HasLine(css, u"   transform: rotateY(-2147483648deg) translateZ(0px) translateX(0px);"));
}
