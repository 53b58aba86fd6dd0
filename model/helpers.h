// Small stateless helpers of the settings' text forms, shared by the generators, the preview and
// the editor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "torrelux/types.h"

// "#RRGGBB", upper-case hexadecimal, red first.
std::u16string ColorToHtml(COLORREF color);
// ColorToHtml's seven characters, written at `out`.
void FormatColor(char16_t* out, COLORREF color);
// Per channel: b * (255 - weight) / 255 + a * weight / 255, each product truncated on its own.
COLORREF BlendColor(COLORREF a, COLORREF b, int weight);
// The CSS pixel size of a font size in points, as text ("16" for 12 points, "9.3" for 7).
std::u16string PointsToPixels(int points);
// Decimal text of a signed value.
std::u16string IntToText(int value);
// Rounds half away from zero.
int RoundToInt(double value);
// Field `index` (from 0) of `text` cut at every `separator`; empty when there are fewer fields.
std::u16string ExtractField(std::u16string_view text, int index, char16_t separator);
// The value of the decimal digits at the very start (with an optional sign); 0 when there are
// none, also when blanks come first. Beyond the int range it is the nearest int.
int LeadingInt(std::u16string_view text);
// LeadingInt after any blanks and tabs, as attribute values are read.
int LeadingIntAfterBlanks(std::u16string_view text);
// Appends `text` unless an entry equal to it (case-sensitive) is present.
void AddUnique(std::vector<std::u16string>& list, const std::u16string& text);
// Spaces and full stops become hyphen-minus.
std::u16string MakeClassName(std::u16string_view text);
