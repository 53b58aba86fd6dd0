// The dialog controls as a screen reader finds them: through the desktop's accessibility tree
// (AT-SPI), read by another process as an assistive tool would.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/dialog.h>
#include <wx/process.h>
#include <wx/sizer.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>

#include "controls/color_picker.h"
#include "controls/font_combobox.h"
#include "controls/icon_combobox.h"
#include "tests/gui/support/gui_test.h"

namespace {

struct CAccessible {
  wxString role, name, description, labels;
};

// The tree of this process, as tests/gui/atspi_tree.py prints it.
std::vector<CAccessible> ReadAccessibilityTree() {
  wxProcess reader;
  reader.Redirect();
  bool ended = false;
  reader.Bind(wxEVT_END_PROCESS, [&](wxProcessEvent&) { ended = true; });
  const wxString command = wxString::Format("/usr/bin/python3 %s/tests/gui/atspi_tree.py %ld", TORRELUX_SOURCE_DIR,
                                            static_cast<long>(getpid()));
  std::vector<CAccessible> tree;
  if (wxExecute(command, wxEXEC_ASYNC, &reader) <= 0) return tree;
  // The tree is answered by this process's own event loop while the reader asks.
  wxString output;
  const auto drain = [&] {
    while (reader.IsInputAvailable()) output += wxTextInputStream(*reader.GetInputStream()).ReadLine() + "\n";
  };
  gui_test::WaitFor([&] {
    drain();
    return ended;
  }, 30000);
  drain();
  for (const wxString& line : wxSplit(output, '\n')) {
    const wxArrayString fields = wxSplit(line, '|', '\0');
    if (fields.size() == 5) tree.push_back({fields[1], fields[2], fields[3], fields[4]});
  }
  return tree;
}

const CAccessible* Find(const std::vector<CAccessible>& tree, const wxString& role, const wxString& nameOrLabel) {
  for (const CAccessible& node : tree)
    if (node.role == role && (node.name == nameOrLabel || node.labels == nameOrLabel)) return &node;
  return nullptr;
}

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
  ASSERT_TRUE(gui_test::ShowAndFocus(picker));

  const std::vector<CAccessible> tree = ReadAccessibilityTree();
  ASSERT_FALSE(tree.empty()) << "nothing read from the accessibility bus";
  // "Text colour:, push button, #FFFFFF"
  const CAccessible* button = Find(tree, "push button", "Text colour:");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->description, "#FFFFFF");
  EXPECT_TRUE(Find(tree, "combo box", "Icon:"));
  EXPECT_TRUE(Find(tree, "combo box", "Font:"));
  dialog->Destroy();
  gui_test::Pump();
}

}  // namespace
