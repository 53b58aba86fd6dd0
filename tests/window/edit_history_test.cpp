/*
 * Walks CEditHistory through recorded steps, undo and redo, and checks when it calls the project
 * modified. A step has a name and the project before and after it; Undo gives back the earlier
 * project and Redo the later one. The saved mark belongs to one state in that row, so leaving the
 * state and coming back to it changes the answer.
 */
#include "window/edit_history.h"

#include <gtest/gtest.h>

namespace {

// A project told apart by its one menu's id.
Project State(int32_t id) {
  Project project;
  project.menus.push_back(ProjectMenu{id, RECT{0, 0, 200, 350}, {1, 2, 3}});
  return project;
}

}  // namespace

TEST(EditHistory, UndoAndRedoWalkTheStepsAndTellTheSavedState) {
  CEditHistory history;
  EXPECT_FALSE(history.IsModified());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Record("Nothing", State(1), State(1))) << "a change that changed nothing is no step";
  EXPECT_TRUE(history.Record("Add Menu", State(1), State(2)));
  EXPECT_TRUE(history.Record("Width", State(2), State(3)));
  EXPECT_TRUE(history.IsModified());
  EXPECT_EQ(history.UndoName(), "Width");

  history.MarkSaved();
  EXPECT_FALSE(history.IsModified());
  EXPECT_EQ(history.Undo(), State(2));
  EXPECT_TRUE(history.IsModified());
  EXPECT_EQ(history.RedoName(), "Width");
  EXPECT_EQ(history.Undo(), State(1));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.UndoName(), "");
  EXPECT_EQ(history.Redo(), State(2));
  EXPECT_EQ(history.Redo(), State(3));
  EXPECT_FALSE(history.IsModified()) << "back at the saved state";
  EXPECT_FALSE(history.CanRedo());
}

TEST(EditHistory, ANewStepAfterUndoForgetsTheStepsUndoneAndTheSavedStateAmongThem) {
  CEditHistory history;
  history.Record("Add Menu", State(1), State(2));
  history.MarkSaved();
  history.Undo();
  // State 4 takes the place of state 2, one step from the start. The saved mark went with state 2,
  // so standing one step in again does not count as saved.
  history.Record("Delete Menu", State(1), State(4));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), State(1));
  EXPECT_TRUE(history.IsModified()) << "the saved state can no longer be reached";
  EXPECT_EQ(history.Redo(), State(4));
  EXPECT_TRUE(history.IsModified());

  history.Clear();
  EXPECT_FALSE(history.IsModified());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}
