// The published page as UTF-8: the host's own text around the object's texts, which are
// converted straight into the page with the object's id in place of $ID$.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "hosting/site_page.h"
#include "torrelux/extension.h"

// What goes into the page: the object's texts as it gave them, $ID$ and all, and the host's
// UTF-8 pieces.
struct PageParts {
  std::string head;          // tags of the resources the object names
  std::u16string header;     // GetHeaderHtml
  std::string fontFace;      // the library icon font's rule, before the style sheet
  std::u16string css;        // GetCSS
  std::u16string bodyStart;  // GetBeginOfBodyHTML
  std::u16string markup;     // GetHtml
  std::u16string script;     // GetDocumentReadyScript
  std::u16string bodyEnd;    // GetEndOfBodyHTML
};

// Takes the page's bytes piece by piece, in order.
using PageBytesWriter = std::function<void(std::string_view piece)>;

// The page, written through `write` in pieces of about a mebibyte as it is made: the markup sits
// in `wrapperStart` ... </div> when `wrap`, the host's `frame` around the object's texts, and the
// script runs once the document is ready.
void WritePageText(const PageParts& parts, std::string_view id, std::string_view wrapperStart, bool wrap,
                   const PageFrame& frame, const PageBytesWriter& write);
// The same page with the object's texts asked for as the page reaches them, in its order, each let
// go once it is written: a large menu's style sheet and markup are never held at once.
void WriteObjectPage(IExtensionObject& object, std::string_view head, std::string_view fontFace, std::string_view id,
                     std::string_view wrapperStart, bool wrap, const PageFrame& frame, const PageBytesWriter& write);
// The page of `parts` as one string.
std::string PageText(const PageParts& parts, std::string_view id, std::string_view wrapperStart, bool wrap,
                     const PageFrame& frame);
