/*
 * Moves m_next along the list of steps; the ones from it on are those undone.
 */
#include "window/edit_history.h"

bool CEditHistory::Record(std::string name, Project before, Project after) {
  if (before == after) return false;
  m_steps.resize(m_next);
  // Saved at 3 and undone to 1, that state is gone once a new step is added.
  if (m_saved && *m_saved > m_next) m_saved.reset();
  m_steps.push_back({std::move(name), std::move(before), std::move(after)});
  ++m_next;
  return true;
}

std::string CEditHistory::UndoName() const { return CanUndo() ? m_steps[m_next - 1].name : std::string(); }

std::string CEditHistory::RedoName() const { return CanRedo() ? m_steps[m_next].name : std::string(); }

const Project& CEditHistory::Undo() { return m_steps[--m_next].before; }

const Project& CEditHistory::Redo() { return m_steps[m_next++].after; }

void CEditHistory::Clear() {
  m_steps.clear();
  m_next = 0;
  m_saved = 0;
}
