// The basics a worksheet still lacks, in the window: while any is missing the
// rating badge says "incomplete" with their number instead of a band, and a
// click on it lists them and brings the first one's box forward.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "app/window_context.h"
#include "worksheet/completeness.h"

class QListWidget;
class QListWidgetItem;

namespace wendrel::app {

// The caption of the row that shows `box` as the window shows it (the row's
// label, which carries the worksheet line), and the column's heading when the
// row has more than one value: "Walls Type 1 29, U-Value". Empty for a box no
// worksheet page shows in an edit.
QString BoxCaption(const ComponentList& components, int box);

class MissingInputs final : public QObject {
 public:
  MissingInputs(const WindowContext& context, QObject* parent);

  // Checks the worksheet as it stands; true when something is missing.
  bool Check();
  const std::vector<MissingInput>& Missing() const { return missing_; }
  // The lines of the list, in the interface language.
  QStringList Lines() const;

  // Lists the missing inputs under `anchor` and brings the first one's page
  // forward, its box focused. Null list before the first call.
  void ShowList(QWidget& anchor);
  QListWidget* List() const { return list_; }
  // Brings the page of a missing input forward (page "7" for the heating
  // efficiency, which is picked there from Table 4).
  void GoTo(const MissingInput& missing);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Chosen(QListWidgetItem* item);

  const WindowContext& context_;
  std::vector<MissingInput> missing_;
  QListWidget* list_ = nullptr;
};

}  // namespace wendrel::app
