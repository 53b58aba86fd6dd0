// The screen resolution the editor window draws the page at.
#pragma once

class wxWindow;

// Pixels per inch of the screen that `window` is on, as text is scaled there (the desktop's
// font resolution): 96 on a plain screen, 192 where text is drawn twice as large.
int ScreenDpi(const wxWindow* window);
