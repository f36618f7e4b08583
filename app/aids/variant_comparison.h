// Files > Compare with…: the worksheet in the window (the base) against a
// variant read from another data file, in a small window of its own: the
// inputs that differ (the caption of the row with its worksheet line, as the
// page shows it; the base and the variant value with the box's decimals; a
// click on a column heading sorts by it, the captions in worksheet order) and what the variant does to the SAP
// rating, the band, the energy cost and the CO2. The window's worksheet is
// left as it is.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>

#include "app/frame/window_context.h"
#include "variants/compare.h"

class QLabel;
class QTableWidget;

namespace wendrel::app {

class ComparisonWindow final : public QDialog {
 public:
  explicit ComparisonWindow(QWidget* parent);

  // `caption_of` gives an input's caption in the interface language.
  void ShowComparison(const QString& variant_name, const variants::Comparison& comparison,
                      const std::function<QString(const variants::InputDifference&)>& caption_of,
                      const std::function<QString(const variants::InputDifference&, bool variant)>& value_of,
                      QChar decimal);

  QTableWidget* Table() const { return table_; }
  QLabel* Outcome() const { return outcome_; }

 private:
  QTableWidget* table_;
  QLabel* outcome_;
};

class VariantComparison final : public QObject {
 public:
  VariantComparison(const WindowContext& context, QObject* parent);

  // The menu item: asks for the variant's data file, then compares.
  void ChooseVariant();
  // Compares with the data file at `path`; false (after a message naming
  // it) when the file can't be read.
  bool CompareWith(const QString& path);

  // Null until the first comparison.
  ComparisonWindow* Window() const { return window_; }

 private:
  QString CaptionOf(const variants::InputDifference& difference) const;
  QString ValueOf(const variants::InputDifference& difference, bool variant) const;

  const WindowContext& context_;
  variants::Comparison last_;
  ComparisonWindow* window_ = nullptr;
};

}  // namespace wendrel::app
