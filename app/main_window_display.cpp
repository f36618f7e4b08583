// The display refresh: every worksheet control shows Vals and Opts.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "app/main_window.h"
#include "language/messages.h"
#include "worksheet/box_format.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

namespace {
constexpr int kGridRows = 7;
constexpr int kGridValues = 3;
constexpr int kMainSystemMessage = 38;
constexpr int kSecondarySystemMessage = 39;
constexpr int kTagModeMessage = 4;

bool IsOptIndex(int tag) { return tag >= 1 && tag <= kOptCount; }
bool IsBox(int tag) { return tag >= 1 && tag <= kBoxCount; }

// Writes a cell only when its text changes.
void SetCell(QTableWidget& grid, int row, int column, const QString& text) {
  QTableWidgetItem* item = grid.item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.setItem(row, column, item);
  }
  if (item->text() != text) item->setText(text);
}

void SetCaption(QLabel* label, const QString& text) {
  if (label != nullptr && label->text() != text) label->setText(text);
}
}  // namespace

void TForm1::CacheDisplayControls() {
  for (QObject* component : components_.InOrder()) {
    const QString cls = ClassOf(component);
    if (cls == u"TEdit") {
      auto* edit = qobject_cast<QLineEdit*>(component);
      // The Project page's edits show project texts, not boxes.
      if (edit && WorksheetPageOf(edit) != 0 && IsBox(TagOf(edit)))
        box_edits_.push_back({edit, TagOf(edit), BoxDecimals(CharCaseOf(edit))});
    } else if (cls == u"TCheckBox") {
      auto* box = qobject_cast<QCheckBox*>(component);
      if (box && IsOptIndex(TagOf(box))) check_boxes_.push_back(box);
    } else if (cls == u"TComboBox") {
      auto* box = qobject_cast<QComboBox*>(component);
      if (box && IsOptIndex(TagOf(box))) combo_boxes_.push_back(box);
    }
  }
  heating_grid_ = Find<QTableWidget>(u"Sg0701");
  system_label_ = Find<QLabel>(u"Lb0728");
  rating_label_ = Find<QLabel>(u"Lb1106");
}

void TForm1::SetDims() {
  if (TagMode) {
    dialogs_.Message(MesText(kTagModeMessage) + QStringLiteral(" In Tagmode"));
    return;
  }
  const Worksheet& ws = ProgramWorksheet();
  const std::string separator(1, separators_.decimal);
  refreshing_ = true;

  for (const BoxEdit& box : box_edits_) {
    const QString text = QString::fromStdString(FormatBoxValue(box.decimals, ws.Vals[box.tag], separator));
    if (box.edit->text() != text) box.edit->setText(text);
  }
  for (QCheckBox* box : check_boxes_) box->setChecked(ws.Opts[TagOf(box)] != 0);
  for (QComboBox* box : combo_boxes_) {
    const int index = ws.Opts[TagOf(box)];
    // An index the list does not have (only a damaged data file holds one)
    // shows no selection.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
  }

  if (heating_grid_ != nullptr) {
    for (int row = 1; row <= kGridRows; ++row)
      for (int j = 0; j < kGridValues; ++j)
        SetCell(*heating_grid_, row, j,
                QString::fromStdString(FormatGeneral(ws.Vals[HeatingRowFirstBox(ws, row) + j], separator)));
    SetCell(*heating_grid_, 0, 0, QStringLiteral("Val1"));
    SetCell(*heating_grid_, 0, 1, QStringLiteral("Val2"));
    SetCell(*heating_grid_, 0, 2, QStringLiteral("Val3"));
  }

  const int system_message =
      ws.Opts[opt::kHeatingSystemShown] == 0 ? kMainSystemMessage : kSecondarySystemMessage;
  SetCaption(system_label_, MesText(system_message));

  // The band letter is the character 64 + band: "A" to "G" for bands 1 to 7
  // ("@" before the first calculation). A damaged file's band that gives
  // no printable character shows "?".
  const long long code = 64LL + ws.Opts[opt::kRatingBand];
  const QChar letter = code >= 32 && code <= 126 ? QChar(static_cast<char16_t>(code)) : QChar(u'?');
  SetCaption(rating_label_, QStringLiteral("Rating is: ") + letter);

  refreshing_ = false;
}

}  // namespace wendrel::app
