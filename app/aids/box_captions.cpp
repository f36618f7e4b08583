/*
 * Names boxes and options as the window shows them, reading the live widgets. For a box, it finds
 * the line edit that shows it in its grid layout and takes the row's label, adding the column's
 * heading when the row holds more than one edit. When no edit shows the box, it falls back to a
 * held label, then a heating row, then the box table's label, then "box N". CaptionOfBoxes merges
 * several boxes into one name through a shared stem or a shared heading. Choice captions are found
 * through the layout control table, whose tag equals the option index.
 */
#include "app/aids/box_captions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/frame/box_controls.h"
#include "app/aids/plausibility_marker.h"
#include "app/widgets/ui_text.h"
#include "language/message_ids.h"
#include "layout/control_names.h"
#include "report/window_description.h"
#include "worksheet/box_names.h"
#include "worksheet/box_table.h"

namespace wendrel::app {

namespace {

// Removes '&' mnemonic marks and collapses runs of whitespace, so "&Area   m²" becomes "Area m²".
QString Plain(QString caption) { return caption.remove(u'&').simplified(); }

QString LabelText(QLayoutItem* item) {
  auto* label = item != nullptr ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label != nullptr ? Plain(label->text()) : QString();
}

// A box's caption in its parts: the row's label (which ends in the
// worksheet line) and the column's heading where the row shows several boxes.
struct Parts {
  QString row;
  QString heading;
  QString Whole() const { return heading.isEmpty() ? row : row + QStringLiteral(", ") + heading; }
};

// Returns nothing when the box has no edit, the edit is not in a grid layout, or neither a row
// label nor a heading is found.
std::optional<Parts> EditParts(const ComponentList& components, int box) {
  QWidget* edit = BoxEditOf(components, box);
  if (edit == nullptr || edit->parentWidget() == nullptr) return std::nullopt;
  auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
  const int index = grid != nullptr ? grid->indexOf(edit) : -1;
  if (index < 0) return std::nullopt;
  // Only the row and column are used here. A spanning edit is located by its top-left cell.
  int row = 0, column = 0, row_span = 0, column_span = 0;
  grid->getItemPosition(index, &row, &column, &row_span, &column_span);
  Parts parts;
  // The row's label is the first one left of the box.
  for (int left = 0; left < column && parts.row.isEmpty(); ++left) parts.row = LabelText(grid->itemAtPosition(row, left));
  int values = 0;
  // Counts the line edits in the row. The heading is added only when there are two or more and the
  // box is not in column 0.
  for (int c = 0; c < grid->columnCount(); ++c) {
    QLayoutItem* item = grid->itemAtPosition(row, c);
    if (item != nullptr && qobject_cast<QLineEdit*>(item->widget()) != nullptr) ++values;
  }
  if (values > 1 && column > 0) {
    // Walks upward from the row above and stops at the nearest non-empty label in the same column.
    for (int above = row - 1; above >= 0 && parts.heading.isEmpty(); --above)
      parts.heading = LabelText(grid->itemAtPosition(above, column));
  }
  if (parts.row.isEmpty() && parts.heading.isEmpty()) return std::nullopt;
  return parts;
}

// The heating row of page 7 a box of Table 4 belongs to: the system's button
// and the row's label ("Main 4a").
QString HeatingRowCaption(const ComponentList& components, int box) {
  const int first = heating::FirstBoxOf(0, 1);
  const int per_system = heating::kRows * heating::kBoxesPerRow;
  // Only boxes of the two heating systems' blocks qualify. Worked example: box = first +
  // per_system + 2*kBoxesPerRow gives system 1 and row 3.
  if (box < first || box >= first + 2 * per_system) return {};
  const int system = (box - first) / per_system;
  const int row = (box - first) % per_system / heating::kBoxesPerRow + 1;
  QString row_caption;
  for (const layout::ControlEntry& entry : layout::kControls) {
    // Looks for page-7 labels whose tag is the row number and whose lookup is "heating".
    if (entry.kind != ComponentKind::kLabel || entry.worksheet_page != 7 || entry.tag != row) continue;
    auto* label = qobject_cast<QLabel*>(components.Find(entry.name));
    if (label == nullptr || LookupOf(label) != u"heating") continue;
    row_caption = Plain(label->text());
    break;
  }
  if (row_caption.isEmpty()) return {};
  auto* button = qobject_cast<QAbstractButton*>(components.Find(system == 0 ? ctl::kBu0701 : ctl::kBu0702));
  // System 0 takes button kBu0701 and system 1 takes kBu0702. Without a button, the row caption
  // stands alone.
  return button != nullptr ? Plain(button->text()) + u' ' + row_caption : row_caption;
}

// The label whose right-click asks for a held box.
QString HeldLabelCaption(const ComponentList& components, int box) {
  // Walks the components in order and returns the text of the first label whose held boxes include
  // this box.
  for (QObject* component : components.InOrder()) {
    if (KindOf(component) != ComponentKind::kLabel) continue;
    const std::vector<layout::HeldBox> held = HeldBoxesOf(component);
    if (std::none_of(held.begin(), held.end(), [box](const layout::HeldBox& h) { return h.box == box; })) continue;
    if (auto* label = qobject_cast<QLabel*>(component)) return Plain(label->text());
  }
  return {};
}

Parts PartsOf(const ComponentList& components, int box) {
  // Fallback order: edit row, held label, heating row, box table label, "box N". The later ones
  // never carry a heading.
  if (std::optional<Parts> parts = EditParts(components, box)) return *parts;
  QString caption = HeldLabelCaption(components, box);
  if (caption.isEmpty()) caption = HeatingRowCaption(components, box);
  if (caption.isEmpty()) caption = FromUtf8(BoxInfoFor(box).label).simplified();
  if (caption.isEmpty()) caption = MesText(Msg::kBox) + QString::number(box);
  return {caption, {}};
}

// "Energy for lighting 93" -> {"Energy for lighting", "93"}; a caption
// without a worksheet line is all stem.
std::pair<QString, QString> StemAndLine(const QString& caption) {
  const std::string line = report::WorksheetLineOf(caption.toStdString());
  if (line.empty()) return {caption, {}};
  // The line's length is cut from the end of the caption, so "Energy for lighting 93" gives
  // "Energy for lighting" and "93".
  return {caption.left(caption.size() - static_cast<qsizetype>(line.size())).trimmed(), FromUtf8(line)};
}

// "93, 109", or "56–64" for more than two lines.
QString Lines(const QStringList& lines) {
  if (lines.size() <= 2) return lines.join(QStringLiteral(", "));
  return lines.front() + QChar(0x2013) + lines.back();
}

QObject* ChoiceControl(const ComponentList& components, int index) {
  for (const layout::ControlEntry& entry : layout::kControls) {
    // Takes the first worksheet-page entry whose tag equals the option index and whose control
    // really is a check box or a combo box.
    if (entry.tag != index || entry.worksheet_page == 0) continue;
    if (entry.kind != ComponentKind::kCheckBox && entry.kind != ComponentKind::kComboBox) continue;
    QObject* component = components.Find(entry.name);
    if (qobject_cast<QCheckBox*>(component) || qobject_cast<QComboBox*>(component)) return component;
  }
  return nullptr;
}

}  // namespace

QString CaptionOfBox(const ComponentList& components, int box) { return PartsOf(components, box).Whole(); }

QString CaptionOfBoxes(const ComponentList& components, const std::vector<int>& boxes) {
  if (boxes.empty()) return {};
  std::vector<Parts> parts;
  QStringList wholes;
  for (const int box : boxes) {
    Parts p = PartsOf(components, box);
    // Duplicates are dropped by their whole caption, and the first occurrence keeps its place.
    if (wholes.contains(p.Whole())) continue;  // one row shown twice, or three boxes of one heating row
    wholes << p.Whole();
    parts.push_back(std::move(p));
  }
  if (parts.size() == 1) return wholes.front();

  // One row on several worksheet lines: the lines after the row's words.
  QStringList lines;
  bool same_stem = true;
  const QString stem = StemAndLine(parts.front().row).first;
  for (const Parts& p : parts) {
    const auto [row_stem, line] = StemAndLine(p.row);
    // Every row must carry a line and share both the first row's stem and its heading. "Energy for
    // lighting 93" and "… 109" then give "Energy for lighting 93, 109".
    same_stem = same_stem && !line.isEmpty() && row_stem == stem && p.heading == parts.front().heading;
    lines << line;
  }
  if (same_stem) {
    const QString caption = stem + u' ' + lines.join(QStringLiteral(", "));
    return parts.front().heading.isEmpty() ? caption : caption + QStringLiteral(", ") + parts.front().heading;
  }
  // One column of a table: its heading and the lines of its rows.
  const bool same_heading =
      !parts.front().heading.isEmpty() && std::all_of(parts.begin(), parts.end(), [&](const Parts& p) {
        return p.heading == parts.front().heading && !StemAndLine(p.row).second.isEmpty();
      });
  if (same_heading) return parts.front().heading + QStringLiteral(": ") + Lines(lines);
  // Anything else is named by the first distinct caption followed by ", …".
  return wholes.front() + QStringLiteral(", \u2026");
}

QString CaptionOfChoice(const ComponentList& components, int index, std::optional<int> value) {
  QObject* control = ChoiceControl(components, index);
  if (auto* check = qobject_cast<QCheckBox*>(control)) return Plain(check->text());
  auto* combo = qobject_cast<QComboBox*>(control);
  if (combo == nullptr) return {};
  // A list has its caption on the label just before it on its page.
  QString caption;
  const auto& all = components.InOrder();
  // Steps back from the combo through the components in order and stops at the first earlier
  // component on another page.
  for (auto it = std::find(all.begin(), all.end(), control); it != all.begin() && caption.isEmpty();) {
    --it;
    if (PageOf(*it) != PageOf(control)) break;
    if (auto* label = qobject_cast<QLabel*>(*it); label && KindOf(label) == ComponentKind::kLabel)
      caption = Plain(label->text());
  }
  if (!value) return caption;
  const QString item = ChoiceValueText(components, index, *value);
  if (item.isEmpty()) return caption;
  const QString quoted = QStringLiteral("\"%1\"").arg(item);
  return caption.isEmpty() ? quoted : caption + u' ' + quoted;
}

QString ChoiceValueText(const ComponentList& components, int index, int value) {
  QObject* control = ChoiceControl(components, index);
  // Any non-zero value counts as checked.
  if (qobject_cast<QCheckBox*>(control)) return value != 0 ? QStringLiteral("\u2713") : QStringLiteral("-");
  // Values outside the list's items give an empty text.
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && value >= 0 && value < combo->count())
    return combo->itemText(value).trimmed();
  return {};
}

}  // namespace wendrel::app
