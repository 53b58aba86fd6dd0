// torrelux-window: the editor window, started by `torrelux editor`. Reads its command line
// before the toolkit starts, so that a wrong one is told without a display.
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/msgdlg.h>

#include <iostream>
#include <memory>
#include <string>

#include "framework/file_settings_store.h"
#include "hosting/module_loader.h"
#include "hosting/user_settings.h"
#include "window/editor_frame.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux-window [--module PATH] [--] [PROJECT]\n"
    "The editor window of torrelux; start it with 'torrelux editor [PROJECT]'.\n";

struct CWindowArguments {
  std::string module;
  std::string project;
};

class CEditorApp : public wxApp {
 public:
  explicit CEditorApp(CWindowArguments arguments) : m_arguments(std::move(arguments)) {}

  bool OnInit() override {
    SetAppName("torrelux");
    SetAppDisplayName("Torrelux");
    wxInitAllImageHandlers();
    try {
      m_module = std::make_unique<ExtensionModule>(FindModule(m_arguments.module));
    } catch (const ModuleError& e) {
      std::cerr << "torrelux editor: " << e.what() << '\n';
      return false;
    }
    m_settings = std::make_unique<torrelux::CFileSettingsStore>(torrelux::DefaultSettingsFile(), kSettingsRegistryKey,
                                                                 kSettingsProfileName);
    torrelux::InstallSettingsStore(m_settings.get());
    auto* frame = new CEditorFrame(*m_module, m_settings.get(), m_arguments.project);
    frame->Show();
    return true;
  }

  // A command that fails in a way its own messages do not cover is reported, and the window
  // with its project stays, rather than the program ending with the changes unsaved.
  bool OnExceptionInMainLoop() override {
    try {
      throw;
    } catch (const std::exception& e) {
      wxMessageBox(wxString::FromUTF8(e.what()), "Torrelux", wxOK | wxICON_ERROR);
    }
    return true;
  }

  int OnExit() override {
    torrelux::InstallSettingsStore(nullptr);
    return wxApp::OnExit();
  }

 private:
  CWindowArguments m_arguments;
  std::unique_ptr<ExtensionModule> m_module;
  std::unique_ptr<torrelux::CFileSettingsStore> m_settings;
};

}  // namespace

int main(int argc, char** argv) {
  CWindowArguments arguments;
  bool words = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!words && (arg == "--help" || arg == "-h")) {
      std::cout << kUsage;
      return 0;
    }
    if (!words && arg == "--module" && i + 1 < argc) {
      arguments.module = argv[++i];
    } else if (!words && arg == "--") {
      words = true;
    } else if ((words || arg.empty() || arg[0] != '-') && arguments.project.empty()) {
      arguments.project = arg;
    } else {
      std::cerr << "torrelux editor: unexpected argument '" << arg << "'; try 'torrelux editor --help'\n";
      return 1;
    }
  }
  // Without a display the toolkit would report that in a window of its own, which cannot open.
  int gtkArgc = 1;
  if (!gtk_init_check(&gtkArgc, &argv)) {
    std::cerr << "torrelux editor: no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)\n";
    return 1;
  }
  wxApp::SetInstance(new CEditorApp(std::move(arguments)));
  // The toolkit's own argument parsing would take GTK options out of the project's name.
  int wxArgc = 1;
  return wxEntry(wxArgc, argv);
}
