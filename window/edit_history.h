// The undo and redo of a project's changes. A step keeps only what it changed: each menu it
// changed as it was before and after (its place and stored record), and the project's own
// settings (site file, site folder, page) when it changed those, so that a change costs the
// menus it changes, not the whole project. A step restored this way cannot drift from what the
// objects hold, as every menu it names is loaded again from the record it kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosting/project.h"

// One menu's part of a step: the menu at `index` before and after it. No menu before: the step
// added it there; none after: the step removed it.
struct MenuChange {
  size_t index = 0;
  std::optional<ProjectMenu> before;
  std::optional<ProjectMenu> after;

  bool operator==(const MenuChange&) const = default;
};

// The project's settings beside its menus.
struct ProjectSettings {
  std::string siteFile;
  std::string siteFolder;
  PageSettings page;

  bool operator==(const ProjectSettings&) const = default;
  static ProjectSettings Of(const Project& project) { return {project.siteFile, project.siteFolder, project.page}; }
  void ApplyTo(Project& project) const {
    project.siteFile = siteFile;
    project.siteFolder = siteFolder;
    project.page = page;
  }
};

struct EditStep {
  std::string name;
  // In the order the change made them; a removal and an addition at one index are two entries.
  std::vector<MenuChange> menus;
  ProjectSettings before;
  ProjectSettings after;
};

class CEditHistory {
 public:
  // Adds `step` and forgets the steps undone before it. A step that changed nothing (each menu
  // and the settings as they were) is none; whether it was one.
  bool Record(EditStep step);

  bool CanUndo() const { return m_next > 0; }
  bool CanRedo() const { return m_next < m_steps.size(); }
  // The name of the step Undo or Redo would take back or do again; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // Takes one step back or forward and returns it, for the caller to apply backward or forward.
  // Only when CanUndo or CanRedo.
  const EditStep& Undo();
  const EditStep& Redo();

  // Whether the project differs from the one last saved (or opened): some step lies between.
  bool IsModified() const { return m_saved != m_next; }
  // The current state is the one on disk.
  void MarkSaved() { m_saved = m_next; }
  // Forgets every step; the current state is the saved one (after New and Open).
  void Clear();

 private:
  std::vector<EditStep> m_steps;
  size_t m_next = 0;  // the steps before this one are done
  // Where the saved state lies among the steps; none once the step leading to it is forgotten.
  std::optional<size_t> m_saved = 0;
};
