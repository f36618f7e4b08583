// Printing a report: the worksheet report, the compliance report, the site
// summary. Qt's print dialog is asked through the window's dialogs (so the
// tests answer it by script), then the lines are printed on A4 pages as the
// PDF lays them out: the report's fixed-pitch font at 10 points, each line
// whole, the page number and page count in the footer.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace wendrel::app {

class Dialogs;

enum class PrintOutcome { kPrinted, kCancelled, kFailed };

// Asks for the printer with the dialog titled `title` (also the document's
// name in the print queue) and prints `lines` in `font`'s family. kFailed
// when the printer chosen could not be drawn on; the caller says so.
PrintOutcome PrintReportLines(Dialogs& dialogs, const QString& title, const QStringList& lines, const QFont& font);

}  // namespace wendrel::app
