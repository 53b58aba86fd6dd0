/*
 * Judges a link by its form and by the local file it names, and words what is wrong as sentences
 * for the menu's designer. LinkFindings first checks file links and script links, then stops at
 * links that carry a scheme or stay on the page. What remains runs through a chain of tests in
 * which the first match wins, so their order decides which advice is given. Nothing is cached: the
 * file system is asked anew on each call.
 */
#include "hosting/link_findings.h"

#include "framework/files.h"
#include "framework/safe_files.h"
#include "model/menu_texts.h"
#include "torrelux/text.h"

namespace {

std::string U8(std::u16string_view text) { return torrelux::Utf16ToUtf8(text); }

// Digits, "+", "-" and "." count from the second character on, so "h2:" can be a scheme and "2h:"
// cannot.
bool IsSchemeCharacter(char16_t c, bool first) {
  const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  return letter || (!first && ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'));
}

// Whether the link starts with a scheme ("https:", "mailto:", ...), as a browser reads one.
bool HasScheme(std::u16string_view link) {
  // A slash before the colon fails the character test, so "a/b:c" has no scheme, while
  // "localhost:8080" has the scheme "localhost".
  const size_t colon = link.find(u':');
  if (colon == std::u16string_view::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i)
    if (!IsSchemeCharacter(link[i], i == 0)) return false;
  return true;
}

// "www.shop.example" and "www.shop.example/prices": a host name that a browser, without the
// scheme, takes for a file beside the page.
bool IsHostWithoutScheme(std::u16string_view link) {
  return link.size() > 4 && torrelux::EqualsNoCase(link.substr(0, 4), u"www.") && link[4] != u'.' && link[4] != u'/';
}

// "ann@example.com": an e-mail address without "mailto:", which a browser takes for a file
// beside the page.
bool IsBareEmailAddress(std::u16string_view link) {
  const size_t at = link.find(u'@');
  return at != std::u16string_view::npos && at > 0 && at + 1 < link.size() &&
         link.find_first_of(u"/\\?#@ ", at + 1) == std::u16string_view::npos &&
         link.find(u'.', at + 1) != std::u16string_view::npos;
}

// Whether a relative link's path goes above the folder it starts from: each name goes one
// folder down, each ".." one up; the query and fragment are no part of the path.
bool ClimbsOut(std::u16string_view link) {
  // Without "?" or "#" the search gives npos, and substr then takes the whole link.
  const std::u16string_view path = link.substr(0, link.find_first_of(u"?#"));
  int depth = 0;
  size_t start = 0;
  // With `<=` a last, empty name after a closing separator is still visited; `start` then becomes
  // size + 1 and the loop ends.
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !torrelux::IsPathSeparator(path[end])) ++end;
    const std::u16string_view name = path.substr(start, end - start);
    if (name == u"..") {
      // Decided at once, as later names cannot make up for it: "a/../../b" goes 1, 0, -1 and
      // climbs out, though it ends in a name.
      if (--depth < 0) return true;
    } else if (!name.empty() && name != u".") {
      // Empty names, as in "a//b", and "." leave the depth unchanged.
      ++depth;
    }
    start = end + 1;
  }
  return false;
}

std::optional<std::string> FileLinkFinding(const std::u16string& link) {
  // The scheme may stand anywhere in the link; all the text after it is taken as the path, "?" and
  // "#" included.
  const size_t scheme = torrelux::FindText(link, kFileScheme);
  if (scheme == std::u16string::npos) return std::nullopt;
  const std::string file = U8(std::u16string_view(link).substr(scheme + kFileScheme.size()));
  // A relative path names a file of whatever folder the host runs in.
  if (!file.empty() && file.front() != '/' && file.front() != '\\')
    return "the linked file '" + ShownPath(file) +
           "' is not an absolute path, so what is copied depends on the folder the host runs in";
  // The zero character is looked for first, since system calls end a path there and would look up
  // a shorter name.
  if (file.find('\0') != std::string::npos || !torrelux::PathExists(file))
    return "the linked file '" + ShownPath(file) + "' does not exist";
  if (torrelux::IsFolder(file))
    return "the linked file '" + file + "' is a folder; a file link publishes one file with the site";
  // Opened for real, because a file can exist and still not be readable.
  torrelux::CInputFile input;
  if (const torrelux::FileStatus status = input.Open(file); !status)
    return "the linked file '" + file + "' cannot be read (" + torrelux::Describe(status) + ")";
  if (file.find_first_of("\r\n") != std::string::npos)
    return "the linked file '" + file + "' has a line break in its name, which its link on the page does not keep";
  return std::nullopt;
}

}  // namespace

std::vector<std::string> LinkFindings(const std::u16string& link) {
  std::vector<std::string> findings;
  if (std::optional<std::string> file = FileLinkFinding(link)) findings.push_back(*file);
  // Matched without regard to leading blanks or case, so " JavaScript:x" is found. This has to
  // precede the scheme test below, which returns for such a link.
  if (torrelux::ToLower(torrelux::TrimLeft(link)).rfind(u"javascript:", 0) == 0)
    findings.push_back("the link is a javascript: address, which runs a script instead of opening a page");
  // The empty test guards the calls to front(). "#top" and "?page=2" stay on the page and need no
  // further look.
  if (link.empty() || HasScheme(link) || link.front() == u'#' || link.front() == u'?') return findings;
  const std::string shown = "'" + U8(link) + "'";
  if (std::optional<std::u16string> fileLink = LocalFileLink(link)) {
    findings.push_back("the link " + shown +
                       " is a path on this computer, which the published page cannot reach; as '" + U8(*fileLink) +
                       "' the file is published with the site");
  } else if (IsBareEmailAddress(link)) {
    findings.push_back("the link " + shown +
                       " is an e-mail address without its scheme, so the browser looks for a file of that name beside "
                       "the page; as an e-mail link it is 'mailto:" +
                       U8(link) + "'");
  } else if (IsHostWithoutScheme(link)) {
    findings.push_back("the link " + shown +
                       " has no scheme, so the browser looks for a file of that name beside the page; as a web address "
                       "it is 'https://" +
                       U8(link) + "'");
  } else if (!torrelux::IsPathSeparator(link.front()) && ClimbsOut(link)) {
    // Reached by links such as "../prices.html"; one with a leading separator does not start from
    // the page's folder and is passed over.
    findings.push_back("the link " + shown +
                       " climbs out of the site's folder, so it breaks wherever the site is put; link the file as "
                       "file://PATH to publish it with the site");
  }
  return findings;
}

std::optional<std::u16string> LocalFileLink(const std::u16string& typed) {
  // A second slash is refused because a browser reads "//name/x" as a host, not as a path.
  if (typed.size() < 2 || typed[0] != u'/' || typed[1] == u'/' || typed.find(u'\0') != std::u16string::npos)
    return std::nullopt;
  const std::string path = U8(typed);
  if (!torrelux::PathExists(path) || torrelux::IsFolder(path)) return std::nullopt;
  return std::u16string(kFileScheme) + typed;
}

std::string ShownPath(std::string path) {
  // Each pass swaps one zero character for a backslash and the digit 0, which holds no zero
  // character, so the loop ends.
  for (size_t at; (at = path.find('\0')) != std::string::npos;) path.replace(at, 1, "\\0");
  return path;
}

std::string EmptyLabelFinding() { return "the label is empty, so its link has no name that a screen reader can read"; }
