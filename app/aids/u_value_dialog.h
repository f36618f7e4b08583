// The dialog of "Calculate U-value…": it builds one construction of a page-3
// row and shows its working line by line as the assessor types.
//
// Walls, roofs and other elements: the layers from the outside to the
// inside, each a layer of one material (from the materials table in the
// window's language, or a typed λ), a bridged layer (two materials and the
// fraction of the first) or an air layer, and the direction of heat flow.
// A ground floor: slab on the ground or suspended timber, its area and
// exposed perimeter, wall thickness, insulation, soil and edge insulation.
// Bad input shows the reason instead of a U and OK stays off. The working
// can be printed (a PDF), a construction kept in the user's library or
// started from a shipped or kept one; every question goes through the
// window's dialogs.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "construction/construction.h"
#include "construction/construction_file.h"
#include "input/number_input.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace wendrel::app {

class Dialogs;
struct FileDialogState;

class UValueDialog final : public QDialog {
 public:
  // `library`: the shipped typical constructions, then the user's own
  // (offered by "Start from…"); `user_library`: the user's file, empty
  // without a user data folder.
  UValueDialog(Dialogs& dialogs, FileDialogState& save_dialog, NumberSeparators separators,
               const construction::Construction& start, construction::MaterialsInUse materials,
               std::vector<construction::Construction> library, QString user_library, QWidget* parent);

  // The construction as the fields give it, and its U (none while the
  // input has a fault).
  construction::Construction Current() const;
  std::optional<double> U() const;
  // The working as shown.
  QStringList WorkingLines() const;

  // Fills the fields from `construction` (its element row stays this one's).
  void Show(const construction::Construction& construction);
  // Adds a layer at the end.
  void AddLayer(const construction::Layer& layer);

 private:
  void Recalculate();
  void ChooseMaterial();
  void StartFrom();
  void AddToLibrary();
  void Print();
  QString Number(double value) const;
  std::optional<double> ReadNumber(const QString& text) const;

  Dialogs& dialogs_;
  FileDialogState& save_dialog_;
  NumberSeparators separators_;
  construction::Element element_;
  bool floor_;
  construction::MaterialsInUse materials_;
  std::vector<construction::Construction> library_;
  QString user_library_;
  std::optional<double> u_;
  bool filling_ = false;

  QLineEdit* name_ = nullptr;
  QComboBox* heat_flow_ = nullptr;
  QTableWidget* layers_ = nullptr;
  std::vector<QLineEdit*> floor_edits_;  // area, perimeter, wall, insulation mm, λ, finishes, edge m, mm, λ
  QComboBox* floor_kind_ = nullptr;
  QComboBox* soil_ = nullptr;
  QComboBox* edge_ = nullptr;
  QPlainTextEdit* working_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace wendrel::app
