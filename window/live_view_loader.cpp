/*
 * Resolves the view module's C entry point and takes ownership of the view it creates.
 */
#include "window/live_view_loader.h"

#include "framework/program.h"
#include "hosting/data_folder.h"

std::filesystem::path LiveViewModulePath() { return ModuleFolder() / kLiveViewModuleName; }

std::unique_ptr<ILiveView> MakeLiveView(const std::filesystem::path& module, wxWindow* parent, std::string& reason) {
  auto create = reinterpret_cast<CreateLiveViewFn>(torrelux::LoadEntryPoint(module, kCreateLiveViewSymbol, reason));
  if (!create) return nullptr;
  std::string why;
  std::unique_ptr<ILiveView> view(create(parent, &why));
  // Copied only on failure, so text from a successful create never reaches the caller.
  if (!view) reason = why;
  return view;
}
