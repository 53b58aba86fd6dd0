// Paste: any block either gives a menu or nothing; a menu it gives copies to a block that pastes
// back to the same menu.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "editor/menu_clipboard_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto items = DecodeMenuClipboard(std::span(data, size));
  if (!items) return 0;
  const auto again = DecodeMenuClipboard(EncodeMenuClipboard(*items));
  if (!again || again->GetSize() != items->GetSize()) std::abort();
  for (int i = 0; i < items->GetSize(); ++i) {
    const CMenuItem& a = (*items)[i];
    const CMenuItem& b = (*again)[i];
    if (a.m_strText != b.m_strText || a.m_strUrl != b.m_strUrl || a.m_strTarget != b.m_strTarget ||
        a.m_strIcon != b.m_strIcon || a.m_strTextCopy != b.m_strTextCopy || a.m_clrBlock != b.m_clrBlock ||
        !a.m_Children.IsEmpty())
      std::abort();
  }
  return 0;
}
