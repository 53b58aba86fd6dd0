/*
 * Loads the extension module as a shared library, looks up its five entry points and calls them
 * for the host. The constructor gets all five or throws, so the other methods call the pointers
 * without testing them. An Object's deleter calls a function inside the module, so objects must be
 * destroyed before their ExtensionModule, whose destructor closes the library.
 */
#include "host/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "framework/program.h"

namespace {

std::u16string ReadText(GetTextFn get) {
  char16_t buffer[1024];
  const int length = get(buffer, static_cast<int>(std::size(buffer)));
  // A length of zero or less gives an empty text without reading the buffer, which is not
  // initialised; otherwise the text runs to the first zero.
  return length > 0 ? std::u16string(buffer) : std::u16string();
}

}  // namespace

ExtensionModule::ExtensionModule(const std::string& path) : m_path(path) {
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) {
    const char* why = dlerror();
    throw ModuleError("cannot load module " + path + ": " + (why ? why : "unknown error"));
  }
  try {
    m_create = reinterpret_cast<CreateExtensionObjectFn>(Resolve("CreateExtensionObject"));
    m_delete = reinterpret_cast<DeleteExtensionObjectFn>(Resolve("DeleteExtensionObject"));
    m_getDescription = reinterpret_cast<GetTextFn>(Resolve("GetDescription"));
    m_getToolbarBitmap = reinterpret_cast<GetToolbarBitmapFn>(Resolve("GetToolbarBitmap"));
    m_getToolbarText = reinterpret_cast<GetTextFn>(Resolve("GetToolbarText"));
  } catch (...) {
    // The destructor does not run when the constructor throws, so the handle is closed here.
    dlclose(m_handle);
    throw;
  }
}

ExtensionModule::~ExtensionModule() { dlclose(m_handle); }

void* ExtensionModule::Resolve(const char* name) {
  dlerror();
  void* symbol = dlsym(m_handle, name);
  if (!symbol) throw ModuleError("module " + m_path + " lacks the entry point " + name);
  return symbol;
}

ExtensionModule::Object ExtensionModule::CreateObject() const {
  IExtensionObject* object = m_create();
  if (!object) throw ModuleError("module " + m_path + " created no object");
  return Object(object, ObjectDeleter{m_delete});
}

std::u16string ExtensionModule::Description() const { return ReadText(m_getDescription); }
std::u16string ExtensionModule::ToolbarText() const { return ReadText(m_getToolbarText); }

std::string FindModule(const std::string& option) {
  if (!option.empty()) return option;
  // A variable set to an empty text counts as unset.
  if (const char* env = std::getenv("TORRELUX_MODULE"); env && *env) return env;
  return (torrelux::ProgramFolder() / "torrelux.cvx64").string();
}
