/*
 * Supplies the script that marks each block with its distance from the hovered one, which selects
 * its turn rule in the style sheet.
 */
#include "output/generators.h"

// Hovering index 2 of four blocks gives 2, 1, 0, 1; distance 0 has no turn rule, so that block
// faces front.
std::u16string DocumentReadyScript() {
  return u"   function rotateBlock(index)\r\n"
         u"   {\r\n"
         u"      $('.block').each(function(e)\r\n"
         u"      {\r\n"
         u"         $(this).attr('data-transform', Math.abs($(this).index() - index));\r\n"
         u"      });\r\n"
         u"   }\r\n"
         u"   $('.block').hover(function(e)\r\n"
         u"   {\r\n"
         u"      rotateBlock($(this).index());\r\n"
         u"   });\r\n"
         u"   rotateBlock(0);\r\n";
}
