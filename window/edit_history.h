// The undo and redo of a project's changes. Every step keeps the whole project before and after
// the change (the menus' places and stored records, the site file): a project is small, and a
// step restored this way cannot drift from what the objects hold.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosting/project.h"

class CEditHistory {
 public:
  // Adds the step `name` from `before` to `after` and forgets the steps undone before it. A
  // change that changed nothing is no step; whether it was one.
  bool Record(std::string name, Project before, Project after);

  bool CanUndo() const { return m_next > 0; }
  bool CanRedo() const { return m_next < m_steps.size(); }
  // The name of the step Undo or Redo would take back or do again; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // Takes one step back or forward and returns the project as it is then. Only when CanUndo
  // or CanRedo.
  const Project& Undo();
  const Project& Redo();

  // Whether the project differs from the one last saved (or opened): some step lies between.
  bool IsModified() const { return m_saved != m_next; }
  // The current state is the one on disk.
  void MarkSaved() { m_saved = m_next; }
  // Forgets every step; the current state is the saved one (after New and Open).
  void Clear();

 private:
  struct Step {
    std::string name;
    Project before;
    Project after;
  };
  std::vector<Step> m_steps;
  size_t m_next = 0;  // the steps before this one are done
  // Where the saved state lies among the steps; none once the step leading to it is forgotten.
  std::optional<size_t> m_saved = 0;
};
