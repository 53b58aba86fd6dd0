#include "core/editor_part.h"

#include <dlfcn.h>

#include "framework/program.h"
#include "torrelux/text.h"

CEditorPart LoadEditorPart(const std::filesystem::path& file) {
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return {nullptr, dlerror()};
  dlerror();
  void* entry = dlsym(handle, kEditorPartEntry);
  if (!entry) {
    const char* error = dlerror();
    CEditorPart missing{nullptr, error ? error : std::string(kEditorPartEntry) + " is null in " + file.string()};
    dlclose(handle);
    return missing;
  }
  return {reinterpret_cast<RunPropertySheetEntry>(entry), {}};
}

const CEditorPart& ModuleEditorPart() {
  static const CEditorPart part = [] {
    const std::u16string module = torrelux::FileOfCode(reinterpret_cast<const void*>(&ModuleEditorPart));
    if (module.empty()) return CEditorPart{nullptr, "the module's file is not known"};
    return LoadEditorPart(std::filesystem::path(torrelux::Utf16ToUtf8(module)).parent_path() / kEditorPartFile);
  }();
  return part;
}
