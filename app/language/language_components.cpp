#include "app/language/language_components.h"

#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <optional>
#include <utility>

#include "app/widgets/energy_chart.h"
#include "app/widgets/ui_text.h"
#include "language/lang_file.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

namespace {

QString ControlText(const std::string& text) { return FromUtf8(CutUtf8(text, kLanguageTextMax)); }

// The radio buttons of a radio group, in the order of its items.
QList<QRadioButton*> RadioItems(QObject* component) {
  if (KindOf(component) != ComponentKind::kRadioGroup) return {};
  return component->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// The page control that shows a tab sheet, and the sheet's tab in it; null
// for any other component. A sheet's caption is the text on its tab.
std::pair<QTabWidget*, int> TabOf(QObject* component) {
  auto* sheet = qobject_cast<QWidget*>(component);
  if (sheet == nullptr || KindOf(component) != ComponentKind::kTabSheet) return {nullptr, -1};
  for (QWidget* up = sheet->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
      const int index = tabs->indexOf(sheet);
      return index >= 0 ? std::pair{tabs, index} : std::pair<QTabWidget*, int>{nullptr, -1};
    }
  }
  return {nullptr, -1};
}

QString CaptionOf(QObject* component) {
  if (const auto [tabs, index] = TabOf(component); tabs != nullptr) return tabs->tabText(index);
  if (auto* label = qobject_cast<QLabel*>(component)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(component)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(component)) return group->title();
  if (auto* action = qobject_cast<QAction*>(component)) return action->text();
  if (auto* chart = qobject_cast<EnergyChart*>(component)) return chart->Caption();
  return {};
}

// One component of the window as a language line changes it.
class WindowComponent final : public LanguageComponent {
 public:
  WindowComponent(QObject* component, const ComponentList& all) : component_(component), all_(all) {}

  void SetCaption(const std::string& text) override {
    const QString caption = ControlText(text);
    if (auto* label = qobject_cast<QLabel*>(component_)) {
      label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(component_)) {
      button->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(component_)) {
      group->setTitle(caption);
    } else if (auto* action = qobject_cast<QAction*>(component_)) {
      action->setText(caption);
    } else if (auto* chart = qobject_cast<EnergyChart*>(component_)) {
      chart->SetCaption(caption);
    } else if (const auto [tabs, index] = TabOf(component_); tabs != nullptr) {
      tabs->setTabText(index, caption);
    }
  }

  void SetHint(const std::string& text) override {
    const QString hint = ControlText(text);
    // A hint that names another control links to it and is no text for
    // the user (a combo box names the box it switches).
    const bool link = !hint.isEmpty() && all_.Find(hint) != nullptr;
    app::SetHint(component_, hint, !link);
    if (auto* widget = qobject_cast<QWidget*>(component_); widget && link) widget->setToolTip(QString());
  }

  void ClearItems() override {
    if (auto* combo = qobject_cast<QComboBox*>(component_)) combo->clear();
  }

  void AppendItem(const std::string& text) override {
    if (auto* combo = qobject_cast<QComboBox*>(component_)) combo->addItem(ControlText(text));
  }

  bool ReplaceItem(int index, const std::string& text) override {
    if (auto* chart = qobject_cast<EnergyChart*>(component_)) return chart->SetLabel(index, ControlText(text));
    const QList<QRadioButton*> items = RadioItems(component_);
    if (index < 0 || index >= items.size()) return false;
    items[index]->setText(ControlText(text));
    return true;
  }

  void ItemsChanged() override {
    if (auto* combo = qobject_cast<QComboBox*>(component_)) combo->update();
  }

 private:
  QObject* component_;
  const ComponentList& all_;
};

// The main window's components first; a name it lacks is looked up in the
// program's other windows (the About and Help windows), so their texts
// follow the language too.
class WindowSink final : public ComponentSink {
 public:
  explicit WindowSink(std::vector<const ComponentList*> windows) : windows_(std::move(windows)) {}

  LanguageComponent* FindComponent(std::string_view name) override {
    const QString wanted = FromUtf8(name);
    for (const ComponentList* components : windows_) {
      if (QObject* component = components->Find(wanted)) {
        current_.emplace(component, *components);
        return &*current_;
      }
    }
    return nullptr;
  }

 private:
  std::vector<const ComponentList*> windows_;
  std::optional<WindowComponent> current_;
};

// What the generator writes of one component.
ComponentTexts TextsOf(QObject* component) {
  ComponentTexts texts;
  texts.name = component->objectName().toStdString();
  texts.class_name = ClassOf(component).toStdString();
  texts.hint = HintOf(component).toStdString();
  texts.caption = CaptionOf(component).toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(component)) {
    for (int i = 0; i < combo->count(); ++i) texts.items.push_back(combo->itemText(i).toStdString());
  }
  for (QRadioButton* item : RadioItems(component)) texts.items.push_back(item->text().toStdString());
  if (auto* chart = qobject_cast<EnergyChart*>(component))
    for (const QString& label : chart->Labels()) texts.items.push_back(label.toStdString());
  return texts;
}

}  // namespace

std::unique_ptr<ComponentSink> MakeComponentSink(std::vector<const ComponentList*> windows) {
  return std::make_unique<WindowSink>(std::move(windows));
}

void AppendWindowLines(const QString& window_name, const ComponentList& components,
                       std::vector<std::string>& lines) {
  const std::string window = window_name.toStdString();
  for (QObject* component : components.InOrder()) AppendComponentLines(window, TextsOf(component), lines);
}

}  // namespace wendrel::app
