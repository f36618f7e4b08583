// The main menu and the pop-up menus, built from the layout data. Each item
// carries the action the layout gives it; the part of the window that does
// that action connects every item that names it.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "app/widgets/components.h"
#include "layout/layout_data.h"

class QAction;
class QMainWindow;

namespace wendrel::app {

// The action names of the layout's menu items, every one the window knows.
namespace MenuAction {
inline constexpr char kNone[] = "none";  // an item that only opens its menu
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
inline constexpr char kSave[] = "save";  // Files > Save (Ctrl+S)
inline constexpr char kSaveAs[] = "save-as";
inline constexpr char kSaveTemplate[] = "save-template";
inline constexpr char kUndo[] = "undo";
inline constexpr char kRedo[] = "redo";
inline constexpr char kCompare[] = "compare";
inline constexpr char kCompliance[] = "compliance";     // Reports > Part L 2006 compliance
inline constexpr char kSiteSummary[] = "site-summary";  // Files > Site summary…
inline constexpr char kImprovements[] = "improvements";
inline constexpr char kBoilerDatabase[] = "boiler-database";  // Files > Boiler database…
inline constexpr char kCertificate[] = "certificate";         // Reports > Energy certificate…
inline constexpr std::string_view kAll[] = {
    kNone,          kLoadData,    kSaveData,        kNewWorksheet, kSaveAs,           kSaveTemplate,
    kQuit,          kHelp,        kAbout,           kSetTags,      kSetValues,        kLoadLanguage,
    kSaveLanguage,  kGenerateLanguage, kShadeFactor, kTransmittance, kFrameFactor,    kAllFrameFactors,
    kFluxReset,     kUndo,        kRedo,            kCompare,      kCompliance,       kSiteSummary,
    kImprovements,  kSave,          kBoilerDatabase, kCertificate,
};
}  // namespace MenuAction

// Builds the menu bar "MainMenu1" of `window` and the pop-up menus, adding
// each menu and item to `components` in layout order. An item whose action
// the window does not know is noted as missing wiring.
void BuildMenus(const layout::WindowLayout& layout, QMainWindow& window, ComponentList& components);

// Gives every control whose `popup` names a pop-up menu that menu on a
// right-click (Mp0605: no menu at all).
void AttachPopupMenus(const ComponentList& components);

// Connects every menu item whose action is one of `handlers` to its
// handler; the connections end with `receiver`. A handler that no item
// names is noted as missing wiring (ComponentList::Missing).
using MenuHandler = std::pair<const char*, std::function<void(QAction*)>>;
void ConnectMenuActions(const ComponentList& components, std::initializer_list<MenuHandler> handlers,
                        QObject* receiver);

}  // namespace wendrel::app
