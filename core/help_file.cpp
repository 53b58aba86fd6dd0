/*
 * Locates the module by the address of its own function and opens the help file derived from that
 * path.
 */
#include "core/help_file.h"

#include "framework/help_document.h"
#include "framework/program.h"
#include "torrelux/text.h"

void OpenHelpFile() {
  const std::u16string module = torrelux::FileOfCode(reinterpret_cast<const void*>(&OpenHelpFile));
  if (module.empty()) return;
  torrelux::OpenWithDefaultApplication(torrelux::Utf16ToUtf8(torrelux::HelpFileName(module)));
}
