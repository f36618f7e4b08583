// A bar chart of where the energy goes (page 11): one bar per part of a
// breakdown (worksheet/energy_breakdown.h), its caption naming the value
// axis and its items the bars, both from the language file like a radio
// group's. The display refresh gives it the worksheet; a chart out of
// sight keeps the values and draws them when it comes into view, so a
// recalculation on another page costs it nothing. Its colours follow the
// group box it stands in (the category colours), text always readable on
// them, and every bar carries its value, so it reads in print too.
#pragma once

#include <QChartView>
#include <QStringList>
#include <span>
#include <vector>

#include "worksheet/energy_breakdown.h"
#include "worksheet/worksheet.h"

class QBarSet;
class QBarCategoryAxis;
class QValueAxis;

namespace wendrel::app {

class EnergyChart final : public QChartView {
  Q_OBJECT

 public:
  EnergyChart(std::span<const BreakdownPart> parts, const QString& caption, const QStringList& labels,
              QWidget* parent = nullptr);

  std::span<const BreakdownPart> Parts() const { return parts_; }

  // The value axis's title.
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // The bars' names, one per part, in the parts' order.
  QStringList Labels() const { return labels_; }
  // False when there is no such bar.
  bool SetLabel(int index, const QString& label);

  // The parts of the worksheet, drawn now or when the chart comes into view;
  // the numbers with the decimal mark the boxes show ('.' or ',').
  void ShowWorksheet(const Worksheet& ws, char decimal_mark = '.');
  // The values the bars show, in the parts' order.
  std::vector<double> Values() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Draw();
  void ApplyColours();
  void ApplyLabels();

  std::span<const BreakdownPart> parts_;
  QString caption_;
  QStringList labels_;
  std::vector<double> shown_;    // what the bars show
  std::vector<double> pending_;  // the last worksheet's values
  QBarSet* bars_ = nullptr;
  QBarCategoryAxis* names_ = nullptr;
  QValueAxis* values_ = nullptr;
  char decimal_mark_ = '.';
};

}  // namespace wendrel::app
