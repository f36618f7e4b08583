/*
 * Finds, once, the window's controls that show worksheet boxes and options, then copies the
 * worksheet into them after each recalculation. The constructor walks the layout's control table:
 * it keeps line edits for boxes (not on the Project page), check and combo boxes for Opts indices,
 * and charts, and registers a document listener. ShowWorksheet keeps each edit's last formatted
 * text, keyed by the value's bits and the decimal separator, and writes check and combo boxes with
 * their signals blocked. It then fills the heating grid, captions and charts, and finally calls
 * the OnShown listeners.
 */
#include "app/worksheet_view/worksheet_display.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cstring>
#include <utility>

#include "app/frame/assessment_messages.h"
#include "app/widgets/energy_chart.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/heating_descriptions.h"
#include "layout/control_names.h"
#include "worksheet/box_format.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/rating_band.h"

namespace wendrel::app {

namespace {
// Values per heating grid row, in columns 0 to 2, read from consecutive boxes starting at
// HeatingRowFirstBox.
constexpr int kGridValues = 3;

// Writes a cell only when its text changes.
void SetCell(QTableWidget& grid, int row, int column, const QString& text) {
  QTableWidgetItem* item = grid.item(row, column);
  // A cell the grid lacks is made here, right-aligned, and handed to the grid by setItem.
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.setItem(row, column, item);
  }
  if (item->text() != text) item->setText(text);
}

// A label missing from the layout (null) is skipped.
void SetCaption(QLabel* label, const QString& text) {
  if (label != nullptr && label->text() != text) label->setText(text);
}
}  // namespace

WorksheetDisplay::WorksheetDisplay(const WindowContext& context) : context_(context) {
  // The kinds, tags and pages from the layout's table.
  for (const layout::ControlEntry& entry : layout::kControls) {
    if (entry.kind == ComponentKind::kEdit) {
      // The Project page's edits show project texts, not boxes.
      auto* edit = entry.worksheet_page != 0 && IsBox(entry.tag) ? context.Find<QLineEdit>(entry.name) : nullptr;
      // Decimals are read from the edit once, here; formatted=false makes the first ShowWorksheet
      // format every box.
      if (edit) box_edits_.push_back({edit, entry.tag, DecimalsOf(edit), false, 0, '.', QString()});
    } else if (entry.kind == ComponentKind::kCheckBox) {
      auto* box = IsOptIndex(entry.tag) ? context.Find<QCheckBox>(entry.name) : nullptr;
      if (box) check_boxes_.push_back({box, entry.tag});
    } else if (entry.kind == ComponentKind::kComboBox) {
      auto* box = IsOptIndex(entry.tag) ? context.Find<QComboBox>(entry.name) : nullptr;
      if (box) combo_boxes_.push_back({box, entry.tag});
    } else if (entry.kind == ComponentKind::kChart) {
      if (auto* chart = context.Find<EnergyChart>(entry.name)) charts_.push_back(chart);
    }
  }
  heating_grid_ = context.Find<QTableWidget>(ctl::kSg0701);
  system_label_ = context.Find<QLabel>(ctl::kLb0728);
  rating_label_ = context.Find<QLabel>(ctl::kLb1106);
  context.document.Listen([this](const DocumentEvent& event) {
    // Only recalculated events refresh, so a change not yet recalculated is not shown.
    if (event.recalculated) ShowWorksheet();
  });
}


void WorksheetDisplay::ShowWorksheet() {
  // Nothing else runs in tag mode, so the OnShown listeners are not called either.
  if (TagMode) {
    context_.dialogs.Message(MesText(Msg::kCannotSaveOrShow) + MesText(Msg::kInTagMode));
    return;
  }
  const Worksheet& ws = context_.Ws();
  const std::string separator(1, context_.separators.decimal);

  for (BoxEdit& box : box_edits_) {
    std::uint64_t bits;
    // Compared by bit pattern rather than ==, so a NaN counts as unchanged (NaN != NaN would
    // reformat it every time) and 0.0 and -0.0 count as different.
    std::memcpy(&bits, &ws.Vals[box.box], sizeof bits);
    // A change of decimal separator, e.g. '.' to ',', also reformats an unchanged value.
    if (!box.formatted || box.value_bits != bits || box.separator != context_.separators.decimal) {
      box.text = FromUtf8(FormatBoxValue(box.decimals, ws.Vals[box.box], separator));
      box.formatted = true;
      box.value_bits = bits;
      box.separator = context_.separators.decimal;
    }
    // Compared every time: the user may have typed into the edit since.
    if (box.edit->text() != box.text) box.edit->setText(box.text);
  }
  for (const auto& [box, index] : check_boxes_) {
    const QSignalBlocker quiet(box);
    box->setChecked(ws.Opts[index] != 0);
  }
  for (const auto& [box, index] : combo_boxes_) {
    const QSignalBlocker quiet(box);
    const int item = ws.Opts[index];
    // An index the list does not have (only a damaged data file holds one)
    // shows no selection.
    box->setCurrentIndex(item >= 0 && item < box->count() ? item : -1);
  }

  if (heating_grid_ != nullptr) {
    for (const int row : heating::kAllRows)
      for (int j = 0; j < kGridValues; ++j)
        SetCell(*heating_grid_, row, j, FromUtf8(FormatGeneral(ws.Vals[HeatingRowFirstBox(ws, row) + j], separator)));
    // Written after the loop, so row 0 holds these captions whatever the loop put there.
    SetCell(*heating_grid_, 0, 0, QStringLiteral("Val1"));
    SetCell(*heating_grid_, 0, 1, QStringLiteral("Val2"));
    SetCell(*heating_grid_, 0, 2, QStringLiteral("Val3"));
  }
  ShowHeatingDescriptions(context_.components, ws);

  // Opts value 0 selects the main-system caption; any other value selects the secondary one.
  const Msg system_message = ws.Opts[opt::kHeatingSystemShown] == 0 ? Msg::kMainSystem : Msg::kSecondarySystem;
  SetCaption(system_label_, MesText(system_message));

  // "@" before the first calculation (band 0), as the page always showed it;
  // no band while the worksheet is incomplete or holds an impossible value,
  // but the badge's words for why.
  const long long band = ws.Opts[opt::kRatingBand];
  // CheckRating is consulted only once a band exists; an empty result means the band letter is
  // shown, with '@' passed for band 0 and '?' otherwise.
  const QString withheld = band == 0 ? QString() : WithheldRatingText(CheckRating(ws));
  const QString letter =
      withheld.isEmpty() ? QString(QChar::fromLatin1(BandLetter(band, band == 0 ? '@' : '?'))) : withheld;
  SetCaption(rating_label_, MesText(Msg::kRatingIs) + letter);
  for (EnergyChart* chart : charts_) chart->ShowWorksheet(ws, context_.separators.decimal);

  // Listeners run in the order added, after every control has been written.
  for (const auto& on_shown : on_shown_) on_shown();

}

}  // namespace wendrel::app
