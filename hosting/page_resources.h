// What the host puts into a site for each resource name an object announces (IncludeResource):
// the file or folder copied from the data folder, and the element that brings it into a page.
#pragma once

#include <string>
#include <string_view>

struct PageResource {
  const char16_t* name;
  const char* source;  // below the data folder
  const char* target;  // below the folder that holds the site's shared files
  const char* href;    // what the page loads, below that folder
  bool script;         // a script, else a style sheet
};

// The resource of an announced name; null for a name the host does not know.
const PageResource* FindPageResource(const std::u16string& name);

// The element that loads `resource` from `folder` (empty, or ending with "/"), deferred when
// `defer`: <script src="..."></script> or <link rel="stylesheet" href="...">.
std::string PageResourceTag(const PageResource& resource, std::string_view folder, bool defer);
