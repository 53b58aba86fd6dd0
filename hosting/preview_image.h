// The preview command's image: the object drawn with cairo on a white page, as PNG bytes. It
// lives in the drawing part; the command reaches it through hosting/drawing_part.h.
#pragma once

#include <string>

#include "torrelux/extension.h"

// The PNG image of `object` drawn at `rect`, `pixelWidth` x `pixelHeight` device pixels at
// `dpi`; throws std::runtime_error with cairo's reason when it cannot be made.
std::string DrawPreviewPng(IExtensionObject& object, const RECT& rect, int pixelWidth, int pixelHeight, int dpi);
