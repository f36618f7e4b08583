// Files > Improvements… and the button on page 11: the recommended
// improvements of the worksheet in the window (variants/improve.h) in a
// window of its own - the measures that apply, in the measures file's order,
// each with the rating, band and change of cost and CO2 with the ones above
// it and the environmental impact rating, the potential ratings, a line naming the measures left out because they
// change nothing for the dwelling, and the energy label - and the energy label of
// page 11 with the current and the potential rating and the environmental
// impact rating beside it, following every recalculation (none in tag mode,
// which shows no figures).
//
// The window's button loads the improved worksheet into the main window: a
// new, unsaved worksheet under a new name beside the data file
// ("house-improved.dbl"), so that a save never goes over the assessment it
// came from; Edit > Undo takes the improvements back. Its other button
// writes the improvements report, a one-page PDF with the label, the
// measures and their costs. The worksheet in the window is never changed by
// working out the list.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QObject>
#include <QString>

#include "app/aids/energy_label.h"
#include "app/aids/impact_group.h"
#include "app/frame/window_context.h"
#include "input/measures_file.h"
#include "variants/improve.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace wendrel::app {

class WorksheetDisplay;

// The texts and figures the window, the label and the PDF show, in the
// interface language.
struct ImprovementsView {
  QString title;
  QStringList heads;                 // measure, SAP rating, band, change of cost, change of CO2,
                                     // environmental impact rating and band
  QList<QStringList> rows;           // the current rating, one per measure, the potential rating
  QString left_out;                  // the line naming the measures that change nothing; empty for none
  QString note;                      // cumulative, from the current worksheet
  QString errors;                    // lines of the measures file left out, or the file unreadable
  QString withheld;                  // "No band: incomplete 3" while the worksheet shows no band
  EnergyLabelContent label;
  ImpactFigures impact;              // the environmental impact rating, current and potential
};

class ImprovementsWindow final : public QDialog {
 public:
  explicit ImprovementsWindow(QWidget* parent);

  void Show(const ImprovementsView& view, bool can_load);

  QTableWidget* Table() const { return table_; }
  EnergyLabel* Label() const { return label_; }
  QLabel* Errors() const { return errors_; }
  QLabel* LeftOut() const { return left_out_; }
  QPushButton* LoadButton() const { return load_; }
  QPushButton* PdfButton() const { return pdf_; }

 private:
  QTableWidget* table_;
  EnergyLabel* label_;
  QLabel* left_out_;
  QLabel* note_;
  QLabel* errors_;
  QPushButton* load_;
  QPushButton* pdf_;
};

// The one-page improvements report of `view` as PDF bytes.
QByteArray ImprovementsPdf(const ImprovementsView& view, const QString& heading);

class Improvements final : public QObject {
 public:
  Improvements(const WindowContext& context, WorksheetDisplay& display, QObject* parent);

  // The menu item and the button: works the list out and shows the window.
  void Open();
  // Loads the improved worksheet (see above); false when no measure applies.
  bool LoadImproved();
  // Asks for the PDF's name and writes the report; false when not written.
  bool ExportPdf();

  // The list of the worksheet as it is now, from the measures file of the
  // interface language (read again when the file has changed).
  variants::Improvements Work();
  ImprovementsView ViewOf(const variants::Improvements& improvements) const;

  EnergyLabel* PageLabel() const { return page_label_; }
  const ImpactGroup& PageImpact() const { return page_impact_; }
  ImprovementsWindow* Window() const { return window_; }  // null until first opened

 private:
  const MeasureList& Measures();
  void RefreshPageLabel();
  void SetTagMode(bool tags);
  QString Number(double value, int decimals) const;
  QString Signed(double value, int decimals) const;

  const WindowContext& context_;
  WorksheetDisplay& display_;
  EnergyLabel* page_label_ = nullptr;  // in Gb1102 on page 11
  ImpactGroup page_impact_;            // Gb1150 on page 11, beside the label
  ImprovementsWindow* window_ = nullptr;
  bool tag_mode_ = false;
  // The measures file last read, by its path and the time it was changed.
  QString measures_path_;
  QDateTime measures_time_;
  MeasureList measures_;
};

}  // namespace wendrel::app
