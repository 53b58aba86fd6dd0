// A site's page as the host reads it before inserting a menu: any bytes give places inside the
// page in page order, inserted regions that do not overlap, and a page without them that holds
// no more bytes; the same bytes as a menu's markup are rewritten for a page in a sub-folder.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hosting/menu_links.h"
#include "hosting/page_outline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const PageOutline outline = OutlinePage(page);
  if (outline.headEnd && *outline.headEnd >= size) std::abort();
  if (outline.bodyStart &&
      (!outline.bodyContent || *outline.bodyContent <= *outline.bodyStart || *outline.bodyContent > size))
    std::abort();
  size_t last = 0;
  for (const PagePlaceholder& placeholder : outline.placeholders) {
    if (placeholder.start < last || placeholder.contentStart <= placeholder.start || placeholder.contentStart > size)
      std::abort();
    last = placeholder.start;
  }
  size_t end = 0;
  for (const InsertedRegion& region : outline.inserted) {
    if (region.begin < end || region.end <= region.begin || region.end > size) std::abort();
    end = region.end;
  }
  if (WithoutInserted(page, outline).size() > size) std::abort();
  MarkupForPage(page, "a/b/page.html", [](std::string_view path) { return path == "a/index.html"; });
  return 0;
}
