// The main window's pages described as data: pages, group boxes, rows and
// controls with their names, classes, tags, captions, decimals and help. One
// builder turns this into widgets; the language files, the report and the
// tests address the same controls by the same names. Plain C++, no Qt.
#pragma once

#include <string>
#include <vector>

#include "layout/component_kind.h"

namespace wendrel::layout {

// A box whose value a dialog asks for when its row's label is right-clicked
// (a held box: no typing, the calculation only reads it).
struct HeldBox {
  int box = 0;
  std::string what;  // names the number in the question and the label's hint
};

struct Control {
  std::string name;        // object name, e.g. "Ed0101", "Lb0105", "Cb0201"
  ComponentKind kind = ComponentKind::kNone;  // what the control is; code goes by this
  std::string class_name;  // the class as the layout and the language files write it
                           // (ClassNameOf(kind)): a label, static text, edit, memo,
                           // combo box, check box, group box, button, speed button,
                           // radio group, and controls the language files never name:
                           // a string grid, tree view, rich memo, shape, directory
                           // edit, and a chart (its caption the value axis, its
                           // items the bars)
  int tag = 0;             // edit: box number; combo/check box: Opts index; label: small code
  std::string caption;     // text of a label, check box, group box or button
  std::vector<std::string> items;  // combo box / radio group items
  int decimals = 3;        // edits: 3, 2 or 0 decimals
  bool enabled = true;
  bool visible = true;
  std::string hint;
  std::string help_keyword;  // help file name, e.g. "E_012_Area.rtf"
  std::string popup_menu;    // name of the pop-up menu, e.g. "Mp0601"; empty for none
  int column = -1;           // grid column in its row; -1: next free column
  int column_span = 1;
  std::string style;         // look: "title", "heading", "unit", "note", "" (plain)
  std::string lookup;        // the table a click opens: "uvalue", "storage", "fraction",
                             // "fuel", "heating", "onpeak"; empty for none
  std::vector<HeldBox> held;  // label: the boxes a right-click asks for, in order
  std::string switches;      // combo box: the edit its choice switches on and off
  bool autohide = false;     // tree: hidden again when the focus leaves it
  std::string chart;         // chart: what it shows, one of kChartKinds
};

// One item of a menu: `action` names what it does (see kMenuActions).
struct MenuItem {
  std::string name;
  std::string caption;
  int tag = 0;
  std::string action;
  bool visible = true;
};

// A menu of the main menu bar, a pop-up menu, or (with no items and an
// action) an item straight on the menu bar.
struct Menu {
  std::string name;
  std::string caption;
  std::string action;  // only for an item straight on the bar
  std::vector<MenuItem> items;
};

struct Row {
  std::vector<Control> controls;
};

// A run of rows on a page, inside a group box when `group` has a name.
struct Section {
  Control group;  // a group box; name empty for rows straight on the page
  std::vector<Row> rows;
};

struct Page {
  std::string name;     // object name of the tab sheet
  std::string caption;  // "SAP 9.8", "1" .. "13", "Project", "Reports", "Configuration"
  std::vector<Section> sections;
};

struct WindowLayout {
  std::vector<Page> pages;
  std::vector<Menu> main_menu;  // in bar order
  std::vector<Menu> popups;
};

// The actions a menu item may name.
inline constexpr const char* kMenuActions[] = {
    "load-data",    "save-data",     "quit",         "help",         "about",
    "set-tags",     "set-values",    "load-lang",    "save-lang",    "generate-lang",
    "shade-factor", "transmittance", "frame-factor", "all-frame-factors", "flux-reset",
    "compare",      "undo",          "redo",         "none",
    "new-worksheet", "save-as",      "save-template", "compliance", "site-summary", "boiler-database",
    "improvements", "save", "certificate"};
// The tables a control's `lookup` may name.
inline constexpr const char* kLookupKinds[] = {"uvalue", "storage", "fraction", "fuel", "heating", "onpeak",
                                               "waterheater"};

// What a chart may show: the yearly cost of each use of energy, the heat
// loss of each kind of element (worksheet/energy_breakdown.h sums them).
inline constexpr const char* kChartKinds[] = {"cost-by-use", "heat-loss"};

struct ParseResult {
  WindowLayout layout;
  std::vector<std::string> errors;  // "line N: what is wrong"; empty when all is well
};

// Reads the layout text format (see resources/layout/README.md).
ParseResult ParseLayout(const std::string& text);

// Every control of the layout in page, section, row order (group boxes
// before their rows).
std::vector<const Control*> AllControls(const WindowLayout& layout);

}  // namespace wendrel::layout
