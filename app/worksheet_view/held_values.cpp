#include "app/worksheet_view/held_values.h"

#include <QMouseEvent>
#include <QStringList>
#include <QVariant>

#include "app/widgets/event_hook.h"
#include "app/widgets/ui_text.h"
#include "input/number_input.h"
#include "worksheet/box_format.h"
#include "worksheet/lighting_energy.h"

namespace wendrel::app {

namespace {

constexpr char16_t kOnPeak[] = u"onpeak";
// The hint the window composed for a label, and the language it is in.
constexpr char kComposedHint[] = "wendrel_composed_hint";
constexpr char kComposedLanguage[] = "wendrel_composed_language";

QStringList OnPeakItems() {
  QStringList items{MesText(Msg::kOnPeakNone)};
  const QString table_column = MesText(Msg::kOnPeakTableColumn);
  for (const char* table : {"A", "B"})
    for (int column = 1; column <= 7; ++column) items << QString(table_column).arg(QLatin1String(table)).arg(column);
  return items;
}

// What a held-value prompt asks for: its message, or the layout's text for a
// box that has none.
QString WhatOf(const layout::HeldBox& box) {
  const std::optional<Msg> prompt = HeldValuePrompt(box.box);
  return prompt ? MesText(*prompt) : FromUtf8(box.what);
}

// The hint of a held-value or on-peak label; empty for any other component.
// `designed` takes the layout's English texts, as the window is built.
QString ComposedHint(const QObject* component, bool designed) {
  const std::vector<layout::HeldBox> held = HeldBoxesOf(component);
  if (!held.empty()) {
    QStringList whats;
    for (const layout::HeldBox& box : held) whats << (designed ? FromUtf8(box.what) : WhatOf(box));
    if (designed) return QStringLiteral("Right-click to enter ") + whats.join(QStringLiteral(", then "));
    return MesText(Msg::kRightClickToEnter) + whats.join(MesText(Msg::kThen));
  }
  if (LookupOf(component) == kOnPeak)
    return designed ? QStringLiteral("Right-click to choose the on-peak fraction table and column")
                    : MesText(Msg::kRightClickOnPeak);
  return {};
}

void SetComposedHint(QObject* component, const QString& hint, std::int32_t language) {
  SetHint(component, hint);
  component->setProperty(kComposedHint, HintOf(component));
  component->setProperty(kComposedLanguage, language);
}
// Item index <-> Opts[36]: 0 none, 1..7 table A, 11..17 table B.
int OnPeakValue(int item) { return item <= 7 ? item : item + 3; }
int OnPeakItem(std::int32_t value) {
  if (value >= 0 && value <= 7) return static_cast<int>(value);
  if (value >= 11 && value <= 17) return static_cast<int>(value) - 3;
  return -1;
}

}  // namespace

HeldValueDialogs::HeldValueDialogs(const WindowContext& context, QObject* parent)
    : QObject(parent), context_(context) {
  auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button != Qt::RightButton) return false;
    AskHeldValues(watched, button);
    return true;
  });
  // The designed hints are English; a language file gives each its own.
  for (QObject* component : context.components.InOrder()) {
    const QString hint = ComposedHint(component, true);
    if (hint.isEmpty()) continue;
    SetComposedHint(component, hint, 0);
    hook->Watch(component);
  }
}

void RefreshComposedHints(const ComponentList& components, std::int32_t language) {
  const std::int32_t wanted = language == 0 ? 0 : 1;
  for (QObject* component : components.InOrder()) {
    const QVariant composed = component->property(kComposedHint);
    if (!composed.isValid()) continue;
    // A hint the language file gave stays; so does one already composed in
    // this language.
    if (HintOf(component) != composed.toString()) continue;
    if (component->property(kComposedLanguage).toInt() == wanted) continue;
    SetComposedHint(component, ComposedHint(component, false), wanted);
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
    const QString what = WhatOf(box);
    const std::optional<QString> text =
        context_.dialogs.AskText(MesText(Msg::kEnter) + what + u':', FromUtf8(FormatGeneral(ws.Vals[box.box], separator)));
    if (!text) return;
    const std::optional<double> number = ParseBoxNumber(text->toStdString(), context_.separators);
    if (!number) {
      context_.dialogs.Message(u'"' + *text + u'"' + MesText(Msg::kNotANumber) + what + MesText(Msg::kLeftAsItWas));
      return;
    }
    values.emplace_back(box.box, *number);
  }
  // A lighting energy typed differently from the figure offered is typed
  // from now on (in the same undo step); the offered figure taken as it is
  // (asked on the way to the emission factor of box 281) changes nothing.
  context_.document.Change([&values](Worksheet& changed) {
    for (const auto& [box, value] : values) {
      if (changed.Vals[box] != value) NoteTypedBox(changed, box);
      changed.Vals[box] = value;
    }
  });
}

void HeldValueDialogs::ChooseOnPeakColumn() {
  Worksheet& ws = context_.Ws();
  const QStringList items = OnPeakItems();
  const std::optional<int> item =
      context_.dialogs.Choose(MesText(Msg::kOnPeakChoice), items, OnPeakItem(ws.Opts[opt::kOnPeakColumn]));
  if (!item || *item < 0 || *item >= items.size()) return;
  context_.document.SetOpt(opt::kOnPeakColumn, OnPeakValue(*item));
}

}  // namespace wendrel::app
