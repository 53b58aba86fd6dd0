#include "editor/tree_icons.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <cstring>
#include <memory>

namespace {

// The root: three bars, as a menu is drawn.
void DrawRoot(wxGraphicsContext& gc, double side) {
  gc.SetBrush(wxBrush(wxColour(0x3C, 0x4A, 0x5C)));
  const double bar = side / 5;
  for (int i = 0; i < 3; ++i) gc.DrawRoundedRectangle(side * 0.1, bar * (0.5 + 1.6 * i), side * 0.8, bar, bar / 3);
}

// An entry: one block of the tower, its front face and the darker side and top.
void DrawItem(wxGraphicsContext& gc, double side) {
  const double front = side * 0.62;
  const double depth = side * 0.28;
  const double x = side * 0.06;
  const double y = depth + side * 0.04;
  wxGraphicsPath top = gc.CreatePath();
  top.MoveToPoint(x, y);
  top.AddLineToPoint(x + depth, y - depth);
  top.AddLineToPoint(x + depth + front, y - depth);
  top.AddLineToPoint(x + front, y);
  top.CloseSubpath();
  gc.SetBrush(wxBrush(wxColour(0x7F, 0xB2, 0xE8)));
  gc.FillPath(top);
  wxGraphicsPath right = gc.CreatePath();
  right.MoveToPoint(x + front, y);
  right.AddLineToPoint(x + front + depth, y - depth);
  right.AddLineToPoint(x + front + depth, y - depth + front);
  right.AddLineToPoint(x + front, y + front);
  right.CloseSubpath();
  gc.SetBrush(wxBrush(wxColour(0x1F, 0x5F, 0xA8)));
  gc.FillPath(right);
  gc.SetBrush(wxBrush(wxColour(0x2F, 0x80, 0xD8)));
  gc.DrawRectangle(x, y, front, front);
}

wxBitmap DrawTreeIcon(TreeIcon which, int pixels) {
  // Drawn into an image, whose alpha channel the graphics context keeps: transparent around
  // the shapes.
  wxImage image(pixels, pixels);
  image.InitAlpha();
  std::memset(image.GetAlpha(), 0, static_cast<size_t>(pixels) * pixels);
  {
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    gc->SetPen(*wxTRANSPARENT_PEN);
    if (which == TreeIcon::root) {
      DrawRoot(*gc, pixels);
    } else {
      DrawItem(*gc, pixels);
    }
  }
  return wxBitmap(image);
}

}  // namespace

wxBitmapBundle MakeTreeIcon(TreeIcon which, int pixels) {
  // The twice as fine drawing serves screens whose toolkit doubles every pixel.
  return wxBitmapBundle::FromBitmaps(DrawTreeIcon(which, pixels), DrawTreeIcon(which, 2 * pixels));
}
