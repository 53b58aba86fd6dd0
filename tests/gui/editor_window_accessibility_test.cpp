// The editor window as a screen reader finds it: its menu bar's commands, the toolbar entry and
// the page area with the selected menu's description, read from the desktop's accessibility
// tree (AT-SPI) by another process.
#include <gtest/gtest.h>

#include "framework/file_settings_store.h"
#include "tests/gui/support/accessibility_tree.h"
#include "tests/gui/support/gui_test.h"
#include "tests/support/temp_folder.h"
#include "window/editor_frame.h"
#include "window/page_canvas.h"

// The frame is shown and its canvas focused before the tree is read, and events are pumped in
// between so that the names have been published by then.
TEST(EditorWindowAccessibility, CommandsToolbarAndPageAreNamed) {
  // Set before the module and the frame are created, so that both start with the built data
  // folder.
  setenv("TORRELUX_DATA_DIR", TORRELUX_BINARY_DIR "/share/torrelux", 1);
  TempFolder temp;
  // Settings go to a file in the temporary folder, which keeps the user's own settings out of the
  // test.
  torrelux::CFileSettingsStore store((temp.Path() / "torrelux.conf").string(), u"Torrelux", u"torrelux");
  const ExtensionModule module(TORRELUX_MODULE_PATH);
  // The empty path starts a new project, hence "Untitled" in the title checked below.
  auto* frame = new CEditorFrame(module, &store, {});
  ASSERT_TRUE(gui_test::ShowAndFocus(frame));
  frame->Canvas()->SetFocus();
  gui_test::Pump(200);

  const std::vector<gui_test::CAccessible> tree = gui_test::ReadAccessibilityTree();
  ASSERT_FALSE(tree.empty()) << "nothing read from the accessibility bus";
  EXPECT_TRUE(gui_test::Find(tree, "frame", "Untitled - Torrelux"));
  for (const char* menu : {"File", "Edit", "Menu", "Site", "Publish"}) EXPECT_TRUE(gui_test::Find(tree, "menu", menu)) << menu;
  for (const char* command : {"New", "Open...", "Save", "Save As...", "Quit", "Undo", "Redo", "Add Torrelux",
                              "Properties...", "Width...", "Delete", "Breakpoint...", "Site Structure...",
                              "Publish...", "Preview in Browser"})
    EXPECT_TRUE(gui_test::Find(tree, "menu item", command)) << command;
  EXPECT_TRUE(gui_test::Find(tree, "push button", "Torrelux")) << "the toolbar entry";
  bool pageFound = false;
  // Walked by hand because the matching node's description is checked as well as its name.
  for (const gui_test::CAccessible& node : tree)
    if (node.name == "Menu 1: 7 items, 200 pixels wide") {
      pageFound = true;
      EXPECT_TRUE(node.description.StartsWith("Menu 1: 7 items, 200 pixels wide. Page with 1 menu")) << node.description;
    }
  EXPECT_TRUE(pageFound) << "the page area's name";
  // The frame was given the address of the store, so it is destroyed and the events pumped while
  // the store still exists.
  frame->Destroy();
  gui_test::Pump();
}
