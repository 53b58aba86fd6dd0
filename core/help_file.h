// The help document that sits beside the module.
#pragma once

#include <string>
#include <string_view>

// The help document for a module file: every ".cvx64", then every ".cvx", then every ".ucvx"
// replaced by ".pdf".
std::u16string HelpFileName(std::u16string_view moduleFile);
// Opens the help document of the module that holds this code with the desktop's default
// application. Reports nothing.
void OpenHelpFile();
