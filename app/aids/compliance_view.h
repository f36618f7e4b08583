// The Part L1A 2006 compliance check in the window.
//
// Reports > Part L 2006 compliance opens a window of its own beside the
// worksheet: the fuel for main heating and its fuel factor, TER, DER, the
// verdict with the excess, each check with its value, limit and verdict, and
// on request the notional dwelling's worksheet lines. It follows every
// recalculation of the worksheet, as the rating badge does, and writes what
// it shows as a PDF.
//
// Files > Site summary… asks for a folder and lists each data file in it
// with its SAP rating, band, DER, TER and verdict (a click on a column
// heading sorts by it; a file that can't be read has a row that says why);
// the list is exported as CSV, and a double-click opens the file in the
// window, after the usual question about unsaved changes.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "app/frame/window_context.h"
#include "compliance/site_summary.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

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

class SiteSummaryWindow final : public QDialog {
 public:
  explicit SiteSummaryWindow(QWidget* parent);
  QTableWidget* Table() const { return table_; }
  QLabel* Folder() const { return folder_; }
  QPushButton* Export() const { return export_; }

 private:
  QLabel* folder_;
  QTableWidget* table_;
  QPushButton* export_;
};

class ComplianceView final : public QObject {
 public:
  // `open_data_file` opens a data file in place of the worksheet shown, as
  // Files > Load Data does (the site summary's double-click).
  ComplianceView(const WindowContext& context, WorksheetDisplay& display,
                 std::function<void(const QString&)> open_data_file, QObject* parent);

  // Reports > Part L 2006 compliance.
  void ShowCompliance();
  // The lines the compliance window shows (with the notional worksheet's
  // when asked for), in the interface language.
  QStringList ComplianceText() const;
  // Writes those lines as a PDF, asking for the file through the dialogs.
  void SavePdf();

  // Files > Site summary…: asks for the folder, then lists it.
  void ChooseSiteFolder();
  void ShowSite(const QString& folder);
  // Writes the rows listed as CSV, asking for the file.
  void ExportSiteCsv();
  // The row's data file, opened in the window.
  void OpenRow(int row);

  ComplianceWindow* Window() const { return window_; }
  SiteSummaryWindow* Site() const { return site_; }
  const std::vector<compliance::SiteRow>& SiteRows() const { return rows_; }

 private:
  void Refresh();
  void FillSite();

  const WindowContext& context_;
  std::function<void(const QString&)> open_data_file_;
  ComplianceWindow* window_ = nullptr;
  SiteSummaryWindow* site_ = nullptr;
  QString site_folder_;
  std::vector<compliance::SiteRow> rows_;
};

}  // namespace wendrel::app
