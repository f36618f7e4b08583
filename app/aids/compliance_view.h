// The Part L1A 2006 compliance check in the window.
//
// Reports > Part L 2006 compliance opens a window of its own beside the
// worksheet: the fuel for main heating and its fuel factor, TER, DER, the
// verdict with the excess, each check with its value, limit and verdict, and
// on request the notional dwelling's worksheet lines. It follows every
// recalculation of the worksheet, as the rating badge does, and writes what
// it shows as a PDF. (Files > Site summary… is app/aids/site_summary_view.h.)
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

#include "app/frame/window_context.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace wendrel::app {

class WorksheetDisplay;

class ComplianceWindow final : public QDialog {
 public:
  explicit ComplianceWindow(QWidget* parent);
  QPlainTextEdit* Text() const { return text_; }
  QCheckBox* ShowNotional() const { return notional_; }
  QPushButton* Pdf() const { return pdf_; }

 private:
  QPlainTextEdit* text_;
  QCheckBox* notional_;
  QPushButton* pdf_;
};

class ComplianceView final : public QObject {
 public:
  ComplianceView(const WindowContext& context, WorksheetDisplay& display, QObject* parent);

  // Reports > Part L 2006 compliance.
  void ShowCompliance();
  // The lines the compliance window shows (with the notional worksheet's
  // when asked for), in the interface language.
  QStringList ComplianceText() const;
  // Writes those lines as a PDF, asking for the file through the dialogs.
  void SavePdf();

  ComplianceWindow* Window() const { return window_; }

 private:
  void Refresh();

  const WindowContext& context_;
  ComplianceWindow* window_ = nullptr;
};

}  // namespace wendrel::app
