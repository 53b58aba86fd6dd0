#include "window/live_view_loader.h"

#include <dlfcn.h>

#include "framework/program.h"

std::filesystem::path LiveViewModulePath() { return torrelux::ProgramFolder() / kLiveViewModuleName; }

std::unique_ptr<ILiveView> MakeLiveView(const std::filesystem::path& module, wxWindow* parent, std::string& reason) {
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    reason = why ? why : module.string() + ": cannot be loaded";
    return nullptr;
  }
  dlerror();
  auto create = reinterpret_cast<CreateLiveViewFn>(dlsym(handle, kCreateLiveViewSymbol));
  if (!create) {
    reason = module.string() + ": not the live page's view module";
    return nullptr;
  }
  std::string why;
  std::unique_ptr<ILiveView> view(create(parent, &why));
  if (!view) reason = why;
  return view;
}
