// The main of every GUI test program: wxWidgets starts once, before the first test, and ends
// after the last. Listing the tests needs no display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

// A failed wx assertion fails the running test instead of opening a message box that nobody
// would close.
void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion " << condition.utf8_str() << " in " << function.utf8_str()
                                        << ": " << message.utf8_str();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    fprintf(stderr, "The GUI could not start: is there a display?\n");
    return 1;
  }
  wxSetAssertHandler(FailOnAssert);
  wxInitAllImageHandlers();
  int result = 0;
  {
    // The tests pump this loop themselves (gui_test::Pump); pending events need an active one.
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    result = RUN_ALL_TESTS();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
