// Undo and redo: the worksheet comes back exactly, the saved state is known,
// and history limits hold.
#include <gtest/gtest.h>

#include "worksheet/calc_worksheet.h"
#include "worksheet/undo_history.h"

namespace wendrel {
namespace {

// Applies a change to the worksheet, recalculates and records it as the
// window does.
void Change(UndoHistory& history, Worksheet& ws, int box, double value) {
  const Worksheet before = ws;
  ws.Vals[box] = value;
  CalcWorksheet(ws);
  history.Record(before, ws, "box " + std::to_string(box));
}

Worksheet Dwelling() {
  Worksheet ws;
  ws.Vals[1] = 50;
  ws.Vals[2] = 2.5;
  ws.Vals[60] = 80;
  ws.Vals[61] = 0.45;
  ws.Vals[300] = 78;
  ws.Opts[33] = 3;
  ws.ProjData[2].SetText("14 Hawthorn Close");
  CalcWorksheet(ws);
  return ws;
}

TEST(UndoHistory, UndoAndRedoRestoreEveryBoxOptionAndRow) {
  UndoHistory history;
  Worksheet ws = Dwelling();
  const Worksheet start = ws;
  Change(history, ws, 1, 60);
  const Worksheet after_area = ws;
  Worksheet before = ws;
  ws.Opts[33] = 2;
  ws.ProjData[2].SetText("16 Hawthorn Close");
  CalcWorksheet(ws);
  history.Record(before, ws, "Ventilation type");
  const Worksheet end = ws;

  EXPECT_EQ(history.UndoDescription(), "Ventilation type");
  ASSERT_TRUE(history.Undo(ws));
  EXPECT_EQ(ws, after_area);
  EXPECT_EQ(history.UndoDescription(), "box 1");
  EXPECT_EQ(history.RedoDescription(), "Ventilation type");
  ASSERT_TRUE(history.Undo(ws));
  EXPECT_EQ(ws, start);
  EXPECT_FALSE(history.Undo(ws));
  ASSERT_TRUE(history.Redo(ws));
  ASSERT_TRUE(history.Redo(ws));
  EXPECT_EQ(ws, end);
  EXPECT_FALSE(history.Redo(ws));
}

TEST(UndoHistory, AChangeThatTouchesNothingIsNotRecorded) {
  UndoHistory history;
  Worksheet ws = Dwelling();
  EXPECT_FALSE(history.Record(ws, ws, "nothing"));
  EXPECT_FALSE(history.CanUndo());
}

TEST(UndoHistory, SavedStateFollowsUndoRedoAndANewBranch) {
  UndoHistory history;
  Worksheet ws = Dwelling();
  EXPECT_TRUE(history.AtSavedState());
  Change(history, ws, 1, 60);
  EXPECT_FALSE(history.AtSavedState());
  history.Undo(ws);
  EXPECT_TRUE(history.AtSavedState());  // back where it was loaded
  history.Redo(ws);
  history.MarkSaved();
  history.Undo(ws);
  EXPECT_FALSE(history.AtSavedState());
  Change(history, ws, 2, 2.7);  // a new branch: the saved state is gone
  history.Undo(ws);
  EXPECT_FALSE(history.AtSavedState());
  history.Reset();
  EXPECT_TRUE(history.AtSavedState());
  EXPECT_FALSE(history.CanUndo());
}

TEST(UndoHistory, KeepsTheLastStepsWithinTheLimitAndStaysSmall) {
  UndoHistory history;
  Worksheet ws = Dwelling();
  for (int i = 1; i <= 1500; ++i) Change(history, ws, 1, 50 + i);
  EXPECT_EQ(history.StepCount(), UndoHistory::kDefaultLimit);
  int undone = 0;
  while (history.Undo(ws)) ++undone;
  EXPECT_EQ(undone, 1000);
  EXPECT_EQ(ws.Vals[1], 50 + 500);
  // A step stores only the boxes it changed (the area and what follows from
  // it), not the whole worksheet of about 17 kB.
  EXPECT_LT(history.MemoryBytes(), 1000u * 4000u);
}

TEST(UndoHistory, ALimitBelowTheSavedStateForgetsIt) {
  UndoHistory history(2);
  Worksheet ws = Dwelling();
  Change(history, ws, 1, 51);
  Change(history, ws, 1, 52);
  Change(history, ws, 1, 53);  // the loaded state has dropped out
  while (history.Undo(ws)) {
  }
  EXPECT_EQ(ws.Vals[1], 51);
  EXPECT_FALSE(history.AtSavedState());
}

}  // namespace
}  // namespace wendrel
