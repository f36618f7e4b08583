#include "app/frame/window_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <iterator>
#include <string>

#include "app/widgets/ui_text.h"
#include "layout/control_names.h"

namespace wendrel::app {

namespace {
constexpr char kActionProperty[] = "wendrel_action";
constexpr layout::ControlName kNoMenu = ctl::kMp0605;

void SetAction(QAction* action, const std::string& name, const std::string& action_name,
               const ComponentList& components) {
  action->setObjectName(FromUtf8(name));
  action->setProperty(kActionProperty, FromUtf8(action_name));
  if (!action_name.empty() && std::find(std::begin(MenuAction::kAll), std::end(MenuAction::kAll),
                                        std::string_view(action_name)) == std::end(MenuAction::kAll))
    components.NoteMissing(name + ": no part does the action \"" + action_name + "\"");
}

QAction* AddItem(QMenu& menu, const layout::MenuItem& item, ComponentList& components) {
  QAction* action = menu.addAction(FromUtf8(item.caption));
  SetAction(action, item.name, item.action, components);
  action->setVisible(item.visible);
  SetTag(action, item.tag);
  components.Add(action, ComponentKind::kMenuItem);
  return action;
}
}  // namespace

void BuildMenus(const layout::WindowLayout& layout, QMainWindow& window, ComponentList& components) {
  QMenuBar* bar = window.menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  components.Add(bar, ComponentKind::kMainMenu);
  for (const layout::Menu& entry : layout.main_menu) {
    if (entry.items.empty() && !entry.action.empty()) {
      // An item straight on the bar acts itself.
      QAction* action = bar->addAction(FromUtf8(entry.caption));
      SetAction(action, entry.name, entry.action, components);
      components.Add(action, ComponentKind::kMenuItem);
      continue;
    }
    QMenu* menu = bar->addMenu(FromUtf8(entry.caption));
    menu->setObjectName(FromUtf8(entry.name) + QStringLiteral("Menu"));
    menu->menuAction()->setObjectName(FromUtf8(entry.name));
    components.Add(menu->menuAction(), ComponentKind::kMenuItem);
    for (const layout::MenuItem& item : entry.items) AddItem(*menu, item, components);
  }
  for (const layout::Menu& popup : layout.popups) {
    auto* menu = new QMenu(FromUtf8(popup.caption), &window);
    menu->setObjectName(FromUtf8(popup.name));
    components.Add(menu, ComponentKind::kPopupMenu);
    for (const layout::MenuItem& item : popup.items) AddItem(*menu, item, components);
  }
}

void AttachPopupMenus(const ComponentList& components) {
  for (QObject* component : components.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    if (widget == nullptr) continue;
    const QString popup = PopupMenuOf(widget);
    if (popup == QStringView(kNoMenu)) {
      widget->setContextMenuPolicy(Qt::PreventContextMenu);
    } else if (auto* menu = qobject_cast<QMenu*>(components.Find(popup))) {
      widget->setContextMenuPolicy(Qt::CustomContextMenu);
      QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                       [menu, widget](const QPoint& at) { menu->popup(widget->mapToGlobal(at)); });
    }
  }
}

void ConnectMenuActions(const ComponentList& components, std::initializer_list<MenuHandler> handlers,
                        QObject* receiver) {
  for (const auto& [action_name, handler] : handlers) {
    bool named = false;
    for (QObject* component : components.InOrder()) {
      auto* action = qobject_cast<QAction*>(component);
      if (action == nullptr || action->property(kActionProperty).toString() != QLatin1String(action_name)) continue;
      QObject::connect(action, &QAction::triggered, receiver, [action, handler = handler] { handler(action); });
      named = true;
    }
    if (!named) components.NoteMissing(std::string("no menu item does the action \"") + action_name + "\"");
  }
}

}  // namespace wendrel::app
