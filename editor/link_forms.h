// The stored forms of a menu item's link: telling a stored link's kind and parts apart, and
// composing a stored link from them.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class LinkKind { empty, external, page, email, file, smartLink };

// A stored link taken apart. `address` is, by kind: external, the whole link; page, the link
// before its first '#'; email, the text after the first ':'; file, the path after "file://"
// (empty when the link lacks "file://"); smart link, the name after "smartlink://" (the text
// after the first ':' when "//" is missing). `bookmark` is the text after a page link's
// first '#' and empty otherwise; `hasBookmark` tells "./a.html#" from "./a.html".
struct LinkParts {
  LinkKind kind = LinkKind::empty;
  std::u16string address{};
  std::u16string bookmark{};
  bool hasBookmark = false;
};

// A link without ':' that holds "./" is a page link; otherwise the text before the first ':',
// in any case, decides: "mailto", "file", "smartlink", and anything else (a link without ':'
// and without "./" included) is an external address. The empty string is empty.
LinkParts RecognizeLink(std::u16string_view link);
// The stored link of the parts: "mailto:", "file://" or "smartlink://" before the address, a
// page's bookmark after '#', an external address as it is.
std::u16string ComposeLink(const LinkParts& parts);

struct SmartLink {
  std::u16string_view link;
  std::u16string_view caption;
};
// The eight smart links in the order of the dialog's list.
std::span<const SmartLink> SmartLinks();
// The index in SmartLinks() of a stored link (the scheme in any case, the name exactly), or -1.
int SmartLinkIndex(std::u16string_view link);
