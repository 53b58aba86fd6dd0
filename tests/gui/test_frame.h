// The editor window with its choosers answered from a table, as the user would pick.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "window/editor_frame.h"

class TestFrame : public CEditorFrame {
 public:
  using CEditorFrame::CEditorFrame;
  std::map<EChooser, std::string> answers;
  std::vector<std::string> asked;  // the folders the choosers opened in

 protected:
  std::string Choose(EChooser kind, const std::string& folder, const std::string&) override {
    asked.push_back(folder);
    return answers[kind];
  }
};
