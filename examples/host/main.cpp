// A host of the Torrelux module that knows only the SDK: it loads the module, creates one menu
// object (which holds the default menu), places it and writes the three texts a page needs, with
// the object's id in place of $ID$, as UTF-8 files in OUTDIR: menu.html (the markup, to go inside
// <div id="cv_ID">), menu.css and menu.js (the document-ready script, which needs jQuery).
//
//   torrelux-example-host [--module FILE] OUTDIR
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <torrelux/extension.h>
#include <torrelux/text.h>

#ifndef TORRELUX_MODULE
#define TORRELUX_MODULE "torrelux.cvx64"
#endif

namespace {

constexpr int kId = 1;
constexpr RECT kPlace = {0, 0, 200, 350};

bool WriteText(const std::string& file, std::u16string text) {
  torrelux::Replace(text, u"$ID$", torrelux::Utf8ToUtf16(std::to_string(kId)));
  std::ofstream out(file, std::ios::binary);
  out << torrelux::Utf16ToUtf8(text);
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  std::string module = TORRELUX_MODULE;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--module") == 0) {
    module = argv[2];
    first = 3;
  }
  if (argc != first + 1) {
    std::cerr << "usage: torrelux-example-host [--module FILE] OUTDIR\n";
    return 2;
  }
  const std::string folder = argv[first];

  // The module stays loaded until the process ends, as a host keeps its extensions.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "torrelux-example-host: " << dlerror() << '\n';
    return 2;
  }
  const auto create = reinterpret_cast<CreateExtensionObjectFn>(dlsym(handle, "CreateExtensionObject"));
  const auto destroy = reinterpret_cast<DeleteExtensionObjectFn>(dlsym(handle, "DeleteExtensionObject"));
  if (!create || !destroy) {
    std::cerr << "torrelux-example-host: " << module << " is not a Torrelux module\n";
    return 2;
  }
  const std::unique_ptr<IExtensionObject, DeleteExtensionObjectFn> object(create(), destroy);
  if (!object) return 1;
  object->SetID(kId);
  object->Move(&kPlace);

  const bool written = WriteText(folder + "/menu.html", object->GetHtml(u"")) &&
                       WriteText(folder + "/menu.css", object->GetCSS()) &&
                       WriteText(folder + "/menu.js", object->GetDocumentReadyScript());
  if (!written) {
    std::cerr << "torrelux-example-host: cannot write into " << folder << '\n';
    return 1;
  }
  return 0;
}
