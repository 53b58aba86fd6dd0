#include "editor/menu_clipboard.h"

#include "editor/menu_clipboard_codec.h"
#include "framework/clipboard.h"

namespace {

// Registered when the library that holds the editor is loaded, and kept for its life.
const torrelux::ClipboardFormat s_menuFormat = torrelux::RegisterClipboardFormat("CRV_MENU_DATA");

}  // namespace

bool CopyMenuToClipboard(const CMenuItemArray& items) {
  return torrelux::SetClipboardBytes(s_menuFormat, EncodeMenuClipboard(items));
}

bool ClipboardOffersMenu() { return torrelux::ClipboardOffers(s_menuFormat); }

std::optional<CMenuItemArray> MenuFromClipboard() {
  const auto block = torrelux::ClipboardBytes(s_menuFormat, kMaxMenuClipboardBytes);
  if (!block) return std::nullopt;
  return DecodeMenuClipboard(*block);
}
