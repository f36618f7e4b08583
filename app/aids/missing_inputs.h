// The basics a worksheet still lacks and the impossible values it holds, in
// the window: while any is there the rating badge says "check inputs" or
// "incomplete" with their number instead of a band, and a click on it lists
// them (the impossible values first) and brings the first one's box forward.
// Under a missing exposed wall the list offers the statement "This dwelling
// has no exposed walls" (Opts[106]), a change of the worksheet like any other.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "app/frame/window_context.h"
#include "worksheet/completeness.h"

class QListWidget;
class QListWidgetItem;

namespace wendrel::app {


class MissingInputs final : public QObject {
 public:
  MissingInputs(const WindowContext& context, QObject* parent);

  // Checks the worksheet as it stands; true when something is missing or
  // impossible (no band then).
  bool Check();
  const std::vector<MissingInput>& Missing() const { return check_.missing; }
  const RatingCheck& Rating() const { return check_; }
  // The lines of the list, in the interface language: the impossible values
  // (their warning and row caption), then the missing inputs, with the
  // statement of no exposed walls under a missing wall.
  QStringList Lines() const;
  // Stating that the dwelling has no exposed walls: `state` stores it and
  // recalculates.
  void OnNoExposedWalls(std::function<void()> state) { state_no_walls_ = std::move(state); }

  // Lists the missing inputs under `anchor` and brings the first one's page
  // forward, its box focused. Null list before the first call.
  void ShowList(QWidget& anchor);
  QListWidget* List() const { return list_; }
  // Brings the page of a box forward (page "7" for a heating efficiency,
  // which is picked there from Table 4), the box focused.
  void GoTo(int box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Chosen(QListWidgetItem* item);
  struct Entry {
    QString text;
    int box;              // the box it leads to
    bool statement;       // the statement of no exposed walls
  };
  std::vector<Entry> Entries() const;
  void FillList();

  const WindowContext& context_;
  RatingCheck check_;
  std::vector<Entry> entries_;
  QListWidget* list_ = nullptr;
  std::function<void()> state_no_walls_;
};

}  // namespace wendrel::app
