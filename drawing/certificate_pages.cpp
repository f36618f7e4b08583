/*
 * Lays out the certificate's two pages in a fixed A4 space measured in tenths of a millimetre,
 * then scales that space into whatever rectangle the caller gives. PaintCertificatePage sets up
 * the transform and the white page, then hands over to the first- or second-page painter. Each
 * page is built from the top down: every block draws at a running y and returns the height or
 * bottom it reached, so the next block starts below it. PaintCertificate takes a paged device
 * through both pages, and CertificatePdf points a PDF writer at an in-memory buffer to get the
 * bytes. Font and pen are painter state carried from one block to the next, so the order of the
 * SetFont and setPen calls matters.
 */
#include "drawing/certificate_pages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "drawing/band_look.h"
#include "drawing/energy_label_paint.h"
#include "worksheet/rating_band.h"

namespace wendrel::drawing {

namespace {

// The page is laid out in tenths of a millimetre on A4.
constexpr double kPageWidth = 2100;
constexpr double kPageHeight = 2970;
// With these values the content width is 2100 − 2 × 150 = 1800, and the footer rule sits at 2970 −
// 110 = 2860.
constexpr double kMargin = 150;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr double kFooterTop = kPageHeight - 110;
// Only the PDF writer's dots per inch. PaintCertificatePage scales the fixed page to the device's
// size, so the layout does not depend on this value.
constexpr int kPdfResolution = 300;

// Text sizes, in the same tenths of a millimetre.
constexpr int kTitleSize = 62;
constexpr int kHeadingSize = 40;
constexpr int kTextSize = 30;
constexpr int kSmallSize = 24;

const QColor kTitleColour(0x1b, 0x4f, 0x8a);
const QColor kRuleColour(0x9a, 0xa4, 0xae);
const QColor kShadeColour(0xe8, 0xef, 0xf6);
const QColor kWarningColour(0xb0, 0x20, 0x20);

// Takes the byte count explicitly, so embedded zero bytes do not end the text early; the bytes are
// read as UTF-8.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// QString::arg fills the lowest-numbered placeholder first. A pattern "%1 of %2" on page 2 becomes
// "2 of 2".
QString PageText(const std::string& pattern, int page) {
  return Q(pattern).arg(page).arg(kCertificatePageCount);
}

// Starts from the painter's current font, so its family carries over and only the pixel size and
// weight change. Sizes are in page units and scale with the page.
void SetFont(QPainter& painter, int size, bool bold) {
  QFont font = painter.font();
  font.setPixelSize(size);
  font.setBold(bold);
  painter.setFont(font);
}

// Draws `text` wrapped into the width of `box` from its top; returns the
// height it took.
double Wrapped(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
  // The height is measured in a box 10000 tall, taller than the page, so the wrapped text is never
  // cut short; it is then drawn into exactly the measured height. Only left, top and width of
  // `box` matter, which is why callers pass a height of 0.
  const int flags = static_cast<int>(align | Qt::AlignTop) | Qt::TextWordWrap;
  const QRectF used = painter.boundingRect(QRectF(box.left(), box.top(), box.width(), 10000), flags, text);
  painter.drawText(QRectF(box.left(), box.top(), box.width(), used.height()), flags, text);
  return used.height();
}

// The bar across the top of a page with the certificate's title.
double TitleBar(QPainter& painter, const report::EnergyCertificate& c) {
  // The bar is 120 tall, so the next block starts at 150 + 120 + 40 = 310.
  const QRectF bar(kMargin, kMargin, kContentWidth, 120);
  painter.fillRect(bar, kTitleColour);
  painter.setPen(Qt::white);
  SetFont(painter, kTitleSize, true);
  painter.drawText(bar.adjusted(30, 0, -30, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(c.captions.title));
  painter.setPen(Qt::black);
  return bar.bottom() + 40;
}

void Footer(QPainter& painter, const report::EnergyCertificate& c, int page) {
  painter.setPen(kRuleColour);
  painter.drawLine(QPointF(kMargin, kFooterTop), QPointF(kMargin + kContentWidth, kFooterTop));
  painter.setPen(Qt::black);
  SetFont(painter, kSmallSize, false);
  // The page number is right-aligned across the full width. Only the address's first line is
  // drawn, in the left 70%, leaving the right side for the number.
  painter.drawText(QRectF(kMargin, kFooterTop + 10, kContentWidth, 50), Qt::AlignRight | Qt::AlignVCenter,
                   PageText(c.captions.page, page));
  // Guards front(), which may not be called on an empty vector.
  if (!c.address.empty())
    painter.drawText(QRectF(kMargin, kFooterTop + 10, kContentWidth * 0.7, 50), Qt::AlignLeft | Qt::AlignVCenter,
                     Q(c.address.front()));
}

// "Caption: value" rows of the dwelling's details; returns the bottom.
double Details(QPainter& painter, double left, double width, double top,
               const std::vector<std::pair<std::string, std::vector<std::string>>>& rows) {
  // The caption column takes 44% of the width. Each value is wrapped on its own below the one
  // before it. A row advances by the tallest of caption, values, or a one-line minimum of 30 × 1.2
  // = 36, plus 12; a row with no values still takes 48.
  const double caption_width = width * 0.44;
  double y = top;
  for (const auto& [caption, values] : rows) {
    SetFont(painter, kTextSize, true);
    const double caption_height = Wrapped(painter, QRectF(left, y, caption_width - 20, 0), Q(caption));
    SetFont(painter, kTextSize, false);
    double value_height = 0;
    for (const std::string& value : values)
      value_height += Wrapped(painter, QRectF(left + caption_width, y + value_height, width - caption_width, 0), Q(value));
    y += std::max({caption_height, value_height, double(kTextSize) * 1.2}) + 12;
  }
  return y;
}

// `impact` picks the environment ratings and captions instead of the energy ones. An unrated side
// leaves its optional empty, so the label draws no arrow there.
EnergyLabelContent Graph(const report::EnergyCertificate& c, bool impact) {
  const report::CertificateCaptions& k = c.captions;
  EnergyLabelContent label;
  label.scale = impact ? LabelScale::kImpact : LabelScale::kEnergy;
  label.title = Q(impact ? k.impact_rating : k.energy_rating);
  const report::CertificateRating& now = impact ? c.current.environment : c.current.energy;
  const report::CertificateRating& then = impact ? c.potential.environment : c.potential.energy;
  if (now.rated) label.current = static_cast<double>(now.whole);
  if (then.rated) label.potential = static_cast<double>(then.whole);
  label.current_caption = Q(k.current);
  label.potential_caption = Q(k.potential);
  label.top_caption = Q(impact ? k.impact_top : k.energy_top);
  label.bottom_caption = Q(impact ? k.impact_bottom : k.energy_bottom);
  return label;
}

// A rating as a small tag in its band's colour: "82 B".
void RatingTag(QPainter& painter, const QRectF& cell, const report::CertificateRating& r, bool impact) {
  // An unrated cell shows a plain "-" with no coloured tag.
  if (!r.rated) {
    painter.drawText(cell, Qt::AlignCenter, QStringLiteral("-"));
    return;
  }
  const int band = BandOfWholeRating(r.whole);
  const BandLook look = impact ? LookOfImpactBand(band) : LookOfBand(band);
  // The tag is inset 12% of the cell's width at each side and 6 at top and bottom. It shows the
  // rating's prepared text, not the number.
  const QRectF tag = cell.adjusted(cell.width() * 0.12, 6, -cell.width() * 0.12, -6);
  painter.fillRect(tag, QColor(look.background));
  painter.setPen(QColor(look.text));
  painter.drawText(tag, Qt::AlignCenter, Q(r.text));
  painter.setPen(Qt::black);
}

void PaintFirstPage(QPainter& painter, const report::EnergyCertificate& c) {
  const report::CertificateCaptions& k = c.captions;
  double y = TitleBar(painter, c);

  // The dwelling on the left, the certificate's date and assessor on the right.
  const double half = (kContentWidth - 60) / 2;
  const double left_bottom = Details(painter, kMargin, half, y,
                                     {{k.address, c.address}, {k.dwelling_type, {c.dwelling_type}},
                                      {k.floor_area, {c.floor_area_text}}});
  const double right_bottom = Details(painter, kMargin + half + 60, half, y,
                                      {{k.date, {c.date}}, {k.assessor, {c.assessor_name}},
                                       {k.accreditation, {c.accreditation_number}}});
  // Starts below whichever column ran longer.
  y = std::max(left_bottom, right_bottom) + 20;
  if (!c.rated) {
    painter.setPen(kWarningColour);
    SetFont(painter, kTextSize, true);
    // The not-rated warning pushes the graphs down by its own height.
    y += Wrapped(painter, QRectF(kMargin, y, kContentWidth, 0), Q(k.not_rated)) + 20;
    painter.setPen(Qt::black);
  }

  // The two graphs side by side.
  const double graph_width = (kContentWidth - 50) / 2;
  const double graph_height = 1000;
  PaintEnergyLabel(painter, QRectF(kMargin, y, graph_width, graph_height), Graph(c, false));
  PaintEnergyLabel(painter, QRectF(kMargin + graph_width + 50, y, graph_width, graph_height), Graph(c, true));
  y += graph_height + 20;
  SetFont(painter, kSmallSize, false);
  y += Wrapped(painter, QRectF(kMargin, y, kContentWidth, 0), Q(k.impact_edition)) + 50;

  // The yearly costs, current and potential, and the CO2.
  SetFont(painter, kHeadingSize, true);
  painter.setPen(kTitleColour);
  y += Wrapped(painter, QRectF(kMargin, y, kContentWidth, 0), Q(k.costs_title)) + 20;
  painter.setPen(Qt::black);
  const double row = 62;
  // The caption column is 900 wide and each value column is 450. Values are right-aligned 30 short
  // of their column's right edge.
  const double first = kContentWidth * 0.5;
  const double column = (kContentWidth - first) / 2;
  // Captures y by reference: each call draws a row 62 tall, advances y, and rules a line under it.
  const auto table_row = [&](const std::string& caption, const std::string& now, const std::string& then, bool bold,
                             bool shaded) {
    if (shaded) painter.fillRect(QRectF(kMargin, y, kContentWidth, row), kShadeColour);
    SetFont(painter, kTextSize, bold);
    painter.drawText(QRectF(kMargin + 15, y, first - 15, row), Qt::AlignLeft | Qt::AlignVCenter, Q(caption));
    painter.drawText(QRectF(kMargin + first, y, column - 30, row), Qt::AlignRight | Qt::AlignVCenter, Q(now));
    painter.drawText(QRectF(kMargin + first + column, y, column - 30, row), Qt::AlignRight | Qt::AlignVCenter, Q(then));
    y += row;
    painter.setPen(kRuleColour);
    painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + kContentWidth, y));
    painter.setPen(Qt::black);
  };
  // The head row uses the current and potential captions as its column heads. Cost rows follow,
  // then the bold total; the shaded CO2 row comes after a 20 gap.
  table_row(k.costs_head, k.current, k.potential, true, true);
  for (const report::CertificateCostRow& cost : c.costs) table_row(cost.caption, cost.current_text, cost.potential_text, false, false);
  table_row(c.total.caption, c.total.current_text, c.total.potential_text, true, false);
  y += 20;
  table_row(k.co2, c.co2_current_text, c.co2_potential_text, true, true);
  // Pages are numbered from 1 in the footer, while page indexes count from 0.
  Footer(painter, c, 1);
}

void PaintSecondPage(QPainter& painter, const report::EnergyCertificate& c) {
  const report::CertificateCaptions& k = c.captions;
  double y = TitleBar(painter, c);
  SetFont(painter, kHeadingSize, true);
  painter.setPen(kTitleColour);
  y += Wrapped(painter, QRectF(kMargin, y, kContentWidth, 0), Q(k.recommendations)) + 10;
  painter.setPen(Qt::black);
  SetFont(painter, kSmallSize, false);
  y += Wrapped(painter, QRectF(kMargin, y, kContentWidth, 0), Q(k.cumulative)) + 30;

  // Measure, indicative cost, typical saving, and the two ratings after it.
  const double widths[] = {0.40, 0.18, 0.14, 0.14, 0.14};
  // Running sums of the widths give lefts of 150, 870, 1194, 1446 and 1698, and the last column
  // ends at 1950, the right margin.
  double lefts[5];
  double x = kMargin;
  for (int i = 0; i < 5; ++i) {
    lefts[i] = x;
    x += kContentWidth * widths[i];
  }
  const auto cell = [&](int i, double top, double height) {
    return QRectF(lefts[i] + 10, top, kContentWidth * widths[i] - 20, height);
  };
  // 2860 − 80 = 2780. A recommendation row starts only while y is still at or above this. The
  // first row past it sets `cut`, which also skips every later group.
  const double bottom_limit = kFooterTop - 80;
  bool cut = false;

  if (report::AllRecommendations(c).empty()) {
    SetFont(painter, kTextSize, false);
    y += Wrapped(painter, QRectF(kMargin, y, kContentWidth, 0), Q(k.no_recommendations)) + 30;
  }
  for (const report::CertificateGroup& group : c.groups) {
    // An empty group gets no heading at all.
    if (group.items.empty() || cut) continue;
    // The group's heading and the column heads.
    painter.fillRect(QRectF(kMargin, y, kContentWidth, 70), kTitleColour);
    painter.setPen(Qt::white);
    SetFont(painter, kTextSize, true);
    painter.drawText(QRectF(kMargin + 15, y, kContentWidth - 30, 70), Qt::AlignLeft | Qt::AlignVCenter, Q(group.caption));
    painter.setPen(Qt::black);
    y += 80;
    SetFont(painter, kSmallSize, true);
    const QString heads[] = {Q(k.measure), Q(k.indicative_cost), Q(k.typical_saving), Q(k.energy_rating),
                             Q(k.impact_rating)};
    double head_height = 0;
    // The measure head is left-aligned and the other heads are centred. The head row takes the
    // height of the tallest wrapped head.
    for (int i = 0; i < 5; ++i)
      head_height = std::max(head_height, Wrapped(painter, cell(i, y, 0), heads[i], i == 0 ? Qt::AlignLeft : Qt::AlignHCenter));
    y += head_height + 10;
    painter.setPen(kRuleColour);
    painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + kContentWidth, y));
    painter.setPen(Qt::black);
    for (const report::CertificateRecommendation& r : group.items) {
      if (y > bottom_limit) {
        cut = true;
        break;
      }
      SetFont(painter, kTextSize, false);
      const QString name = QStringLiteral("%1. %2").arg(r.number).arg(Q(r.name));
      // The name is wrapped 12 below the row's top. The row is that height plus 12 above and 12
      // below, but at least 70; the other cells are centred in that height.
      const double height = std::max(70.0, Wrapped(painter, cell(0, y + 12, 0), name) + 24);
      painter.drawText(cell(1, y, height), Qt::AlignHCenter | Qt::AlignVCenter, Q(r.cost_text));
      painter.drawText(cell(2, y, height), Qt::AlignHCenter | Qt::AlignVCenter, Q(r.saving_text));
      // Bold is set for the rating tags and is reset to regular at the start of the next row.
      SetFont(painter, kTextSize, true);
      RatingTag(painter, cell(3, y, height), r.after.energy, false);
      RatingTag(painter, cell(4, y, height), r.after.environment, true);
      y += height;
      painter.setPen(kRuleColour);
      painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + kContentWidth, y));
      painter.setPen(Qt::black);
    }
    y += 40;
  }
  SetFont(painter, kSmallSize, false);
  // An ellipsis marks that rows were left off.
  if (cut) y += Wrapped(painter, QRectF(kMargin, y, kContentWidth, 0), QStringLiteral("…")) + 10;
  // The left-out names are joined with ", " after their caption, for example {"A", "B"} becomes
  // caption + "A, B". They are drawn only if space is left.
  if (!c.left_out.empty() && y < bottom_limit) {
    QString names;
    for (const std::string& name : c.left_out) names += (names.isEmpty() ? QString() : QStringLiteral(", ")) + Q(name);
    Wrapped(painter, QRectF(kMargin, y, kContentWidth, 0), Q(k.left_out) + names);
  }
  Footer(painter, c, 2);
}

}  // namespace

void PaintCertificatePage(QPainter& painter, const QRectF& target, const report::EnergyCertificate& certificate,
                          int page) {
  // The smaller ratio keeps the page's shape. For a 1050 × 2000 target, the ratios are 0.5 and
  // about 0.673, so the scale is 0.5. The page becomes 1050 × 1485, offset (2000 − 1485) / 2 =
  // 257.5 from the top.
  const double scale = std::min(target.width() / kPageWidth, target.height() / kPageHeight);
  // Also catches NaN and an empty target, so nothing is drawn.
  if (!(scale > 0)) return;
  // save and restore leave the caller's transform, hints, pen and font as they were.
  painter.save();
  painter.translate(target.center().x() - kPageWidth * scale / 2, target.center().y() - kPageHeight * scale / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
  painter.setPen(Qt::black);
  // Index 0 is the first page; any other value draws the second.
  if (page == 0)
    PaintFirstPage(painter, certificate);
  else
    PaintSecondPage(painter, certificate);
  painter.restore();
}

void PaintCertificate(QPagedPaintDevice& device, const report::EnergyCertificate& certificate) {
  QPainter painter(&device);
  // Uses the device's size in device pixels. At 300 dpi, A4 is about 2480 × 3508, which gives a
  // scale of about 1.181 either way.
  const QRectF area(0, 0, device.width(), device.height());
  for (int page = 0; page < kCertificatePageCount; ++page) {
    // A new page goes before every page but the first, so no blank page trails.
    if (page > 0) device.newPage();
    PaintCertificatePage(painter, area, certificate, page);
  }
  painter.end();
}

QByteArray CertificatePdf(const report::EnergyCertificate& certificate) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer is destroyed at the end of this block, after PaintCertificate has ended its
    // painter, and only then are the bytes returned.
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Wendrel"));
    writer.setTitle(Q(certificate.captions.title));
    writer.setResolution(kPdfResolution);
    // Zero margins make the device area the whole A4 sheet, so the layout's own 15 mm margin is
    // the only one.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    PaintCertificate(writer, certificate);
  }
  return bytes;
}

}  // namespace wendrel::drawing
