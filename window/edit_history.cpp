/*
 * Keeps a linear list of steps with m_next as the mark between done and undone ones, so that Undo
 * and Redo only move the mark.
 */
#include "window/edit_history.h"

#include <algorithm>

bool CEditHistory::Record(EditStep step) {
  const bool same =
      step.before == step.after && std::all_of(step.menus.begin(), step.menus.end(),
                                               [](const MenuChange& menu) { return menu.before == menu.after; });
  if (same) return false;
  m_steps.resize(m_next);
  // Saved at 3 and undone to 1, two new steps would reach 3 again and look saved.
  if (m_saved && *m_saved > m_next) m_saved.reset();
  m_steps.push_back(std::move(step));
  ++m_next;
  return true;
}

std::string CEditHistory::UndoName() const { return CanUndo() ? m_steps[m_next - 1].name : std::string(); }

std::string CEditHistory::RedoName() const { return CanRedo() ? m_steps[m_next].name : std::string(); }

const EditStep& CEditHistory::Undo() { return m_steps[--m_next]; }

const EditStep& CEditHistory::Redo() { return m_steps[m_next++]; }

void CEditHistory::Clear() {
  m_steps.clear();
  m_next = 0;
  m_saved = 0;
}
