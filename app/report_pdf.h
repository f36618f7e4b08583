// The report as a PDF for the client: the memo's lines on A4 pages in the
// memo's fixed-pitch font, each line as it stands (no wrapping, no
// reflowing, so the columns line up as on screen), the page number and the
// page count in the footer of every page.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

namespace wendrel::app {

// The PDF document of these lines. `font` gives the family; its size is the
// designed 10 points, smaller (down to 6 points) when the longest line
// would not fit the page's width otherwise. A line still too wide is cut at
// the right margin: the report's own lines are at most 84 characters and
// always fit whole.
QByteArray ReportPdf(const QStringList& lines, const QFont& font);

struct PdfWriteResult {
  bool ok = true;
  std::string reason;  // why not, for the error box
};

// Writes ReportPdf(lines, font) to `path`, replacing the file in one step as
// the data file is replaced: a failure leaves an existing file as it was,
// and a read-only file is refused.
PdfWriteResult WriteReportPdf(const QString& path, const QStringList& lines, const QFont& font);

}  // namespace wendrel::app
