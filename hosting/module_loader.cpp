/*
 * Loads the extension module on demand and wraps its entry points in C++ calls. Creating an object
 * or reading a text goes through Loaded, which opens the library once and keeps the resolved
 * functions for later calls. Failures surface as ModuleError.
 */
#include "hosting/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "hosting/data_folder.h"

namespace {

// The returned length only tells text from none; the string ends at the terminating zero, which
// the getter must write within the buffer.
std::u16string ReadText(GetTextFn get) {
  char16_t buffer[1024];
  const int length = get(buffer, static_cast<int>(std::size(buffer)));
  return length > 0 ? std::u16string(buffer) : std::u16string();
}

}  // namespace

const ExtensionModule::EntryPoints& ExtensionModule::Loaded() const {
  if (m_handle) return m_entries;
  // Kept mapped after dlclose, as the module itself asks to be: a library that is no module
  // leaves its start-up's allocations behind, which only its own globals still point to.
  void* handle = dlopen(m_path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* why = dlerror();
    throw ModuleError("cannot load module " + m_path + ": " + (why ? why : "unknown error"));
  }
  // Set before the lookups because Resolve reads it. If one of them fails, the handle and entries
  // are cleared again, so a set handle means a complete table and a later call retries from the
  // start.
  m_handle = handle;
  try {
    m_entries.create = reinterpret_cast<CreateExtensionObjectFn>(Resolve("CreateExtensionObject"));
    m_entries.deleteObject = reinterpret_cast<DeleteExtensionObjectFn>(Resolve("DeleteExtensionObject"));
    m_entries.getDescription = reinterpret_cast<GetTextFn>(Resolve("GetDescription"));
    m_entries.getToolbarBitmap = reinterpret_cast<GetToolbarBitmapFn>(Resolve("GetToolbarBitmap"));
    m_entries.getToolbarText = reinterpret_cast<GetTextFn>(Resolve("GetToolbarText"));
  } catch (...) {
    dlclose(handle);
    m_handle = nullptr;
    m_entries = {};
    throw;
  }
  return m_entries;
}

ExtensionModule::~ExtensionModule() {
  if (m_handle) dlclose(m_handle);
}

void* ExtensionModule::Resolve(const char* name) const {
  // Clears any error left by an earlier call.
  dlerror();
  void* symbol = dlsym(m_handle, name);
  if (!symbol) throw ModuleError("module " + m_path + " lacks the entry point " + name);
  return symbol;
}

ExtensionModule::Object ExtensionModule::CreateObject() const {
  const EntryPoints& entries = Loaded();
  IExtensionObject* object = entries.create();
  if (!object) throw ModuleError("module " + m_path + " created no object");
  // The deleter carries the module's own delete function, so the object is released by the side
  // that created it.
  return Object(object, ObjectDeleter{entries.deleteObject});
}

std::u16string ExtensionModule::Description() const { return ReadText(Loaded().getDescription); }
std::u16string ExtensionModule::ToolbarText() const { return ReadText(Loaded().getToolbarText); }

std::string FindModule(const std::string& option) {
  if (!option.empty()) return option;
  // A variable that is set but empty counts as unset. The path is not checked here; a wrong one
  // shows when the module is first loaded.
  if (const char* env = std::getenv("TORRELUX_MODULE"); env && *env) return env;
  return (ModuleFolder() / "torrelux.cvx64").string();
}
