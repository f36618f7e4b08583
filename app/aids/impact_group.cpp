/*
 * Finds the page 11 environmental impact group and its labels by layout name once, then writes
 * figures into them. A missing group or figure label is noted through components.NoteMissing and
 * after that treated as absent: the setters skip null labels, and Show does nothing without the
 * group. Show fills the current column, then the potential column, then the note, and shows the
 * group; Hide only hides it.
 */
#include "app/aids/impact_group.h"

#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "app/aids/rating_badge.h"
#include "app/frame/assessment_messages.h"
#include "app/widgets/ui_text.h"
#include "layout/control_names.h"
#include "worksheet/rating_band.h"

namespace wendrel::app {

namespace {

constexpr int kValueDecimals = 2;

QLabel* FigureLabel(const WindowContext& context, QStringView name) {
  auto* label = context.Find<QLabel>(name);
  if (label == nullptr) {
    context.components.NoteMissing("no label " + name.toString().toStdString() + " for the environmental impact");
    return nullptr;
  }
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// The text is set only when it differs, so an unchanged figure is left alone.
void SetText(QLabel* label, const QString& text) {
  if (label != nullptr && label->text() != text) label->setText(text);
}

void SetStyle(QLabel* label, const QString& style) {
  if (label != nullptr && label->styleSheet() != style) label->setStyleSheet(style);
}

}  // namespace

ImpactGroup::ImpactGroup(const WindowContext& context) : context_(context) {
  group_ = context.Find<QGroupBox>(ctl::kGb1150);
  if (group_ == nullptr) context.components.NoteMissing("no group " + std::string(ctl::kGb1150.View()) + " for the environmental impact");
  current_value_ = FigureLabel(context, ctl::kLb1153);
  potential_value_ = FigureLabel(context, ctl::kLb1154);
  current_rating_ = FigureLabel(context, ctl::kLb1156);
  potential_rating_ = FigureLabel(context, ctl::kLb1157);
  // The column heads stand right over their figures.
  for (QLabel* head : {context.Find<QLabel>(ctl::kLb1150), context.Find<QLabel>(ctl::kLb1151)})
    if (head != nullptr) head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  note_ = context.Find<QLabel>(ctl::kLb1158);
  if (note_ != nullptr) {
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
  }
}

void ImpactGroup::ShowColumn(const EnvironmentalImpact& impact, bool shown, QLabel* value, QLabel* rating,
                             const QString& withheld) const {
  // A column that is not shown is blanked; a shown column without a known impact gets "-" in both
  // labels. Either way the band colour is removed.
  if (!shown || !impact.known) {
    SetText(value, shown ? QStringLiteral("-") : QString());
    SetText(rating, shown ? QStringLiteral("-") : QString());
    SetStyle(rating, QString());
    return;
  }
  // A non-finite value shows "-"; otherwise two decimals, with the point replaced by the regional
  // mark, so 12.345 shows as "12,35" with a comma.
  QString number = std::isfinite(impact.value) ? QString::number(impact.value, 'f', kValueDecimals)
                                               : QStringLiteral("-");
  if (context_.separators.decimal != '.') number.replace(u'.', QChar::fromLatin1(context_.separators.decimal));
  SetText(value, number);
  // The rating on its band's colour, as the badge shows the SAP rating; no
  // band (and the neutral colour) while the worksheet shows none.
  const BandLook look = LookOfBand(withheld.isEmpty() ? impact.band : 0);
  // With a band the rating is followed by two spaces and the letter, for example "78  C"; while
  // withheld only the number shows.
  SetText(rating, withheld.isEmpty() ? QStringLiteral("%1  %2").arg(impact.rating).arg(look.letter)
                                     : QString::number(impact.rating));
  SetStyle(rating, QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px; padding: 1px 6px; "
                                  "font-weight: bold; }")
                       .arg(look.background, look.text));
}

void ImpactGroup::Show(const ImpactFigures& figures) {
  if (group_ == nullptr) return;
  ShowColumn(figures.current, true, current_value_, current_rating_, figures.withheld);
  ShowColumn(figures.potential, figures.has_potential, potential_value_, potential_rating_, figures.withheld);
  QString note = MesText(Msg::kCertificateImpactEdition);
  // The withheld reason comes first, on a line of its own above the edition note.
  if (!figures.withheld.isEmpty()) note = AssessText(AssessMsg::kNoBand).arg(figures.withheld) + u'\n' + note;
  SetText(note_, note);
  // The group is shown on every call, because an earlier Hide may have hidden it.
  group_->show();
}

void ImpactGroup::Hide() {
  if (group_ != nullptr) group_->hide();
}

}  // namespace wendrel::app
