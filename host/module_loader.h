// Loads the extension module with dlopen and resolves its five entry points.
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
  // Throws ModuleError with dlerror()'s text when the file cannot be loaded or an entry is missing.
  explicit ExtensionModule(const std::string& path);
  ~ExtensionModule();
  ExtensionModule(const ExtensionModule&) = delete;
  ExtensionModule& operator=(const ExtensionModule&) = delete;

  struct ObjectDeleter {
    DeleteExtensionObjectFn deleteObject;
    void operator()(IExtensionObject* object) const { deleteObject(object); }
  };
  using Object = std::unique_ptr<IExtensionObject, ObjectDeleter>;

  // A new object; throws ModuleError when the module returns none. Destroy every object before
  // the module.
  Object CreateObject() const;
  std::u16string Description() const;
  std::u16string ToolbarText() const;
  cairo_surface_t* ToolbarBitmap() const { return m_getToolbarBitmap(); }
  const std::string& Path() const { return m_path; }

 private:
  void* Resolve(const char* name);

  std::string m_path;
  void* m_handle = nullptr;
  CreateExtensionObjectFn m_create = nullptr;
  DeleteExtensionObjectFn m_delete = nullptr;
  GetTextFn m_getDescription = nullptr;
  GetTextFn m_getToolbarText = nullptr;
  GetToolbarBitmapFn m_getToolbarBitmap = nullptr;
};

// Where the module is: the --module option, else $TORRELUX_MODULE, else torrelux.cvx64 beside
// the running program.
std::string FindModule(const std::string& option);
