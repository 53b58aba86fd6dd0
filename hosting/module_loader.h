// Loads the extension module with dlopen and resolves its five entry points, on first use, so
// that a command that only prints its help or refuses its command line needs no module.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "torrelux/extension.h"

// A module that cannot be loaded or lacks an entry point; what() is one line for the user.
class ModuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ExtensionModule {
 public:
  // Names the module file; nothing is loaded yet.
  explicit ExtensionModule(const std::string& path) : m_path(path) {}
  ~ExtensionModule();
  ExtensionModule(const ExtensionModule&) = delete;
  ExtensionModule& operator=(const ExtensionModule&) = delete;

  struct ObjectDeleter {
    DeleteExtensionObjectFn deleteObject;
    void operator()(IExtensionObject* object) const { deleteObject(object); }
  };
  using Object = std::unique_ptr<IExtensionObject, ObjectDeleter>;

  // Each call loads the module first if it is not loaded yet, and throws ModuleError with
  // dlerror()'s text when the file cannot be loaded or an entry point is missing.
  // A new object; ModuleError when the module returns none. Destroy every object before the
  // module.
  Object CreateObject() const;
  std::u16string Description() const;
  std::u16string ToolbarText() const;
  cairo_surface_t* ToolbarBitmap() const { return Loaded().getToolbarBitmap(); }
  const std::string& Path() const { return m_path; }

 private:
  struct EntryPoints {
    CreateExtensionObjectFn create = nullptr;
    DeleteExtensionObjectFn deleteObject = nullptr;
    GetTextFn getDescription = nullptr;
    GetTextFn getToolbarText = nullptr;
    GetToolbarBitmapFn getToolbarBitmap = nullptr;
  };
  const EntryPoints& Loaded() const;
  void* Resolve(const char* name) const;

  std::string m_path;
  mutable void* m_handle = nullptr;
  mutable EntryPoints m_entries;
};

// Where the module is: the --module option, else $TORRELUX_MODULE, else torrelux.cvx64 in the
// module folder (ModuleFolder()).
std::string FindModule(const std::string& option);
