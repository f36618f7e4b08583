// The Part L1A 2006 compliance check in the window.
//
// Reports > Part L 2006 compliance opens a window of its own beside the
// worksheet with three pages: the whole Regulations Compliance Report (the
// header and sections 1 to 10, and on request the notional dwelling's
// worksheet lines with the window's captions), the working of the summer
// overheating check, and the inputs the report needs that the worksheet
// lacks (app/aids/compliance_inputs_panel.h). It follows every
// recalculation of the worksheet, as the rating badge does, in the interface
// language and the regional decimal mark, and writes the report with its
// working on a page of its own as a PDF or prints it through Qt's print
// dialog.
// (Files > Site summary… is app/aids/site_summary_view.h.)
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "app/frame/window_context.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace wendrel::app {

class ComplianceInputsPanel;
class WorksheetDisplay;
struct PartSlots;

class ComplianceWindow final : public QDialog {
 public:
  ComplianceWindow(const WindowContext& context, std::function<void(const QString&)> help, QWidget* parent);
  QTabWidget* Tabs() const { return tabs_; }
  // The report (page 1), the summer working (page 2), the inputs (page 3).
  QPlainTextEdit* Text() const { return text_; }
  QPlainTextEdit* Working() const { return working_; }
  ComplianceInputsPanel* Inputs() const { return inputs_; }
  QCheckBox* ShowNotional() const { return notional_; }
  QPushButton* Pdf() const { return pdf_; }
  QPushButton* Print() const { return print_; }

 private:
  QTabWidget* tabs_;
  QPlainTextEdit* text_;
  QPlainTextEdit* working_;
  ComplianceInputsPanel* inputs_;
  QCheckBox* notional_;
  QPushButton* pdf_;
  QPushButton* print_;
};

class ComplianceView final : public QObject {
 public:
  // `part_slots` gives the help window for F1 on the inputs.
  ComplianceView(const WindowContext& context, WorksheetDisplay& display, const PartSlots& part_slots,
                 QObject* parent);

  // Reports > Part L 2006 compliance.
  void ShowCompliance();
  // The window shown again from the worksheet as it stands (after each
  // change it follows on the next turn of the event loop).
  void Refresh();
  // The lines of the report page (with the notional worksheet's when asked
  // for), in the interface language.
  QStringList ComplianceText() const;
  // The lines of the summer working page.
  QStringList WorkingText() const;
  // The report, then a form feed and the summer working: what the PDF and
  // the print-out hold.
  QStringList PrintedText() const;
  // Writes those lines as a PDF, asking for the file through the dialogs.
  void SavePdf();
  // Prints them through the print dialog.
  void Print();

  ComplianceWindow* Window() const { return window_; }

 private:
  const WindowContext& context_;
  const PartSlots& part_slots_;
  ComplianceWindow* window_ = nullptr;
  bool refresh_pending_ = false;
};

}  // namespace wendrel::app
