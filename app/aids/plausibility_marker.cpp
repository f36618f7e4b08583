/*
 * Keeps the status-bar marker in step with the plausibility checks. CheckShown and CheckLoaded
 * gather warnings from the worksheet and hand them to Show, which stores them, passes them to
 * FrameImpossibleValues, and updates the button's count, colour and tool tip. A click builds the
 * floating list on first use and refills it each time after that. Each warning's item carries its
 * box number under Qt::UserRole, and ListChosen reads that number back to reach the box through
 * JumpToBox.
 */
#include "app/aids/plausibility_marker.h"

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>

#include "app/frame/box_controls.h"
#include "app/frame/assist_messages.h"
#include "app/aids/floating_list.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/input_feedback.h"
#include "layout/control_names.h"

namespace wendrel::app {

namespace {

constexpr int kMarkerWidth = 44;
constexpr char kNoneColour[] = "#19b459";
constexpr char kSomeColour[] = "#f0a000";
constexpr int kListMaxRows = 12;

}  // namespace

PlausibilityMarker::PlausibilityMarker(const WindowContext& context, QWidget* parent)
    : QToolButton(parent), context_(context) {
  setObjectName(QStringLiteral("PlausibilityMarker"));
  setAutoRaise(true);
  setFixedWidth(kMarkerWidth);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QToolButton::clicked, this, [this] { ShowList(); });
  // Starts from an empty warning list, so the marker shows a zero count in the no-warning colour
  // before any check has run.
  Show({});
}

void PlausibilityMarker::CheckShown() { Show(CheckPlausibility(context_.Ws())); }

void PlausibilityMarker::CheckLoaded() {
  std::vector<PlausibilityWarning> warnings = CheckPlausibility(context_.Ws());
  // Warnings about stored results are added only here, just after a file is read. CheckShown
  // checks the inputs alone.
  for (const PlausibilityWarning& w : CheckStoredResults(context_.Ws())) warnings.push_back(w);
  Show(std::move(warnings));
}

void PlausibilityMarker::Show(std::vector<PlausibilityWarning> warnings) {
  // Compared before the move, so `same` says whether the warnings changed. Only a change rebuilds
  // a list that is already open.
  const bool same = warnings == warnings_;
  warnings_ = std::move(warnings);
  FrameImpossibleValues(context_.components, warnings_);
  const QString count = QString::number(warnings_.size());
  // A round mark in the colour, then the count.
  const QString text = QStringLiteral("\u25CF %1").arg(count);
  // The text and style setters run only on a real change, so an unchanged refresh does not restyle
  // the button.
  if (this->text() != text) setText(text);
  const QString style = QStringLiteral("QToolButton { color: %1; font-weight: bold; }")
                            .arg(QString::fromLatin1(warnings_.empty() ? kNoneColour : kSomeColour));
  if (styleSheet() != style) setStyleSheet(style);
  setToolTip(MesText(Msg::kInputMistakes) + count);
  // An open list is rebuilt in place so it never shows stale warnings. A hidden list, or one not
  // yet built, is left alone.
  if (!same && list_ != nullptr && list_->isVisible()) ShowList();
}

void PlausibilityMarker::ShowList() {
  if (list_ == nullptr) {
    list_ = MakeFloatingList(*this, "PlausibilityList", *this);
    connect(list_, &QListWidget::itemActivated, this, &PlausibilityMarker::ListChosen);
    connect(list_, &QListWidget::itemClicked, this, &PlausibilityMarker::ListChosen);
  }
  list_->clear();
  list_->setWindowTitle(MesText(Msg::kInputMistakes).trimmed());
  if (warnings_.empty()) {
    // With no warnings the list still shows a single line with a zero count. It has no flags and
    // no UserRole data, so it cannot be chosen and ListChosen ignores it.
    auto* none = new QListWidgetItem(MesText(Msg::kInputMistakes) + QStringLiteral("0"), list_);
    none->setFlags(Qt::NoItemFlags);
  }
  for (const PlausibilityWarning& warning : warnings_) {
    auto* item = new QListWidgetItem(WarningLine(warning, context_.components), list_);
    item->setData(Qt::UserRole, warning.box);
  }
  // Above the marker.
  ShowFloatingList(*list_, *this, kListMaxRows,
                   [](QSize list, QSize marker) { return QPoint(marker.width() - list.width(), -list.height()); });
}

bool PlausibilityMarker::eventFilter(QObject* watched, QEvent* event) {
  return CloseOnEscapeOrClickElsewhere(list_, watched, event, this) || QToolButton::eventFilter(watched, event);
}

void PlausibilityMarker::ListChosen(QListWidgetItem* item) {
  // Items without box data, such as the zero line, do nothing. Otherwise the list is hidden before
  // the box's page is brought forward.
  if (item == nullptr || !item->data(Qt::UserRole).isValid()) return;
  list_->hide();
  JumpToBox(item->data(Qt::UserRole).toInt());
}

bool PlausibilityMarker::JumpToBox(int box) {
  QWidget* edit = BoxEditOf(context_.components, box);
  // No edit tied to the box gives false, and no page changes.
  if (edit == nullptr) return false;
  FocusControlOnPage(context_.pages, *edit);
  return true;
}

}  // namespace wendrel::app
