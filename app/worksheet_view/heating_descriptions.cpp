#include "app/worksheet_view/heating_descriptions.h"

#include <QLabel>
#include <QVariant>

#include "app/widgets/ui_text.h"
#include "input/heating_product.h"
#include "layout/control_names.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::app {

namespace {
// The caption a row had before a description took its place, and the
// description shown; a caption the language switch puts back replaces both.
constexpr char kCaptionProperty[] = "wendrel_row_caption";
constexpr char kShownProperty[] = "wendrel_row_description";
// The descriptions of rows 4a..4g of page 7.
constexpr layout::ControlName kRowDescriptions[heating::kRows] = {
    ctl::kLb0704, ctl::kLb0706, ctl::kLb0708, ctl::kLb0710, ctl::kLb0712, ctl::kLb0714, ctl::kLb0716};
}  // namespace

void ShowHeatingDescriptions(const ComponentList& components, const Worksheet& ws) {
  const int system = ws.Opts[opt::kHeatingSystemShown] == 1 ? 1 : 0;
  for (const int row : heating::kAllRows) {
    auto* label = qobject_cast<QLabel*>(components.Find(kRowDescriptions[row - 1]));
    if (label == nullptr) continue;
    const QVariant shown = label->property(kShownProperty);
    if (!shown.isValid() || label->text() != shown.toString()) label->setProperty(kCaptionProperty, label->text());
    // A row in use without a description (a file made before descriptions
    // were kept) shows the caption; a row not in use shows nothing.
    const QString picked = FromUtf8(ws.ProjData[HeatingRowTextIndex(ws, row)].Text());
    const bool in_use = HeatingRowInUse(ws, system, row);
    const QString text = !picked.isEmpty() ? picked
                         : in_use          ? label->property(kCaptionProperty).toString()
                                           : QStringLiteral("");
    if (label->text() != text) label->setText(text);
    label->setProperty(kShownProperty, text);
  }
}

QString RowCaptionOf(const QLabel& label) {
  const QVariant shown = label.property(kShownProperty);
  if (!shown.isValid() || label.text() != shown.toString()) return label.text();
  return label.property(kCaptionProperty).toString();
}

}  // namespace wendrel::app
