// The main menu and the pop-up menus, built from the layout data. Each item
// carries the action the layout gives it; the part of the window that does
// that action connects every item that names it.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "app/components.h"
#include "app/layout_data.h"

class QAction;
class QMainWindow;

namespace wendrel::app {

// The action names of the layout's menu items.
namespace MenuAction {
inline constexpr char kLoadData[] = "load-data";
inline constexpr char kSaveData[] = "save-data";
inline constexpr char kQuit[] = "quit";
inline constexpr char kHelp[] = "help";
inline constexpr char kAbout[] = "about";
inline constexpr char kSetTags[] = "set-tags";
inline constexpr char kSetValues[] = "set-values";
inline constexpr char kLoadLanguage[] = "load-lang";
inline constexpr char kSaveLanguage[] = "save-lang";
inline constexpr char kGenerateLanguage[] = "generate-lang";
inline constexpr char kShadeFactor[] = "shade-factor";
inline constexpr char kTransmittance[] = "transmittance";
inline constexpr char kFrameFactor[] = "frame-factor";
inline constexpr char kAllFrameFactors[] = "all-frame-factors";
inline constexpr char kFluxReset[] = "flux-reset";
inline constexpr char kNewWorksheet[] = "new-worksheet";
inline constexpr char kSaveAs[] = "save-as";
inline constexpr char kSaveTemplate[] = "save-template";
}  // namespace MenuAction

// Builds the menu bar "MainMenu1" of `window` and the pop-up menus, adding
// each menu and item to `components` in layout order.
void BuildMenus(const layout::WindowLayout& layout, QMainWindow& window, ComponentList& components);

// Gives every control whose `popup` names a pop-up menu that menu on a
// right-click (Mp0605: no menu at all).
void AttachPopupMenus(const ComponentList& components);

// Connects every menu item whose action is one of `handlers` to its
// handler; the connections end with `receiver`.
using MenuHandler = std::pair<const char*, std::function<void(QAction*)>>;
void ConnectMenuActions(const ComponentList& components, std::initializer_list<MenuHandler> handlers,
                        QObject* receiver);

}  // namespace wendrel::app
