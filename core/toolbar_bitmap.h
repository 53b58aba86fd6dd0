#pragma once

typedef struct _cairo_surface cairo_surface_t;

// A new 16 x 16 RGB image surface of the toolbar artwork, or null; the caller destroys it.
cairo_surface_t* CreateToolbarBitmap();
