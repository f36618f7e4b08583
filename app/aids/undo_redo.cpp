#include "app/aids/undo_redo.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "app/aids/box_captions.h"
#include "app/widgets/ui_text.h"
#include "app/frame/window_menus.h"
#include "app/pages/project_page.h"
#include "layout/control_names.h"
#include "worksheet/box_names.h"
#include "worksheet/worksheet_change.h"

namespace wendrel::app {

namespace {

constexpr layout::ControlName kEditMenu = ctl::kMn00Edit;
constexpr int kFirstProjectLabelRow = 2;
constexpr int kLastProjectLabelRow = 22;
constexpr int kColourCategories = opt::kColourCount;

bool IsUndoKey(const QKeyEvent& key) { return key.matches(QKeySequence::Undo); }
bool IsRedoKey(const QKeyEvent& key) {
  const auto combination = key.keyCombination();
  return key.matches(QKeySequence::Redo) ||
         combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
         combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

QString Plain(QString caption) { return caption.remove(u'&').simplified(); }

// "Project Name:" as a name of its own: "Project Name".
QString WithoutColon(QString caption) {
  while (caption.endsWith(u':')) caption.chop(1);
  return caption.trimmed();
}

// "Undo " or "Ongedaan maken: " as the menu item reads with nothing to undo.
QString Bare(const QString& word) { return WithoutColon(word.trimmed()); }

}  // namespace

UndoRedo::UndoRedo(const WindowContext& context, ShowRest show_rest,
                   QObject* parent)
    : QObject(parent), context_(context), show_rest_(std::move(show_rest)) {
  undo_action_ = context.Find<QAction>(ctl::kMn00Undo);
  redo_action_ = context.Find<QAction>(ctl::kMn00Redo);
  ConnectActions();
  // The edits would take Ctrl+Z for their own typing; in this window it
  // undoes the worksheet step, as the Edit menu says. The memos keep
  // their own undo.
  for (QObject* component : context.components.InOrder())
    if (qobject_cast<QLineEdit*>(component) != nullptr) component->installEventFilter(this);
  UpdateActions();
}

void UndoRedo::ConnectActions() {
  if (undo_action_ != nullptr) {
    undo_action_->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Z)});
    undo_action_->setShortcutContext(Qt::WindowShortcut);
  }
  if (redo_action_ != nullptr) {
    redo_action_->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Y),
                                QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)});
    redo_action_->setShortcutContext(Qt::WindowShortcut);
  }
  ConnectMenuActions(context_.components,
                     {{MenuAction::kUndo, [this](QAction*) { Undo(); }}, {MenuAction::kRedo, [this](QAction*) { Redo(); }}},
                     this);
  // The texts are made when the menu opens, so they follow a language
  // switch that rewrote the captions.
  if (auto* edit_menu = context_.Find<QAction>(kEditMenu); edit_menu && edit_menu->menu())
    connect(edit_menu->menu(), &QMenu::aboutToShow, this, [this] { UpdateActions(); });
}

void UndoRedo::Capture() {
  if (!active_ || applying_) return;
  const Worksheet& ws = context_.Ws();
  Worksheet before = seen_;
  TakeOverNonUndoable(before, ws);
  const ChangeSummary summary = SummariseChange(before, ws);
  if (summary.kind != ChangeKind::kNone) history_.Record(before, ws, ChangeKey(summary));
  seen_ = ws;
  UpdateActions();
}

void UndoRedo::StartFresh() {
  history_.Reset();
  seen_ = context_.Ws();
  active_ = true;
  UpdateActions();
}

void UndoRedo::Suspend() { active_ = false; }

void UndoRedo::MarkSaved() {
  Capture();
  history_.MarkSaved();
}

bool UndoRedo::Undo() { return TakeStep(&UndoHistory::Undo); }

bool UndoRedo::Redo() { return TakeStep(&UndoHistory::Redo); }

bool UndoRedo::TakeStep(bool (UndoHistory::*step)(Worksheet&)) {
  if (!active_) return false;
  Capture();  // a change not yet recorded is a step of its own
  const Worksheet before = context_.Ws();
  Worksheet after = before;
  if (!(history_.*step)(after)) return false;
  // One change of the document, Modified by whether the worksheet is back
  // at what the data file holds.
  applying_ = true;
  context_.document.Change([&after](Worksheet& ws) { ws = after; },
                           history_.AtSavedState() ? ModifiedMark::kClear : ModifiedMark::kSet);
  // Only what the step touched: the colours are slow to apply to every control.
  const Worksheet& ws = context_.Ws();
  bool colours = false;
  for (int k = 0; k < kColourCategories; ++k)
    colours = colours || before.Opts[opt::kFirstColour + k] != ws.Opts[opt::kFirstColour + k];
  const bool project = !(before.ProjData == ws.ProjData) || before.Opts[opt::kProjectRowMask] != ws.Opts[opt::kProjectRowMask];
  if (show_rest_ && (colours || project)) show_rest_(colours, project);
  applying_ = false;
  seen_ = context_.Ws();
  UpdateActions();
  return true;
}

QString UndoRedo::Describe(const std::string& key) const {
  const std::optional<ChangeSummary> summary = ParseChangeKey(key);
  if (!summary) return QString::fromStdString(key);
  const ComponentList& components = context_.components;
  switch (summary->kind) {
    case ChangeKind::kNone:
      return {};
    case ChangeKind::kBox:
    case ChangeKind::kBoxes:
      return CaptionOfBoxes(components, summary->boxes);
    case ChangeKind::kChoice: {
      const QString caption = CaptionOfChoice(components, summary->first, summary->value);
      return caption.isEmpty() ? MesText(Msg::kChoice) + QString::number(summary->first) : caption;
    }
    case ChangeKind::kColours:
      if (summary->first != 0) {
        if (auto* label = context_.Find<QLabel>(QStringLiteral("Lb162%1").arg(summary->first));
            label && !Plain(label->text()).isEmpty())
          return MesText(Msg::kColourOf) + Plain(label->text());
      }
      return MesText(Msg::kColours);
    case ChangeKind::kProjectRow:
      if (summary->first >= kFirstProjectLabelRow && summary->first <= kLastProjectLabelRow) {
        if (auto* label = context_.Find<QLabel>(ProjectLabelName(summary->first));
            label && !Plain(label->text()).isEmpty())
          return WithoutColon(Plain(label->text()));
      }
      // The description of a heating table line goes by its row of page 7.
      for (const int system : {0, 1}) {
        for (const int row : heating::kAllRows)
          if (heating::DescriptionRowOf(system, row) == summary->first)
            return CaptionOfBox(components, heating::FirstBoxOf(system, row));
      }
      return MesText(Msg::kProjectField) + QString::number(summary->first);
    case ChangeKind::kReportRows:
      return MesText(Msg::kProjectField).trimmed();
  }
  return {};
}

QString UndoRedo::UndoText() const {
  const QString word = MesText(Msg::kUndo);
  return history_.CanUndo() ? word + Describe(history_.UndoDescription()) : Bare(word);
}

QString UndoRedo::RedoText() const {
  const QString word = MesText(Msg::kRedo);
  return history_.CanRedo() ? word + Describe(history_.RedoDescription()) : Bare(word);
}

void UndoRedo::UpdateActions() {
  if (undo_action_ != nullptr) {
    undo_action_->setText(UndoText());
    undo_action_->setEnabled(history_.CanUndo());
  }
  if (redo_action_ != nullptr) {
    redo_action_->setText(RedoText());
    redo_action_->setEnabled(history_.CanRedo());
  }
}

bool UndoRedo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Left unaccepted, the key goes to the window's shortcut.
    if (IsUndoKey(key) || IsRedoKey(key)) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wendrel::app
