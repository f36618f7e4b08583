/*
 * Turns report lines into paged output. ReportPdf opens a PDF writer on an in-memory buffer with
 * ReportPageLayout, and PaintReportPages, which printing shares, splits the lines into pages and
 * draws each with a centred "page / count" footer. WritePdfFile first checks that the target can
 * be replaced and then writes the bytes through the file-system layer. A paint that fails leaves
 * the bytes empty, and WritePdfFile reports that instead of writing an empty file.
 */
#include "app/pages/report_pdf.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "persistence/file_system.h"

namespace wendrel::app {

namespace {

// The size is set to 10 points whatever size the given font has; the lines per page follow from
// this size's line spacing.
constexpr double kDesignedPointSize = 10.0;
constexpr double kMarginMillimetres = 15.0;
// The writer's dots per inch; PaintReportPages needs the same value to turn the page layout into
// pixels.
constexpr int kResolutionDpi = 600;
constexpr int kTabColumns = 8;
// The footer takes two lines below the text: a gap and the page number.
constexpr int kFooterLines = 2;

// A tab typed into the memo goes to the next column of eight, so the line
// keeps the place of what follows it.
QString ExpandTabs(const QString& line) {
  if (!line.contains(u'\t')) return line;
  QString out;
  for (const QChar c : line) {
    if (c == u'\t') {
      // The do/while always adds at least one blank: a tab at column 3 gives 5 spaces and reaches
      // column 8, and a tab at column 8 gives 8 spaces and reaches 16.
      do out += u' ';
      while (out.size() % kTabColumns != 0);
    } else {
      out += c;
    }
  }
  return out;
}

// The lines in pages: a full page or a form feed ends one.
std::vector<QStringList> SplitPages(const QStringList& lines, qsizetype per_page) {
  // Starts with one empty page, so empty input still gives one page, with the footer "1 / 1".
  std::vector<QStringList> pages(1);
  for (const QString& line : lines) {
    // A form-feed line only opens a new page and is not drawn itself; two in a row leave an empty
    // page between them.
    if (line == QStringLiteral("\f")) {
      pages.emplace_back();
      continue;
    }
    // Checked before appending, so a page holds exactly per_page lines before the next page
    // starts.
    if (pages.back().size() >= per_page) pages.emplace_back();
    pages.back().append(ExpandTabs(line));
  }
  return pages;
}

}  // namespace

QPageLayout ReportPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                     QPageLayout::Millimeter);
}

bool PaintReportPages(QPagedPaintDevice& device, int resolution, const QStringList& lines, const QFont& base_font) {
  // The printable area inside the margins, in device pixels, with its origin at the painter's
  // top-left.
  const QRectF page(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(resolution).size()));
  QFont font(base_font);
  font.setPointSizeF(kDesignedPointSize);
  const QFontMetricsF metrics(font, &device);
  const double step = metrics.lineSpacing();
  // Example: an area 1000 px high with a step of 40 px holds 25 lines; 2 go to the footer, leaving
  // 23. The floor of 1 makes sure every page gets at least one line.
  const qsizetype per_page = std::max<qsizetype>(1, static_cast<qsizetype>(page.height() / step) - kFooterLines);
  const std::vector<QStringList> pages = SplitPages(lines, per_page);
  const auto page_count = static_cast<qsizetype>(pages.size());

  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setFont(font);
  for (qsizetype p = 0; p < page_count; ++p) {
    // The device is already on its first page, so newPage is only called for the second and later
    // pages.
    if (p > 0) device.newPage();
    painter.setClipRect(page);
    const QStringList& on_page = pages[static_cast<std::size_t>(p)];
    for (qsizetype i = 0; i < on_page.size(); ++i) {
      // Lines stack down by the line spacing; adding the ascent puts the first line's tops at the
      // top of the area.
      const double baseline = static_cast<double>(i) * step + metrics.ascent();
      const double width = metrics.horizontalAdvance(on_page[i]);
      if (width <= page.width()) {
        painter.drawText(QPointF(0, baseline), on_page[i]);
        continue;
      }
      // Too wide for the page: drawn narrower, whole, on its own.
      painter.save();
      painter.scale(page.width() / width, 1.0);
      painter.drawText(QPointF(0, baseline), on_page[i]);
      painter.restore();
    }
    const QString number = QStringLiteral("%1 / %2").arg(p + 1).arg(page_count);
    // The footer box is the last line-height of the page, which falls inside the two lines that
    // per_page leaves free.
    const double footer_top = page.height() - step;
    painter.drawText(QRectF(0, footer_top, page.width(), step), Qt::AlignHCenter | Qt::AlignBottom, number);
  }
  return painter.end();
}

QByteArray ReportPdf(const QStringList& lines, const QFont& base_font) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The writer fills `bytes` in memory; only WritePdfFile touches a file.
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Wendrel"));
    writer.setResolution(kResolutionDpi);
    writer.setPageLayout(ReportPageLayout());
    drawn = PaintReportPages(writer, kResolutionDpi, lines, base_font);
  }
  // A failed paint gives empty bytes, which WritePdfFile reports as "the PDF could not be made".
  if (!drawn) bytes.clear();
  return bytes;
}

PdfWriteResult WriteReportPdf(const QString& path, const QStringList& lines, const QFont& font) {
  return WritePdfFile(path, ReportPdf(lines, font));
}

PdfWriteResult WritePdfFile(const QString& path, const QByteArray& bytes) {
  PdfWriteResult result;
  const std::string name = QFile::encodeName(path).toStdString();
  fs::Replacement target;
  // The target is checked before the bytes, so an unreplaceable file is reported with its own
  // reason even when the PDF also failed.
  if (fs::Status s = fs::CheckReplaceable(name, target); !s.ok) return {false, s.reason};
  if (bytes.isEmpty()) return {false, "the PDF could not be made"};
  if (fs::Status s = fs::ReplaceFile(name, {std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))}, target);
      !s.ok)
    return {false, s.reason};
  // The default result: ok, with no reason.
  return result;
}

}  // namespace wendrel::app
