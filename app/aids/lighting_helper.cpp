/*
 * Shows whether the two lighting energy boxes hold a worked-out or a typed figure, through a tool
 * tip and a small coloured corner mark, and lets a right-click switch between the two. The
 * constructor finds each box's edit and installs this object as an event filter on the edit and
 * its parent. It keeps edits_ and marks_ in the same order. Refresh runs at construction and after
 * each display and sets both from LightingEnergyTyped. Open builds the working from
 * LightingInputsOf and LightingEnergy, asks through context_.dialogs, and applies any change in a
 * single document.Change.
 */
#include "app/aids/lighting_helper.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "app/frame/box_controls.h"
#include "app/frame/assessment_messages.h"
#include "app/aids/plausibility_marker.h"
#include "app/frame/status_bar.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/input_feedback.h"
#include "app/worksheet_view/worksheet_display.h"
#include "input/number_input.h"
#include "worksheet/box_format.h"
#include "worksheet/box_names.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::app {

namespace {

constexpr int kMarkSize = 7;  // pixels along each side of the corner mark
// The decimals boxes 235 and 280 show with, from the box table.
int BoxDecimals() { return BoxInfoFor(box::kLightingEnergy).decimals; }

// FormatBoxValue takes the separator as a string, and the result is trimmed of surrounding
// whitespace.
QString Number(double value, int decimals, char decimal) {
  return FromUtf8(FormatBoxValue(decimals, value, std::string(1, decimal))).trimmed();
}

// The corner mark over a lighting box: a small triangle in its top left
// corner, blue when the figure is worked out, orange when typed. A child of
// the edit, drawn over it, so the page keeps its designed layout; clicks
// pass through to the edit.
class CornerMark final : public QWidget {
 public:
  CornerMark(QWidget* edit, int box) : QWidget(edit) {
    setObjectName(QStringLiteral("LightingMark%1").arg(box));
    // The mark lets every mouse event through, so a right-click on it still reaches the edit and
    // this helper's filter.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Inset one pixel from the edit's top left corner, 7 by 7 pixels.
    setGeometry(1, 1, kMarkSize, kMarkSize);
  }
  void SetTyped(bool typed) {
    // shown_ makes the first call always set the property and repaint, even when `typed` equals
    // the default false. Later calls with an unchanged state do nothing.
    if (typed_ == typed && shown_) return;
    typed_ = typed;
    shown_ = true;
    // The state is also kept as the "typed" dynamic property, readable from outside the widget.
    setProperty("typed", typed);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(typed_ ? QColor(0xE0, 0x7B, 0x00) : QColor(0x1F, 0x6F, 0xC0));
    // A right triangle with its right angle in the top left corner and both legs kMarkSize long.
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(kMarkSize, 0), QPoint(0, kMarkSize)}));
  }

 private:
  bool typed_ = false;
  bool shown_ = false;
};

}  // namespace

LightingHelper::LightingHelper(const WindowContext& context, WorksheetDisplay& display, QObject* parent)
    : QObject(parent), context_(context) {
  // A box with no edit on its page is skipped, so edits_ and marks_ hold zero, one or two entries.
  for (const int box : {box::kLightingEnergy, box::kLightingEnergyForCo2}) {
    if (QWidget* edit = BoxEditOf(context.components, box)) {
      // The boxes are not typed into (disabled): a click on one reaches its
      // own filter, or else its parent's.
      edit->installEventFilter(this);
      if (edit->parentWidget() != nullptr) edit->parentWidget()->installEventFilter(this);
      edits_.push_back(edit);
      marks_.push_back(new CornerMark(edit, box));
    }
  }
  display.OnShown([this] { Refresh(); });
  Refresh();
}

void LightingHelper::Refresh() {
  const bool typed = LightingEnergyTyped(context_.Ws());
  const QString hint = AssessText(typed ? AssessMsg::kLightingTypedHint : AssessMsg::kLightingWorkedOutHint);
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    // The edit's tip is set only when it changed; the mark's tip is always set.
    if (edits_[i]->toolTip() != hint) edits_[i]->setToolTip(hint);
    marks_[i]->setToolTip(hint);
    // Every entry in marks_ is created as a CornerMark in the constructor, and this cast depends
    // on that.
    static_cast<CornerMark*>(marks_[i])->SetTyped(typed);
  }
}

// Finds the mark by the object name the CornerMark constructor gave it from its box number.
QWidget* LightingHelper::MarkOf(int box) const {
  for (QWidget* mark : marks_)
    if (mark->objectName() == QStringLiteral("LightingMark%1").arg(box)) return mark;
  return nullptr;
}

bool LightingHelper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return QObject::eventFilter(watched, event);
  for (QWidget* edit : edits_) {
    // On the parent, the press counts only when its point, in the parent's coordinates, lies
    // inside the edit's geometry.
    const bool on_edit = watched == edit || (watched == edit->parentWidget() &&
                                             edit->geometry().contains(mouse->position().toPoint()));
    if (!on_edit) continue;
    Open();
    // The press is consumed once the dialog has run, so nothing else handles it.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// Three lines: the title, the inputs, and the result, with area in 2 decimals, occupants 3,
// outlets 0 and daylight factor 3.
QString LightingHelper::Working(const LightingResult& result, const LightingInputs& in) const {
  const char decimal = context_.separators.decimal;
  return AssessText(AssessMsg::kLightingTitle) + u'\n' +
         AssessText(AssessMsg::kLightingInputs)
             .arg(Number(in.total_floor_area, 2, decimal), Number(in.occupants, 3, decimal),
                  Number(in.fixed_outlets, 0, decimal), Number(in.low_energy_outlets, 0, decimal),
                  Number(in.daylight_factor, 3, decimal)) +
         u'\n' +
         AssessText(AssessMsg::kLightingResult)
             .arg(Number(result.base, 2, decimal), Number(result.low_energy_factor, 3, decimal),
                  Number(result.daylight_factor, 3, decimal), Number(result.energy, 2, decimal));
}

bool LightingHelper::Open() {
  const char decimal = context_.separators.decimal;
  const Worksheet& ws = context_.Ws();
  const LightingInputs in = LightingInputsOf(ws);
  const LightingResult result = LightingEnergy(in);
  const bool typed = LightingEnergyTyped(ws);
  const QString working = Working(result, in);
  const QStringList items{
      AssessText(AssessMsg::kLightingUseWorkedOut).arg(Number(result.energy, BoxDecimals(), decimal)),
      typed ? AssessText(AssessMsg::kLightingKeepTyped).arg(Number(ws.Vals[box::kLightingEnergy], BoxDecimals(), decimal))
            : AssessText(AssessMsg::kLightingTypeFigure)};
  // Item 0 is the worked-out figure and item 1 keeps or asks for a typed one. The current state is
  // preselected, so 1 when typed.
  const std::optional<int> chosen = context_.dialogs.Choose(working, items, typed ? 1 : 0);
  if (!chosen) return false;
  if (*chosen == 0) {
    if (!typed) return false;  // worked out already
    // Worked out as the change is told: the undo history sees the typed
    // figure go and the worked-out one come as one step.
    context_.document.Change([](Worksheet& changed) { SetLightingEnergyTyped(changed, false); });
  } else {
    if (typed) return false;  // kept as typed
    // The prompt is pre-filled with the box's current value in the user's decimal separator.
    const std::optional<QString> text = context_.dialogs.AskText(
        AssessText(AssessMsg::kLightingAskFigure),
        FromUtf8(FormatGeneral(ws.Vals[box::kLightingEnergy], std::string(1, decimal))));
    if (!text) return false;
    // Input that is not a number is reported and leaves the worksheet unchanged.
    const std::optional<double> value = ParseBoxNumber(text->toStdString(), context_.separators);
    if (!value) {
      ShowNotANumber(context_, *text);
      return false;
    }
    // Both boxes take the same figure, and the typed flag is set, in one undo step.
    context_.document.Change([&value](Worksheet& changed) {
      changed.Vals[box::kLightingEnergy] = *value;
      changed.Vals[box::kLightingEnergyForCo2] = *value;
      SetLightingEnergyTyped(changed, true);
    });
  }
  // Section 2 is the third line of the working, the result line; it goes to the status bar only
  // after a return to the worked-out figure.
  if (*chosen == 0) context_.status_bar.SetPanelText(0, working.section(u'\n', 2));
  return true;
}

}  // namespace wendrel::app
