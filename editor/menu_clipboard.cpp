#include "editor/menu_clipboard.h"

#include "editor/menu_clipboard_codec.h"
#include "controls/clipboard.h"

namespace {

// The module registered the name when it was loaded; the toolkit's format for it is made when
// the library that holds the editor is loaded, and kept for its life.
const torrelux::ClipboardFormat s_menuFormat = torrelux::PrepareClipboardFormat(kMenuClipboardFormat);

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
