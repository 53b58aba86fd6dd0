// The host's view of an object's stored settings record: what `info` and `show` print and what
// editing commands change before loading the record back into the object.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/menu_item.h"
#include "torrelux/archive.h"
#include "torrelux/extension.h"

struct MenuRecord {
  int32_t version = 100;
  int32_t id = 0;
  CMenuItemArray items;
  std::u16string font;
  int32_t fontSize = 0;
  int32_t fontStyle = 0;
  int32_t alignment = 0;
  int32_t blockHeight = 0;
  std::u16string perspective;
  COLORREF text = 0;
  COLORREF textHover = 0;
  int32_t duration = 0;
  int32_t easing = 0;
  int32_t iconOffset = 0;
  int32_t angleIncrement = 0;
  std::vector<std::pair<std::u16string, std::u16string>> breakpoints;
  std::u16string iconFont;
  int32_t inlineSVG = 0;

  // Reads or writes the record as the archive's mode says.
  void Serialize(CArchive& ar);
};

// The object's current settings, through its own storing.
MenuRecord ReadRecord(IExtensionObject& object);
// Loads `record` into the object.
void WriteRecord(IExtensionObject& object, MenuRecord& record);
