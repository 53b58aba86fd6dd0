// The web view the live page is shown in. It is made by a module of its own
// (torrelux-live-view.so), the only part of the window that links the toolkit's web view and
// with it WebKitGTK, so that the window starts and works where WebKitGTK is missing.
#pragma once

#include <functional>
#include <string>

class wxWindow;

class ILiveView {
 public:
  virtual ~ILiveView() = default;

  // The view's window, a child of the parent it was made with.
  virtual wxWindow* Window() = 0;
  // Shows the page at `url`; onLoaded follows once it has loaded.
  virtual void Load(const std::string& url) = 0;
  // The address of the page shown.
  virtual std::string CurrentURL() const = 0;
  // Runs `script` in the page and gives back its result as text; false when it failed.
  virtual bool RunScript(const std::string& script, std::string& result) = 0;

  // Called once a page that Load asked for has loaded.
  std::function<void()> onLoaded;
  // Called, in place of the view going there, for a link in the page that leads away from it:
  // its address, and whether Ctrl was held.
  std::function<void(const std::string& url, bool control)> onLink;
};

// The one entry point of the view's module: a new view inside `parent`, or null when the web
// view cannot work here (`reason` then says why).
extern "C" using CreateLiveViewFn = ILiveView* (*)(wxWindow* parent, std::string* reason);
inline constexpr char kCreateLiveViewSymbol[] = "torrelux_create_live_view";
inline constexpr char kLiveViewModuleName[] = "torrelux-live-view.so";
