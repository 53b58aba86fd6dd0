#include "editor/menu_clipboard_codec.h"

#include "model/menu_bar_item.h"
#include "torrelux/archive.h"

namespace {

// Reads and discards the child records of one record, level by level without recursion: the
// stack holds how many records are still to come at each open level, and it grows by one entry
// per record read, so neither the stack nor the time can outgrow the block.
void SkipChildRecords(CArchive& ar) {
  std::vector<uint64_t> pending{ar.ReadCount()};
  while (!pending.empty()) {
    if (pending.back() == 0) {
      pending.pop_back();
      continue;
    }
    --pending.back();
    if (pending.size() >= static_cast<size_t>(kMaxItemDepth)) throw CArchiveException(CArchiveException::badIndex);
    CMenuTexts ignored;
    ignored.SerializeTexts(ar);
    pending.push_back(ar.ReadCount());
  }
}

}  // namespace

std::vector<uint8_t> EncodeMenuClipboard(const CMenuItemArray& items) {
  CMenuBarItemArray records;
  for (const CMenuItem& item : items) {
    CMenuBarItem record;
    static_cast<CMenuTexts&>(record) = item;
    records.Add(record);
  }
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  records.Serialize(ar);
  return stream.Bytes();
}

std::optional<CMenuItemArray> DecodeMenuClipboard(std::span<const uint8_t> block) {
  if (block.size() > kMaxMenuClipboardBytes) return std::nullopt;
  CMemoryStream stream(std::vector<uint8_t>(block.begin(), block.end()));
  CArchive ar(stream, CArchive::load);
  try {
    // Records are added as they are read, so a count that the block cannot hold costs nothing
    // before the block runs out.
    const uint64_t count = ar.ReadCount();
    CMenuItemArray items;
    for (uint64_t i = 0; i < count; ++i) {
      CMenuItem item;
      item.SerializeTexts(ar);
      SkipChildRecords(ar);
      items.Add(item);
    }
    return items;
  } catch (const CArchiveException&) {
    return std::nullopt;
  }
}
