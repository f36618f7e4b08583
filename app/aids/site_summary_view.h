// Files > Site summary…: a folder of plots at once.
//
// It asks for a folder and lists each data file in it with its SAP rating,
// band, DER, TER and verdict (a click on a column heading sorts by it; a
// file that can't be read has a row that says why); below the list, per
// dwelling type (project row 23), the air pressure tests the type needs,
// the plots tested and those still to test. The list is exported as CSV
// (with a column per criterion of the compliance report), written as a PDF
// or printed, and a double-click opens the file in the window, after the
// usual question about unsaved changes.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/frame/window_context.h"
#include "compliance/site_summary.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace wendrel::app {

class SiteSummaryWindow final : public QDialog {
 public:
  explicit SiteSummaryWindow(QWidget* parent);
  QTableWidget* Table() const { return table_; }
  QLabel* Folder() const { return folder_; }
  // The pressure tests of each dwelling type.
  QPlainTextEdit* Tests() const { return tests_; }
  QPushButton* Export() const { return export_; }
  QPushButton* Pdf() const { return pdf_; }
  QPushButton* Print() const { return print_; }

 private:
  QLabel* folder_;
  QTableWidget* table_;
  QPlainTextEdit* tests_;
  QPushButton* export_;
  QPushButton* pdf_;
  QPushButton* print_;
};

class SiteSummaryView final : public QObject {
 public:
  // `open_data_file` opens a data file in place of the worksheet shown, as
  // Files > Load Data does (the double-click).
  SiteSummaryView(const WindowContext& context, std::function<void(const QString&)> open_data_file, QObject* parent);

  // Files > Site summary…: asks for the folder, then lists it.
  void ChooseSiteFolder();
  void ShowSite(const QString& folder);
  // Writes the rows listed as CSV, asking for the file.
  void ExportSiteCsv();
  // The lines the PDF and the print-out get: the title, the folder, a line
  // per plot in the list's order, then the pressure tests.
  QStringList SiteText() const;
  void SavePdf();
  void Print();
  // The row's data file, opened in the window.
  void OpenRow(int row);

  SiteSummaryWindow* Site() const { return site_; }
  const std::vector<compliance::SiteRow>& SiteRows() const { return rows_; }

 private:
  void FillSite();
  // The list's rows in the order shown (sorted by a heading or not).
  std::vector<const compliance::SiteRow*> RowsShown() const;

  const WindowContext& context_;
  std::function<void(const QString&)> open_data_file_;
  SiteSummaryWindow* site_ = nullptr;
  QString site_folder_;
  std::vector<compliance::SiteRow> rows_;
};

}  // namespace wendrel::app
