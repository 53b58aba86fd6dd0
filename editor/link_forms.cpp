/*
 * Converts between a stored link string and its kind, address and bookmark. RecognizeLink takes a
 * link apart and ComposeLink joins the parts again, writing the scheme in lower case.
 * SmartLinkIndex builds on RecognizeLink and then matches the address against a fixed table.
 */
#include "editor/link_forms.h"

#include <array>

#include "torrelux/text.h"

namespace {

constexpr std::u16string_view kMailto = u"mailto:";
constexpr std::u16string_view kFile = u"file://";
constexpr std::u16string_view kSmartLink = u"smartlink://";

// SmartLinkIndex returns positions in this table, so reordering rows changes what an index means.
// The first row is also the default that CMenuItemDialogState::ChangeLinkType falls back on.
constexpr std::array<SmartLink, 8> kSmartLinks{{
    {u"smartlink://parent", u"Parent Page"},
    {u"smartlink://child", u"Child Page"},
    {u"smartlink://next", u"Next Page"},
    {u"smartlink://previous", u"Previous Page "},
    {u"smartlink://back", u"Back"},
    {u"smartlink://close", u"Close the current browser window"},
    {u"smartlink://print", u"Print the current page"},
    {u"smartlink://reload", u"Reload Page"},
}};

// The text after `prefix` when the link starts with it in any case, else the text after the
// first ':'.
std::u16string AfterScheme(std::u16string_view link, std::u16string_view prefix) {
  if (link.size() >= prefix.size() && torrelux::EqualsNoCase(link.substr(0, prefix.size()), prefix))
    return std::u16string(link.substr(prefix.size()));
  // "smartlink:next" fails the prefix test and yields "next". Without a colon, npos + 1 wraps to 0
  // and the whole link is returned.
  return std::u16string(link.substr(link.find(u':') + 1));
}

}  // namespace

LinkParts RecognizeLink(std::u16string_view link) {
  LinkParts parts;
  if (link.empty()) return parts;
  const size_t colon = link.find(u':');
  if (colon == std::u16string_view::npos && link.find(u"./") != std::u16string_view::npos) {
    parts.kind = LinkKind::page;
    const size_t hash = link.find(u'#');
    // Without a '#', hash is npos and substr keeps the whole link.
    parts.address = std::u16string(link.substr(0, hash));
    if (hash != std::u16string_view::npos) {
      parts.bookmark = std::u16string(link.substr(hash + 1));
      parts.hasBookmark = true;
    }
    return parts;
  }
  // A link without a colon gets an empty scheme that matches no branch below, so "index.html" ends
  // up external.
  const std::u16string scheme =
      colon == std::u16string_view::npos ? std::u16string() : torrelux::ToLower(link.substr(0, colon));
  if (scheme == u"mailto") {
    parts.kind = LinkKind::email;
    parts.address = std::u16string(link.substr(colon + 1));
  } else if (scheme == u"file") {
    parts.kind = LinkKind::file;
    // As the dialog's file name box shows it: the text after a case-sensitive "file://".
    const size_t at = link.find(kFile);
    if (at != std::u16string_view::npos) parts.address = std::u16string(link.substr(at + kFile.size()));
  } else if (scheme == u"smartlink") {
    parts.kind = LinkKind::smartLink;
    parts.address = AfterScheme(link, kSmartLink);
  } else {
    parts.kind = LinkKind::external;
    parts.address = std::u16string(link);
  }
  return parts;
}

std::u16string ComposeLink(const LinkParts& parts) {
  switch (parts.kind) {
    case LinkKind::empty:
      return {};
    case LinkKind::external:
      return parts.address;
    case LinkKind::page:
      // The flag decides on the '#', not the bookmark's text, so "./a.html#" survives a round
      // trip.
      return parts.hasBookmark ? parts.address + u"#" + parts.bookmark : parts.address;
    case LinkKind::email:
      return std::u16string(kMailto) + parts.address;
    case LinkKind::file:
      return std::u16string(kFile) + parts.address;
    case LinkKind::smartLink:
      return std::u16string(kSmartLink) + parts.address;
  }
  return {};
}

std::span<const SmartLink> SmartLinks() { return kSmartLinks; }

int SmartLinkIndex(std::u16string_view link) {
  const LinkParts parts = RecognizeLink(link);
  if (parts.kind != LinkKind::smartLink) return -1;
  for (size_t i = 0; i < kSmartLinks.size(); ++i)
    if (kSmartLinks[i].link.substr(kSmartLink.size()) == parts.address) return static_cast<int>(i);
  return -1;
}
