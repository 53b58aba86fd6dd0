/*
 * Derives the help document's name from the module's own path and opens it.
 */
#include "core/help_file.h"

#include "framework/program.h"
#include "torrelux/text.h"

std::u16string HelpFileName(std::u16string_view moduleFile) {
  std::u16string name(moduleFile);
  // The order matters: with ".cvx" first, "menu.cvx64" would become "menu.pdf64".
  for (const char16_t* extension : {u".cvx64", u".cvx", u".ucvx"}) torrelux::Replace(name, extension, u".pdf");
  return name;
}

void OpenHelpFile() {
  const std::u16string module = torrelux::FileOfCode(reinterpret_cast<const void*>(&OpenHelpFile));
  if (module.empty()) return;
  torrelux::OpenWithDefaultApplication(torrelux::Utf16ToUtf8(HelpFileName(module)));
}
