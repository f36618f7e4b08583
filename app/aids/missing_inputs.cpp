/*
 * Lists why the worksheet cannot be rated, impossible values first and missing inputs after, in a
 * floating list under the rating badge, and takes the user to the box of the chosen entry. Check
 * stores CheckRating's result in check_ and refills the list if it is open. ShowList creates the
 * list once and fills entries_. Each item stores its index into entries_, so Chosen can find its
 * box or, for a statement entry, call state_no_walls_.
 */
#include "app/aids/missing_inputs.h"

#include <QListWidget>
#include <algorithm>

#include "app/frame/box_controls.h"
#include "app/frame/assessment_messages.h"
#include "app/aids/floating_list.h"
#include "app/aids/plausibility_marker.h"
#include "app/aids/rating_badge.h"
#include "app/worksheet_view/input_feedback.h"

namespace wendrel::app {

namespace {

constexpr char kHeatingPage[] = "Ts07";
constexpr int kListMaxRows = 12;

}  // namespace

MissingInputs::MissingInputs(const WindowContext& context, QObject* parent) : QObject(parent), context_(context) {}

bool MissingInputs::Check() {
  check_ = CheckRating(context_.Ws());
  if (list_ != nullptr && list_->isVisible()) FillList();
  // True while the worksheet is not rated, meaning there is something to list.
  return !check_.Rated();
}

std::vector<MissingInputs::Entry> MissingInputs::Entries() const {
  std::vector<Entry> entries;
  for (const PlausibilityWarning& w : check_.impossible)
    entries.push_back({WarningLine(w, context_.components), w.box, false});
  for (const MissingInput& m : check_.missing) {
    entries.push_back({MissingText(m, BoxCaption(context_.components, m.box)), m.box, false});
    // A missing exposed-walls input is followed by an indented statement entry on the same box;
    // choosing it runs the no-walls callback instead of moving focus.
    if (m.what == MissingBasic::ExposedWalls)
      entries.push_back({QStringLiteral("    ") + AssessText(AssessMsg::kNoExposedWalls), m.box, true});
  }
  return entries;
}

QStringList MissingInputs::Lines() const {
  QStringList lines;
  for (const Entry& e : Entries()) lines << e.text;
  return lines;
}

void MissingInputs::FillList() {
  entries_ = Entries();
  list_->clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    auto* item = new QListWidgetItem(entries_[i].text, list_);
    // The index ties the item back to entries_, which Chosen reads.
    item->setData(Qt::UserRole, static_cast<int>(i));
  }
}

void MissingInputs::ShowList(QWidget& anchor) {
  if (list_ == nullptr) {
    list_ = MakeFloatingList(anchor, "MissingInputsList", *this);
    connect(list_, &QListWidget::itemActivated, this, &MissingInputs::Chosen);
    connect(list_, &QListWidget::itemClicked, this, &MissingInputs::Chosen);
  }
  // The title names impossible values whenever there is at least one, and missing inputs
  // otherwise.
  list_->setWindowTitle(
      AssessText(check_.impossible.empty() ? AssessMsg::kMissingInputs : AssessMsg::kImpossibleValues).trimmed());
  FillList();
  // The first one's box comes forward; the list stays beside it, under the
  // badge.
  if (!entries_.empty()) GoTo(entries_.front().box);
  ShowFloatingList(*list_, anchor, kListMaxRows,
                   [](QSize list, QSize badge) { return QPoint(badge.width() - list.width(), badge.height()); });
}

bool MissingInputs::eventFilter(QObject* watched, QEvent* event) {
  return CloseOnEscapeOrClickElsewhere(list_, watched, event, nullptr) || QObject::eventFilter(watched, event);
}

void MissingInputs::GoTo(int box) {
  if (QWidget* edit = BoxEditOf(context_.components, box)) {
    FocusControlOnPage(context_.pages, *edit);
  } else {
    // A box with no edit on any page leads to page kHeatingPage instead.
    ShowPageNamed(context_.pages, QString::fromLatin1(kHeatingPage));
  }
}

void MissingInputs::Chosen(QListWidgetItem* item) {
  if (item == nullptr) return;
  const int index = item->data(Qt::UserRole).toInt();
  // The list closes before the index is checked, so even an out-of-range item closes it.
  list_->hide();
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  const Entry entry = entries_[static_cast<std::size_t>(index)];
  if (entry.statement) {
    if (state_no_walls_) state_no_walls_();
    return;
  }
  GoTo(entry.box);
}

}  // namespace wendrel::app
