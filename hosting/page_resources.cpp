#include "hosting/page_resources.h"

namespace {

// Font Awesome's style sheet maps the fa classes to glyphs and loads the fonts from
// ../fonts/, so the whole folder goes along.
const PageResource kResources[] = {
    {u"jquery-1.12.4.min.js", "jquery/jquery-1.12.4.min.js", "jquery-1.12.4.min.js", "jquery-1.12.4.min.js", true},
    {u"fontawesome-webfont.ttf", "font-awesome", "font-awesome", "font-awesome/css/font-awesome.min.css", false},
};

}  // namespace

const PageResource* FindPageResource(const std::u16string& name) {
  for (const PageResource& resource : kResources)
    if (name == resource.name) return &resource;
  return nullptr;
}

std::string PageResourceTag(const PageResource& resource, std::string_view folder, bool defer) {
  const std::string address = std::string(folder) + resource.href;
  if (resource.script) return "<script src=\"" + address + "\"" + (defer ? " defer" : "") + "></script>";
  return "<link rel=\"stylesheet\" href=\"" + address + "\">";
}
