/*
 * Places controls from their recorded rectangles plus the total growth since set-up, so repeated
 * size changes do not add up.
 */
#include "controls/resize_layout.h"

RECT ResizedRect(const AfxResizeData& record, const RECT& present, int dx, int dy) {
  RECT rect = present;
  // For a record spanning 10 to 110 and dx 30, SIZE_X moves only the right edge, to 140; MOVE_X
  // gives 40 to 140, and wins when both are set.
  if (record.flags & (RESIZE_SIZE_X | RESIZE_MOVE_X)) {
    rect.right = record.rect.right + dx;
    if (record.flags & RESIZE_MOVE_X) rect.left = record.rect.left + dx;
  }
  if (record.flags & (RESIZE_SIZE_Y | RESIZE_MOVE_Y)) {
    rect.bottom = record.rect.bottom + dy;
    if (record.flags & RESIZE_MOVE_Y) rect.top = record.rect.top + dy;
  }
  return rect;
}

void CResizeLayout::Reset(int startWidth, int startHeight) {
  m_records.clear();
  m_startWidth = startWidth;
  m_startHeight = startHeight;
  m_minTrackWidth = -1;
  m_minTrackHeight = -1;
}

void RecordResizeMap(CResizeLayout& layout, const ResizeMapEntry* map,
                     const std::function<std::optional<RECT>(int32_t id)>& controlRect) {
  for (const ResizeMapEntry* entry = map; entry && !IsResizeMapEnd(*entry); ++entry)
    if (const std::optional<RECT> rect = controlRect(entry->id)) layout.Record(entry->id, entry->flags, *rect);
}
