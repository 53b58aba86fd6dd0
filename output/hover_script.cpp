// The document-ready script: every block gets its distance from the block under the pointer in
// data-transform, which the style sheet's turn rules read.
#include "core/corvano_extension.h"

std::u16string CCorvanoExtension::GetDocumentReadyScript() {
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
