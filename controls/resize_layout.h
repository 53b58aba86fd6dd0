// The bookkeeping of a resizable dialog, without windows: which controls move or stretch when
// the dialog's client area changes size, recorded once and laid out from those records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "torrelux/types.h"

// Flags of a resize map entry, for a client area grown by dx, dy since resizing was set up.
enum : uint32_t {
  RESIZE_SIZE_X = 0x01,   // the right edge moves by dx
  RESIZE_SIZE_Y = 0x02,   // the bottom edge moves by dy
  RESIZE_MOVE_X = 0x04,   // left and right edges move by dx
  RESIZE_MOVE_Y = 0x08,   // top and bottom edges move by dy
  RESIZE_REPAINT = 0x10,  // the control is repainted (erased first) after each change
};

// One entry of a dialog's resize map: a control id and its flags. A map is an array ended by
// kResizeMapEnd.
struct ResizeMapEntry {
  int32_t id;
  uint32_t flags;
};
inline constexpr ResizeMapEntry kResizeMapEnd{-1, 0};
constexpr bool IsResizeMapEnd(const ResizeMapEntry& entry) {
  return entry.id == kResizeMapEnd.id && entry.flags == kResizeMapEnd.flags;
}

// One laid-out control: its id, flags, and its rectangle in client coordinates at set-up.
struct AfxResizeData {
  int32_t id;
  uint32_t flags;
  RECT rect;
};

// The rectangle of a control recorded at `recorded`, now at `present`, for a client area grown
// by (dx, dy): only the edges that the flags move change; the others stay where they are now.
RECT ResizedRect(const AfxResizeData& record, const RECT& present, int dx, int dy);

// Whether a control with these flags is moved at all on a size change.
constexpr bool MovesOnResize(uint32_t flags) {
  return (flags & (RESIZE_SIZE_X | RESIZE_SIZE_Y | RESIZE_MOVE_X | RESIZE_MOVE_Y | RESIZE_REPAINT)) != 0;
}

class CResizeLayout {
 public:
  // Forgets every record; the start size becomes (width, height) and the minimum track size
  // none.
  void Reset(int startWidth, int startHeight);
  void Record(int32_t id, uint32_t flags, const RECT& rect) { m_records.push_back({id, flags, rect}); }
  // The smallest window size allowed; (-1, -1) for none.
  void SetMinTrackSize(int width, int height) {
    m_minTrackWidth = width;
    m_minTrackHeight = height;
  }
  bool HasMinTrackSize() const { return m_minTrackWidth != -1 && m_minTrackHeight != -1; }
  int MinTrackWidth() const { return m_minTrackWidth; }
  int MinTrackHeight() const { return m_minTrackHeight; }
  int StartWidth() const { return m_startWidth; }
  int StartHeight() const { return m_startHeight; }
  const std::vector<AfxResizeData>& Records() const { return m_records; }

  // Size change of a client area cx x cy relative to the start size.
  int DeltaX(int cx) const { return cx - m_startWidth; }
  int DeltaY(int cy) const { return cy - m_startHeight; }

 private:
  std::vector<AfxResizeData> m_records;
  int m_startWidth = 0;
  int m_startHeight = 0;
  int m_minTrackWidth = -1;
  int m_minTrackHeight = -1;
};

// Appends a record for every entry of `map` (up to kResizeMapEnd) whose control exists, with the
// rectangle that `controlRect` gives for its id; entries of missing controls are skipped.
void RecordResizeMap(CResizeLayout& layout, const ResizeMapEntry* map,
                     const std::function<std::optional<RECT>(int32_t id)>& controlRect);
