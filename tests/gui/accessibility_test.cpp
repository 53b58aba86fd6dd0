// The dialog controls as a screen reader finds them: through the desktop's accessibility tree
// (AT-SPI), read by another process as an assistive tool would.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "controls/color_picker.h"
#include "controls/font_combobox.h"
#include "controls/icon_combobox.h"
#include "tests/gui/support/accessibility_tree.h"
#include "tests/gui/support/gui_test.h"

namespace {

using gui_test::CAccessible;
using gui_test::Find;
using gui_test::ReadAccessibilityTree;

// None of the controls is given an accessible name here. Each must take it from the label created
// just before it, with the ampersand that marks the shortcut key left out.
TEST(Accessibility, ControlsHaveRolesAndNames) {
  auto* dialog = new wxDialog(nullptr, wxID_ANY, "Menu item");
  auto* grid = new wxFlexGridSizer(2, wxSizerFlags::GetDefaultBorder(), wxSizerFlags::GetDefaultBorder());
  grid->Add(new wxStaticText(dialog, wxID_ANY, "&Text colour:"));
  auto* picker = new CColorPicker(dialog, 149);
  picker->SetColor(0xFFFFFF);
  grid->Add(picker);
  grid->Add(new wxStaticText(dialog, wxID_ANY, "&Icon:"));
  auto* icons = new CIconComboBox(dialog, 5065);
  icons->AppendIcons({u"(none)", u"home"});
  icons->SetSelection(1);
  grid->Add(icons);
  grid->Add(new wxStaticText(dialog, wxID_ANY, "&Font:"));
  grid->Add(new CFontCombobox(dialog, 5043));
  dialog->SetSizerAndFit(grid);
  // The dialog has to be on screen with the picker focused before the tree is read.
  ASSERT_TRUE(gui_test::ShowAndFocus(picker));

  const std::vector<CAccessible> tree = ReadAccessibilityTree();
  // An empty tree means the bus gave nothing, which would otherwise look like missing controls.
  ASSERT_FALSE(tree.empty()) << "nothing read from the accessibility bus";
  // "Text colour:, push button, #FFFFFF"
  const CAccessible* button = Find(tree, "push button", "Text colour:");
  ASSERT_TRUE(button);
  // The colour is exposed as the description, apart from the name.
  EXPECT_EQ(button->description, "#FFFFFF");
  EXPECT_TRUE(Find(tree, "combo box", "Icon:"));
  EXPECT_TRUE(Find(tree, "combo box", "Font:"));
  // Destroying a top-level window is deferred, so events are pumped to let the deletion happen.
  dialog->Destroy();
  gui_test::Pump();
}

}  // namespace
