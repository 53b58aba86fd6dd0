/*
 * Drives CEditHistory with hand-made steps that differ only in name and menu id, so an expectation
 * can tell which step came back. The first test walks two steps back and forth across a saved
 * position, and the second replaces an undone step and then empties the history.
 */
#include "window/edit_history.h"

#include <gtest/gtest.h>

namespace {

ProjectMenu Menu(int32_t id) { return ProjectMenu{id, RECT{0, 0, 200, 350}, {1, 2, 3}}; }

// A step that turns the one menu with id `from` into the one with id `to`.
EditStep Step(const char* name, int32_t from, int32_t to) { return {name, {{0, Menu(from), Menu(to)}}, {}, {}}; }

}  // namespace

TEST(EditHistory, UndoAndRedoWalkTheStepsAndTellTheSavedState) {
  CEditHistory history;
  EXPECT_FALSE(history.IsModified());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Record(Step("Nothing", 1, 1))) << "a change that changed nothing is no step";
  EXPECT_FALSE(history.Record({"Nothing", {}, {}, {}}));
  EXPECT_TRUE(history.Record(Step("Add Menu", 1, 2)));
  EXPECT_TRUE(history.Record(Step("Width", 2, 3)));
  EXPECT_TRUE(history.IsModified());
  EXPECT_EQ(history.UndoName(), "Width");

  // The saved position is after both steps, so one undo leaves it and only the second redo returns
  // to it.
  history.MarkSaved();
  EXPECT_FALSE(history.IsModified());
  EXPECT_EQ(history.Undo().name, "Width");
  EXPECT_TRUE(history.IsModified());
  EXPECT_EQ(history.RedoName(), "Width");
  EXPECT_EQ(history.Undo().name, "Add Menu");
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.UndoName(), "");
  EXPECT_EQ(history.Redo().name, "Add Menu");
  EXPECT_EQ(history.Redo().name, "Width");
  EXPECT_FALSE(history.IsModified()) << "back at the saved state";
  EXPECT_FALSE(history.CanRedo());
}

TEST(EditHistory, ANewStepAfterUndoForgetsTheStepsUndoneAndTheSavedStateAmongThem) {
  CEditHistory history;
  history.Record(Step("Add Menu", 1, 2));
  history.MarkSaved();
  history.Undo();
  // The saved state lay after Add Menu, which this step replaces, so neither the undo nor the redo
  // below ends unmodified.
  history.Record(Step("Delete Menu", 1, 4));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo().name, "Delete Menu");
  EXPECT_TRUE(history.IsModified()) << "the saved state can no longer be reached";
  EXPECT_EQ(history.Redo().menus[0].after, Menu(4));
  EXPECT_TRUE(history.IsModified());

  // Clearing also forgets the unreachable saved state: an empty history counts as unmodified
  // again.
  history.Clear();
  EXPECT_FALSE(history.IsModified());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}
