#include "app/heating_descriptions.h"

#include <QLabel>

#include "app/ui_text.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::app {

namespace {
// The caption a row had before a description took its place, and the
// description shown; a caption the language switch puts back replaces both.
constexpr char kCaptionProperty[] = "wendrel_row_caption";
constexpr char kShownProperty[] = "wendrel_row_description";
}  // namespace

void ShowHeatingDescriptions(const ComponentList& components, const Worksheet& ws) {
  for (const int row : heating::kAllRows) {
    // Rows 4a..4g: labels Lb0704, Lb0706, ..., Lb0716.
    auto* label = qobject_cast<QLabel*>(components.Find(QStringLiteral("Lb07%1").arg(2 * row + 2, 2, 10, QLatin1Char('0'))));
    if (label == nullptr) continue;
    const QString shown = label->property(kShownProperty).toString();
    if (shown.isNull() || label->text() != shown) label->setProperty(kCaptionProperty, label->text());
    const QString picked = FromUtf8(ws.ProjData[HeatingRowTextIndex(ws, row)].Text());
    const QString text = picked.isEmpty() ? label->property(kCaptionProperty).toString() : picked;
    if (label->text() != text) label->setText(text);
    label->setProperty(kShownProperty, text);
  }
}

QString RowCaptionOf(const QLabel& label) {
  const QString shown = label.property(kShownProperty).toString();
  if (shown.isNull() || label.text() != shown) return label.text();
  return label.property(kCaptionProperty).toString();
}

}  // namespace wendrel::app
