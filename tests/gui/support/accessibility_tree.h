// The accessibility tree (AT-SPI) of this process as another process reads it, the way an
// assistive tool does: tests/gui/atspi_tree.py, run while this process answers the bus from its
// own event loop. Needs a GUI test registered with ACCESSIBILITY.
#pragma once

#include <unistd.h>
#include <wx/process.h>
#include <wx/sstream.h>
#include <wx/string.h>
#include <wx/tokenzr.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>

#include <vector>

#include "tests/gui/support/gui_test.h"

namespace gui_test {

struct CAccessible {
  wxString role, name, description, labels;
};

// The tree of this process, as tests/gui/atspi_tree.py prints it.
inline std::vector<CAccessible> ReadAccessibilityTree() {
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

inline const CAccessible* Find(const std::vector<CAccessible>& tree, const wxString& role, const wxString& nameOrLabel) {
  for (const CAccessible& node : tree)
    if (node.role == role && (node.name == nameOrLabel || node.labels == nameOrLabel)) return &node;
  return nullptr;
}

}  // namespace gui_test
