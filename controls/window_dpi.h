// The resolution that the dialog controls scale their lengths by.
#pragma once

class wxWindow;

// The screen's pixels per inch in the toolkit's logical pixels, as fonts are scaled: 96 on a
// plain screen, 192 where text is drawn twice as large. Where the toolkit doubles every logical
// pixel itself (a window scale of 2), this stays 96 and only bitmaps need the finer pixels.
// `window` may be null (the default screen).
int WindowDpi(const wxWindow* window);
