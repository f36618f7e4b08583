// The boiler look-up: "Pick a boiler from the database…" from a right-click
// on row 4a's label on page 7 (for the system page 7 shows), the button
// beside the heating grid and Files > Boiler database…. A window of its own
// (not modal) searches the boiler efficiency data file in use as the user
// types (brand, model, qualifier, GC number), filters it by fuel and type
// and lists the boilers; a double-click or "Fill row 4a" fills row 4a of the
// system with the boiler's SEDBUK efficiency, heating type 1 and
// responsiveness 1 and the boiler's description, marks the row's source as
// the boiler database and keeps the boiler's type and index beside it (see
// heating::BoilerTypeOptOf), one step for Edit > Undo.
//
// "Use a data file…" chooses the file (read, never changed) through the
// window's one dialog interface; a usable file is remembered in the
// preferences, one that can't be used is named with the reader's words and
// the previous choice stays. Until a file is chosen the made-up boilers
// shipped with the program are read, and the window says so. A boiler
// picked earlier that the file in use does not hold keeps its row as it is;
// the window and the tool tip of row 4a's description say it was not found.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <vector>

#include "app/frame/dialogs.h"
#include "app/frame/window_context.h"
#include "boilers/boiler_file_choice.h"
#include "boilers/boiler_search.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace wendrel::app {

class EventHook;

class BoilerPickerWindow final : public QDialog {
 public:
  explicit BoilerPickerWindow(QWidget* parent);

  QLineEdit* Search() const { return search_; }
  QComboBox* Fuel() const { return fuel_; }
  QComboBox* Type() const { return type_; }
  QTableWidget* List() const { return list_; }
  QLabel* FileLine() const { return file_; }
  QLabel* Note() const { return note_; }
  QLabel* System() const { return system_; }
  QLabel* Count() const { return count_; }
  QPushButton* UseFile() const { return use_file_; }
  QPushButton* Fill() const { return fill_; }
  QPushButton* CloseButton() const { return close_; }

 private:
  QLineEdit* search_;
  QComboBox* fuel_;
  QComboBox* type_;
  QTableWidget* list_;
  QLabel* file_;
  QLabel* note_;
  QLabel* system_;
  QLabel* count_;
  QPushButton* use_file_;
  QPushButton* fill_;
  QPushButton* close_;
};

class BoilerLookup final : public QObject {
 public:
  BoilerLookup(const WindowContext& context, QObject* parent);

  // Opens the window for row 4a of the system page 7 shows.
  void Open();
  // "Use a data file…": false when nothing was chosen or the file can't be used.
  bool UseDataFile();
  // Fills row 4a with the boiler of list row `row`; false for no such row.
  bool PickRow(int row);
  // The list again, for the search text and filters as they are.
  void Refresh();

  BoilerPickerWindow* Window() const { return window_; }  // null until first opened
  const boilers::BoilerSearch& Search() const { return search_; }
  const boilers::BoilerFileChoice& Choice() const { return choice_; }
  // Why the boiler row 4a of `system` was picked from is not shown: empty
  // when the row holds no database boiler or the file in use has it.
  QString NotFoundText(int system);

 private:
  void LoadChosenFile();
  void ShowTexts();
  void UpdateNotes();
  int SystemShown() const;

  const WindowContext& context_;
  BoilerPickerWindow* window_ = nullptr;
  EventHook* hook_ = nullptr;
  boilers::BoilerFileChoice choice_;
  boilers::BoilerSearch search_;
  QString file_problems_;
  bool loaded_ = false;
  int system_ = 0;
  std::vector<std::size_t> shown_;  // the boilers listed, by their position in the file
  FileDialogState file_dialog_;
};

}  // namespace wendrel::app
