// Loads the live page's view module on first use.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "window/live_view.h"

// The view module's file: beside the running program.
std::filesystem::path LiveViewModulePath();

// A new view inside `parent` from the module at `module`, or null with `reason` set (the
// loader's own message when the module or WebKitGTK cannot be loaded). A module once loaded
// stays loaded: the toolkit keeps pointers into it for the rest of the run.
std::unique_ptr<ILiveView> MakeLiveView(const std::filesystem::path& module, wxWindow* parent, std::string& reason);
