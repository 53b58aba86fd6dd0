// The help document that sits beside the module, and opening a document with the desktop's
// default application.
#pragma once

#include <string>
#include <string_view>

// The help document for a module file: every ".cvx64", then every ".cvx", then every ".ucvx"
// replaced by ".pdf".
std::u16string HelpFileName(std::u16string_view moduleFile);
// Starts the desktop's opener (xdg-open, found through PATH) on `file` and returns without
// waiting for it. The file name is passed as one argument, never through a shell; the opener's
// output is discarded. Returns whether the opener was started.
bool OpenWithDefaultApplication(const std::string& file);
// Opens the help document of the module that holds this code. Reports nothing.
void OpenHelpFile();
