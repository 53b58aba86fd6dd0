// The two icons of the editor's trees: the root of a tree and one of its entries.
#pragma once

#include <wx/bmpbndl.h>

enum class TreeIcon { root, item };

// The icon drawn at `pixels` x `pixels`, and at twice that for screens of a window scale of 2.
wxBitmapBundle MakeTreeIcon(TreeIcon which, int pixels);
