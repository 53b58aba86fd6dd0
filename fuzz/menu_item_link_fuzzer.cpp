// The menu item dialog's link handling: a site structure and a stored link, both from the
// input, open in some state and survive every step of the dialog; a link of any form keeps
// its text until a step changes it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/link_forms.h"
#include "editor/menu_item_state.h"
#include "editor/page_picker_state.h"
#include "parsers/xml_document.h"
#include "torrelux/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The site structure, a zero byte, then the link.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t split = bytes.find('\0');
  CXmlDocument site;
  site.Parse(torrelux::Utf8ToUtf16(bytes.substr(0, split)));
  CMenuItem item;
  item.m_strText = u"x";
  item.m_strUrl = split == std::string_view::npos ? std::u16string() : torrelux::Utf8ToUtf16(bytes.substr(split + 1));

  const LinkParts parts = RecognizeLink(item.m_strUrl);
  (void)ComposeLink(parts);

  CMenuItemDialogState state(item, &site.m_root);
  state.Open();
  if (!item.m_strUrl.empty() && state.m_strUrl != item.m_strUrl) std::abort();
  for (int i = 0; i < static_cast<int>(state.m_bookmarks.size()) + 1; ++i) state.ChangeBookmark(i);
  CPagePickerState picker(site.m_root, state.m_strPageName, nullptr);
  for (size_t node = 0; node < picker.Tree().nodes.size(); ++node) {
    picker.Selected(static_cast<int>(node));
    if (const CXmlElement* page = picker.Accept(static_cast<int>(node))) state.PagePicked(page);
  }
  for (int type = -1; type <= 4; ++type) state.ChangeLinkType(static_cast<LinkType>(type));
  state.ChangeSmartLink(static_cast<int>(size % 9));
  (void)state.Accept();
  return 0;
}
