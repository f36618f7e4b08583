// Undo and redo of the worksheet: Edit > Undo (Ctrl+Z) and Edit > Redo
// (Ctrl+Y, Ctrl+Shift+Z), named in the interface language by what the user
// sees: the caption of the box's row with its worksheet line ("Undo Ground
// floor 1, Area m²", "Undo Energy for lighting 93, 109"), a list's caption
// with the item picked, a project field's label, a colour's category.
//
// Every accepted change reaches the history through the document: the
// cycle that ends every input, and the changes without a cycle (a project
// field, a colour), tell the document, which tells Capture. Capture compares
// the worksheet with the one it last saw and keeps what the user changed as
// one step (see worksheet_change.h for what counts); a refresh that changed
// nothing records nothing. Undo puts the step's entries back, recalculates,
// shows everything again and sets Modified by whether the worksheet is back
// at what the data file holds.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "app/frame/window_context.h"
#include "worksheet/undo_history.h"

class QAction;

namespace wendrel::app {


class UndoRedo final : public QObject {
 public:
  // Shows what the worksheet display leaves to others: the colours, and
  // the project fields with their labels (each only when a step changed it).
  using ShowRest = std::function<void(bool colours, bool project)>;
  UndoRedo(const WindowContext& context, ShowRest show_rest, QObject* parent);

  // After every accepted change: records what changed since the last step.
  // Nothing is recorded before the first StartFresh (the start-up reads the
  // data file) nor between Suspend and the next StartFresh.
  void Capture();
  // A fresh history from the worksheet as it is, which counts as saved:
  // after a data file was read (start-up, Files > Load Data) or "New".
  void StartFresh();
  // Until the next StartFresh: a data file is about to replace the
  // worksheet, which is no change of the user's.
  void Suspend();
  // The data file now holds the worksheet.
  void MarkSaved();

  bool Undo();
  bool Redo();

  // The menu texts: "Undo Walls Type 1 29, U-value", or "Undo" with nothing to undo.
  QString UndoText() const;
  QString RedoText() const;
  // What a step's name says in the interface language ("Walls Type 1 29, U-value").
  QString Describe(const std::string& key) const;

  const UndoHistory& History() const { return history_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectActions();
  // Undo or redo (`step`) as one change of the document, then the rest shown.
  bool TakeStep(bool (UndoHistory::*step)(Worksheet&));
  void UpdateActions();

  const WindowContext& context_;
  ShowRest show_rest_;
  UndoHistory history_;
  Worksheet seen_;        // the worksheet as the last step left it
  bool active_ = false;   // StartFresh has run, and no Suspend since
  bool applying_ = false;  // an undo or redo is being shown
  QAction* undo_action_ = nullptr;  // Mn00Undo
  QAction* redo_action_ = nullptr;  // Mn00Redo
};

}  // namespace wendrel::app
