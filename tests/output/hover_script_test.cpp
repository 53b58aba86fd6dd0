/*
 * Pins the document-ready script to one exact text: hovering a block gives each block its index
 * distance from it as data-transform, which the style sheet's rules pick up.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"
#include "tests/output/crlf.h"

TEST(HoverScript, FixedTextWhateverTheSettings) {
  const std::u16string expected = Crlf(
      u"   function rotateBlock(index)\n"
      u"   {\n"
      u"      $('.block').each(function(e)\n"
      u"      {\n"
      u"         $(this).attr('data-transform', Math.abs($(this).index() - index));\n"
      u"      });\n"
      u"   }\n"
      u"   $('.block').hover(function(e)\n"
      u"   {\n"
      u"      rotateBlock($(this).index());\n"
      u"   });\n"
      u"   rotateBlock(0);\n");
  CCorvanoExtension object;
  EXPECT_EQ(object.GetDocumentReadyScript(), expected);
  // None of these settings may change the script, not even an empty menu.
  object.m_MenuItems.RemoveAll();
  object.m_nAngleIncrement = 45;
  object.m_nEasing = 99;
  EXPECT_EQ(object.GetDocumentReadyScript(), expected);
}
