// The help document that sits beside the module.
#pragma once

// Opens the help document of the module that holds this code (torrelux::HelpFileName) with the
// desktop's default application. Reports nothing.
void OpenHelpFile();
