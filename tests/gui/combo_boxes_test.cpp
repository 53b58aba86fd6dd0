/*
 * Exercises the icon list and the font list in a live dialog: what they hold, what they draw
 * beside a name, how the icon list answers the keyboard and which label a screen reader gets for
 * it. The fixture gives each test a fresh CCombosDialog, and the test works on one of its two
 * lists. Glyph checks take an item's bitmap and ask DrawnIn about the columns the control's own
 * geometry reports, so no reference pictures are needed. Tests that need focus, a popup or a
 * screenshot fit and show the dialog first.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

#include "controls/font_combobox.h"
#include "controls/icon_combobox.h"
#include "icons/icon_tables.h"
#include "tests/gui/support/gui_test.h"

namespace {

CHostContext BuiltLibrary() {
  CHostContext host;
  // The empty u"" prefix makes the whole joined literal UTF-16, as the macro itself expands to a
  // narrow string.
  host.m_strFontLibraryFolder = u"" TORRELUX_BINARY_DIR "/share/torrelux/icon-fonts/";
  host.m_strFontAwesomeFolder = u"" TORRELUX_BINARY_DIR "/share/torrelux/font-awesome/fonts/";
  return host;
}

// "(none)" takes index 0, so table entry i becomes list item i + 1, and 932 icons give 933 names.
std::vector<std::u16string> MaterialIconNames() {
  std::vector<std::u16string> names{u"(none)"};
  for (const CMaterialIcon& icon : MaterialIconsTable()) names.emplace_back(icon.name);
  return names;
}

// A Style page's font list and a Menu item dialog's icon list, each after its label.
class CCombosDialog : public wxDialog {
 public:
  CCombosDialog() : wxDialog(nullptr, wxID_ANY, "Menu item") {
    auto* grid = new wxFlexGridSizer(2, wxSizerFlags::GetDefaultBorder(), wxSizerFlags::GetDefaultBorder());
    grid->Add(new wxStaticText(this, wxID_ANY, "&Font:"), wxSizerFlags().CenterVertical());
    fonts = new CFontCombobox(this, 5043);
    grid->Add(fonts, wxSizerFlags().Expand());
    grid->Add(new wxStaticText(this, wxID_ANY, "&Icon:"), wxSizerFlags().CenterVertical());
    icons = new CIconComboBox(this, 5065);
    grid->Add(icons, wxSizerFlags().Expand());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, wxSizerFlags().DoubleBorder());
    SetSizer(sizer);
  }
  // Both are child windows owned by the dialog, so the pointers die with it.
  CFontCombobox* fonts;
  CIconComboBox* icons;
};

// Whether any pixel of `bitmap` in the columns from `left` (of `width`) is drawn.
bool DrawnIn(const wxBitmap& bitmap, int left, int width) {
  const wxImage image = bitmap.ConvertToImage();
  // Without an alpha channel nothing counts as drawn; the answer rests on opacity alone, not on
  // colour.
  if (!image.HasAlpha()) return false;
  // Columns past the right edge are skipped, and alpha must exceed 128, so faint antialiased edges
  // do not count. With left 4 and width 16, a bitmap 10 pixels wide is scanned in columns 4 to 9.
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = left; x < left + width && x < image.GetWidth(); ++x)
      if (image.GetAlpha(x, y) > 128) return true;
  return false;
}

class ComboBoxesTest : public testing::Test {
 protected:
  void SetUp() override { m_dialog = new CCombosDialog(); }
  void TearDown() override {
    // Destroy only queues a top-level window for deletion, so events are pumped to let it go
    // before the next test.
    m_dialog->Destroy();
    gui_test::Pump();
  }
  CCombosDialog* m_dialog = nullptr;
};

TEST_F(ComboBoxesTest, IconListOf932MaterialIconsShowsGlyphsAndOpensAtOnce) {
  CIconComboBox* icons = m_dialog->icons;
  icons->SetIconFont(u"Material Icons", BuiltLibrary());
  icons->AppendIcons(MaterialIconNames());
  ASSERT_EQ(icons->GetCount(), 933u);
  icons->SetStringSelection("home");
  m_dialog->Fit();
  ASSERT_TRUE(gui_test::ShowAndFocus(icons));

  const CIconItemGeometry& g = icons->Geometry();
  const wxBitmap none = icons->GetItemBitmap(0);
  const wxBitmap home = icons->GetItemBitmap(icons->GetSelection());
  // The bitmap fills the item from its left edge up to the text, hence textLeft as its width.
  EXPECT_EQ(home.GetLogicalWidth(), g.textLeft);
  EXPECT_EQ(home.GetLogicalHeight(), g.itemHeight);
  // "(none)" has no glyph; an icon's glyph lies in its box.
  EXPECT_FALSE(DrawnIn(none, 0, g.textLeft));
  EXPECT_TRUE(DrawnIn(home, g.glyphLeft, g.glyphWidth));
  // The margin left of the glyph box must stay empty, which catches a glyph drawn too far left.
  EXPECT_FALSE(DrawnIn(home, 0, g.glyphLeft));
  gui_test::SaveScreenshot(m_dialog, "icon_list");

  // The list opens with all its entries.
  GtkComboBox* combo = GTK_COMBO_BOX(icons->GetHandle());
  icons->Popup();
  const bool shown = gui_test::WaitFor([&] {
    // g_object_get writes a whole gboolean, which is an int, so a C++ bool would be too small
    // here.
    gboolean popupShown = FALSE;
    g_object_get(combo, "popup-shown", &popupShown, nullptr);
    return popupShown == TRUE;
  });
  EXPECT_TRUE(shown);
  icons->Dismiss();
  gui_test::Pump(100);
}

TEST_F(ComboBoxesTest, IconListIsDrivenByTheKeyboardAndNamedByItsLabel) {
  CIconComboBox* icons = m_dialog->icons;
  icons->SetIconFont(u"Font Awesome", BuiltLibrary());
  icons->AppendIcons({u"(none)", u"home", u"envelope", u"rss"});
  icons->SetSelection(0);
  m_dialog->Fit();
  ASSERT_TRUE(gui_test::ShowAndFocus(icons));
  ASSERT_TRUE(gui_test::WaitFor([&] { return icons->HasFocus(); }));
  EXPECT_TRUE(DrawnIn(icons->GetItemBitmap(3), icons->Geometry().glyphLeft, icons->Geometry().glyphWidth));

  int chosen = -1;
  // Setting the selection from code sends no event, and -1 is no valid index, so chosen becomes 1
  // only through the Down key moving on from item 0.
  icons->Bind(wxEVT_COMBOBOX, [&](wxCommandEvent& e) { chosen = e.GetSelection(); });
  wxUIActionSimulator keys;
  keys.Char(WXK_DOWN);
  ASSERT_TRUE(gui_test::WaitFor([&] { return chosen == 1; }));
  EXPECT_EQ(icons->GetStringSelection(), "home");

  AtkObject* accessible = gtk_widget_get_accessible(icons->GetHandle());
  EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_COMBO_BOX);
  // The set comes with a reference of its own; the relation and its targets belong to it, so it is
  // released only after the label's name is read.
  AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
  AtkRelation* labelled = atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY);
  ASSERT_TRUE(labelled);
  GPtrArray* labels = atk_relation_get_target(labelled);
  ASSERT_EQ(labels->len, 1u);
  EXPECT_STREQ(atk_object_get_name(ATK_OBJECT(g_ptr_array_index(labels, 0))), "Icon:");
  g_object_unref(relations);
  gui_test::SaveScreenshot(m_dialog, "icon_list_keys");
}

TEST_F(ComboBoxesTest, MissingIconFontShowsTheNamesWithoutGlyphs) {
  CIconComboBox* icons = m_dialog->icons;
  icons->SetIconFont(u"No Such Font", BuiltLibrary());
  icons->AppendIcons({u"(none)", u"home"});
  EXPECT_EQ(icons->GetString(1), "home");
  EXPECT_FALSE(DrawnIn(icons->GetItemBitmap(1), 0, icons->Geometry().textLeft));
  // An empty library folder: nothing is looked up relative to the working directory.
  icons->SetIconFont(u"Ionicons", CHostContext{});
  // The two earlier items stay in the list, so this one has index 2.
  icons->AppendIcon(u"home");
  EXPECT_FALSE(DrawnIn(icons->GetItemBitmap(2), 0, icons->Geometry().textLeft));
}

TEST_F(ComboBoxesTest, FontListOffersTheInstalledTrueTypeFontsSorted) {
  CFontCombobox* fonts = m_dialog->fonts;
  ASSERT_GT(fonts->GetCount(), 0u);
  EXPECT_NE(fonts->FindString("Liberation Sans", true), wxNOT_FOUND);
  // Strictly ascending without regard to case, so two names that differ only in case fail as well.
  for (unsigned i = 1; i < fonts->GetCount(); ++i)
    EXPECT_LT(fonts->GetString(i - 1).CmpNoCase(fonts->GetString(i)), 0) << fonts->GetString(i);
  EXPECT_TRUE(fonts->SetStringSelection("Liberation Sans"));
  m_dialog->Fit();
  ASSERT_TRUE(gui_test::ShowAndFocus(fonts));
  gui_test::SaveScreenshot(m_dialog, "font_list");
}

}  // namespace
