// The report as a PDF for the client: the memo's lines on A4 pages in the
// memo's fixed-pitch font, each line as it stands (no wrapping, no
// reflowing, so the columns line up as on screen), the page number and the
// page count in the footer of every page.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace wendrel::app {

// Draws these lines on the pages of `device` (a PDF writer or a printer, its
// page layout set, `resolution` its dots per inch) as ReportPdf lays them
// out, a line that is only a form feed starting a new page; false when
// nothing could be drawn on it (no printer, a file that could not be written).
bool PaintReportPages(QPagedPaintDevice& device, int resolution, const QStringList& lines, const QFont& font);

// The page layout of the report: A4, upright, margins of 15 mm.
QPageLayout ReportPageLayout();

// The PDF document of these lines, in `font`'s family at 10 points: lines
// of up to 85 characters fit the width of the page. A longer line (a long
// caption pushes its values to the right) is drawn narrower, whole, so that
// nothing is cut and the other lines keep their size and their columns.
// A line that is only a form feed ("\f") starts a new page.
QByteArray ReportPdf(const QStringList& lines, const QFont& font);

struct PdfWriteResult {
  bool ok = true;
  std::string reason;  // why not, for the error box
};

// Writes PDF bytes to `path`, replacing the file in one step as the data
// file is replaced: a failure leaves an existing file as it was, and a
// read-only file is refused.
PdfWriteResult WritePdfFile(const QString& path, const QByteArray& bytes);

// Writes ReportPdf(lines, font) to `path`, replacing the file in one step as
// the data file is replaced: a failure leaves an existing file as it was,
// and a read-only file is refused.
PdfWriteResult WriteReportPdf(const QString& path, const QStringList& lines, const QFont& font);

}  // namespace wendrel::app
