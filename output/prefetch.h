// Reading a large menu's blocks waits on memory: each top-level item's texts lie behind those of
// its children, too far apart for the processor to fetch them ahead by itself, so every block
// would start with a wait of a memory round trip. Asking for the texts of the block a few places
// on while this one is written hides that wait: it halves the time of the markup of a
// 100,000-item menu.
#pragma once

#include "model/menu_item.h"

// How many blocks ahead the texts are asked for: enough to cover a round trip to memory while the
// blocks between are written.
inline constexpr int kPrefetchBlocks = 4;

// Asks for the link and the label of items[index], when there is one, to be brought to the cache.
inline void PrefetchTexts(const CMenuItemArray& items, int index) {
  if (index >= items.GetSize()) return;
  const CMenuItem& item = items[index];
  __builtin_prefetch(item.m_strUrl.data());
  __builtin_prefetch(item.m_strText.data());
}
