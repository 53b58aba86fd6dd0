// The bytes of a menu on the clipboard: the record count, then each record's five texts and its
// child records, recursively, in the archive's forms. A copy carries the top-level items without
// colours or children; a paste takes the top-level records and drops their children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/menu_item.h"

// Clipboard blocks larger than this are not read: a menu's block is a few kilobytes, and the
// decoded records take some thirty times the room of their bytes.
constexpr size_t kMaxMenuClipboardBytes = 1 << 20;

// The block for `items`: one record per top-level item with its five texts and no children.
std::vector<uint8_t> EncodeMenuClipboard(const CMenuItemArray& items);

// The top-level records of a block as menu items with the default colour and no children, or
// nothing when the block is larger than kMaxMenuClipboardBytes, ends inside a record, or nests
// records deeper than kMaxItemDepth. Bytes after the last record are ignored.
std::optional<CMenuItemArray> DecodeMenuClipboard(std::span<const uint8_t> block);
