// The published markup with icons as inline SVG.
#include <gtest/gtest.h>

#include "core/corvano_extension.h"
#include "svg_test_fonts.h"
#include "torrelux/text.h"

TEST(InlineSvgMarkup, TheIconsStandInTheFrontFaces) {
  CCorvanoExtension object;
  object.m_strFontAwesomeFolder = kFontAwesomeFolder;
  object.m_bInlineSVG = 1;
  CMenuItem plain;
  plain.m_strText = u"Plain";
  object.m_MenuItems.Add(plain);
  const std::u16string html = object.GetHtml(u"");

  // Icons must not also appear as font elements.
  EXPECT_EQ(html.find(u"<i "), std::u16string::npos);
  size_t icons = 0;
  for (const CMenuItem& item : object.m_MenuItems) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(item.m_strText));
    // The class keeps its "$ID$" placeholder, because the element is searched for verbatim in the
    // page. An item without an icon expects its label right after the opening span.
    const std::u16string svg = item.m_strIcon.empty() ? u"" : object.GetIconSVG(item.m_strIcon, u"$ID$-icon");
    EXPECT_EQ(svg.find(u"d=\"\""), std::u16string::npos);
    const std::u16string front = u"<span>" + svg + u"<span class=\"label\">" + item.m_strText + u"</span>";
    EXPECT_NE(html.find(front), std::u16string::npos);
    icons += !svg.empty();
  }
  // Keeps the loop from passing with no icons compared.
  EXPECT_EQ(icons, 7u);
  size_t svgs = 0;
  // An equal total shows that no svg element stands outside the expected places.
  for (size_t at = html.find(u"<svg "); at != std::u16string::npos; at = html.find(u"<svg ", at + 1)) ++svgs;
  EXPECT_EQ(svgs, icons);
}
