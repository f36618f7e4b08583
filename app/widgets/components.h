// The window's components in one stable order, found by name, each carrying
// the properties the program addresses it by: Tag, its kind (with the class
// name the layout and the language files use: "TEdit", "TMenuItem", ...),
// hint, help keyword, pop-up menu and, for edits, the decimals of its box. The
// properties are Qt dynamic properties, so any QObject (widget, menu item,
// timer) can be a component.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/component_kind.h"
#include "layout/layout_data.h"


namespace wendrel::app {

// What a component is (layout/component_kind.h: the kinds and their class
// names, "TEdit" is kEdit, ...).
using layout::ComponentKind;
using layout::KindOfClass;

int TagOf(const QObject* component);
void SetTag(QObject* component, int tag);

// The kind it was registered with; kNone for no component.
ComponentKind KindOf(const QObject* component);
// Class name as the language files write it; empty for no component.
QString ClassOf(const QObject* component);

QString HintOf(const QObject* component);
// Stores the hint and, for a widget or action, shows it as its tool tip.
void SetHint(QObject* component, const QString& hint, bool as_tool_tip = true);

QString HelpKeywordOf(const QObject* component);
void SetHelpKeyword(QObject* component, const QString& keyword);

QString PopupMenuOf(const QObject* component);
void SetPopupMenu(QObject* component, const QString& menu_name);

// Decimals a worksheet edit shows its box with: 0, 2 or 3 (3 when unset).
int DecimalsOf(const QObject* component);
void SetDecimals(QObject* component, int decimals);

// The table a click on the control opens ("uvalue", "storage", "fraction",
// "fuel", "heating", "onpeak"); empty for none.
QString LookupOf(const QObject* component);
void SetLookup(QObject* component, const QString& kind);

// The boxes a right-click on a label asks for, in order; none for most.
std::vector<layout::HeldBox> HeldBoxesOf(const QObject* component);
void SetHeldBoxes(QObject* component, const std::vector<layout::HeldBox>& boxes);

// The edit a combo box's choice switches on and off; empty for none.
QString SwitchesOf(const QObject* component);
void SetSwitches(QObject* component, const QString& edit_name);

// A tree that is hidden again when the focus leaves it.
bool AutoHideOf(const QObject* component);
void SetAutoHide(QObject* component, bool autohide);

// Caption of the page a control was built on ("1" .. "13", "Project", ...);
// empty for components outside the page control.
QString PageOf(const QObject* component);
// Worksheet page number 1..13 of a control, 0 for any other page.
int WorksheetPageOf(const QObject* component);
// Both, as the page builder knows them.
void SetPage(QObject* component, const QString& page_caption, int worksheet_page);

class ComponentList {
 public:
  // Adds a component under its object name with its kind; the order of
  // adding is the component order.
  void Add(QObject* component, ComponentKind kind);
  // The first component of that name, compared without regard to case;
  // nullptr when there is none.
  QObject* Find(QStringView name) const;
  const std::vector<QObject*>& InOrder() const { return order_; }

  // Wiring that found no component: a button, a menu action. The window
  // reports it with the layout's errors at start-up; a test of the shipped
  // layout wants none.
  void NoteMissing(std::string what) const { missing_.push_back(std::move(what)); }
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  mutable std::vector<std::string> missing_;
  std::vector<QObject*> order_;
  QHash<QString, QObject*> by_name_;  // lower-case name
};

}  // namespace wendrel::app

Q_DECLARE_METATYPE(std::vector<wendrel::layout::HeldBox>)
