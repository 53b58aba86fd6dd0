/*
 * Derives the help document's name purely from text, without looking at the disk.
 */
#include "framework/help_document.h"

#include "torrelux/text.h"

namespace torrelux {

std::u16string HelpFileName(std::u16string_view moduleFile) {
  std::u16string name(moduleFile);
  // ".cvx64" must precede ".cvx", or "a.cvx64" would become "a.pdf64".
  for (const char16_t* extension : {u".cvx64", u".cvx", u".ucvx"}) Replace(name, extension, u".pdf");
  return name;
}

}  // namespace torrelux
