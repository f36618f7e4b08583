/*
 * Sets up a high-resolution printer with the report's page layout and lets the user choose through
 * the window's dialogs. It then draws with the same PaintReportPages that the PDF uses.
 */
#include "app/pages/report_print.h"

#include <QPrinter>

#include "app/frame/dialogs.h"
#include "app/pages/report_pdf.h"

namespace wendrel::app {

PrintOutcome PrintReportLines(Dialogs& dialogs, const QString& title, const QStringList& lines, const QFont& font) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  printer.setCreator(QStringLiteral("Wendrel"));
  printer.setPageLayout(ReportPageLayout());
  // When the dialog is declined, nothing is printed.
  if (!dialogs.Print(printer, title)) return PrintOutcome::kCancelled;
  return PaintReportPages(printer, printer.resolution(), lines, font) ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace wendrel::app
