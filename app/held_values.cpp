#include "app/held_values.h"

#include <QMouseEvent>
#include <QStringList>

#include "app/event_hook.h"
#include "app/ui_text.h"
#include "app/worksheet_display.h"
#include "input/number_input.h"
#include "worksheet/box_format.h"

namespace wendrel::app {

namespace {

constexpr char16_t kOnPeak[] = u"onpeak";

QStringList OnPeakItems() {
  QStringList items{QStringLiteral("None (no on-peak split)")};
  for (const char* table : {"A", "B"})
    for (int column = 1; column <= 7; ++column)
      items << QStringLiteral("Table %1, column %2").arg(QLatin1String(table)).arg(column);
  return items;
}
// Item index <-> Opts[36]: 0 none, 1..7 table A, 11..17 table B.
int OnPeakValue(int item) { return item <= 7 ? item : item + 3; }
int OnPeakItem(std::int32_t value) {
  if (value >= 0 && value <= 7) return static_cast<int>(value);
  if (value >= 11 && value <= 17) return static_cast<int>(value) - 3;
  return -1;
}

}  // namespace

HeldValueDialogs::HeldValueDialogs(const WindowContext& context, WorksheetDisplay& display, QObject* parent)
    : QObject(parent), context_(context), display_(display) {
  auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button != Qt::RightButton) return false;
    AskHeldValues(watched, button);
    return true;
  });
  for (QObject* component : context.components.InOrder()) {
    const std::vector<layout::HeldBox> held = HeldBoxesOf(component);
    if (!held.empty()) {
      QStringList whats;
      for (const layout::HeldBox& box : held) whats << FromUtf8(box.what);
      SetHint(component, QStringLiteral("Right-click to enter ") + whats.join(QStringLiteral(", then ")));
      hook->Watch(component);
    } else if (LookupOf(component) == kOnPeak) {
      SetHint(component, QStringLiteral("Right-click to choose the on-peak fraction table and column"));
      hook->Watch(component);
    }
  }
}

void HeldValueDialogs::AskHeldValues(QObject* label, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  if (LookupOf(label) == kOnPeak) return ChooseOnPeakColumn();
  const std::vector<layout::HeldBox> held = HeldBoxesOf(label);
  if (held.empty()) return;
  Worksheet& ws = context_.Ws();
  // All numbers are asked first; a Cancel or a bad number changes nothing.
  std::vector<std::pair<int, double>> values;
  const std::string separator(1, context_.separators.decimal);
  for (const layout::HeldBox& box : held) {
    const QString what = FromUtf8(box.what);
    const std::optional<QString> text = context_.dialogs.AskText(QStringLiteral("Enter ") + what + u':',
                                                                 FromUtf8(FormatGeneral(ws.Vals[box.box], separator)));
    if (!text) return;
    const std::optional<double> number = ParseBoxNumber(text->toStdString(), context_.separators);
    if (!number) {
      context_.dialogs.Message(QStringLiteral("\"") + *text + QStringLiteral("\" is not a number; ") + what +
                               QStringLiteral(" is left as it was."));
      return;
    }
    values.emplace_back(box.box, *number);
  }
  for (const auto& [box, value] : values) ws.Vals[box] = value;
  context_.document.SetModified(1);
  display_.Cycle();
}

void HeldValueDialogs::ChooseOnPeakColumn() {
  Worksheet& ws = context_.Ws();
  const QStringList items = OnPeakItems();
  const std::optional<int> item =
      context_.dialogs.Choose(QStringLiteral("On-peak fraction of the water heating (line 90): table and column"),
                              items, OnPeakItem(ws.Opts[opt::kOnPeakColumn]));
  if (!item || *item < 0 || *item >= items.size()) return;
  ws.Opts[opt::kOnPeakColumn] = OnPeakValue(*item);
  context_.document.SetModified(1);
  display_.Cycle();
}

}  // namespace wendrel::app
