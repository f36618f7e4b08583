// The main window's pages described as data: pages, group boxes, rows and
// controls with their names, classes, tags, captions, decimals and help. One
// builder turns this into widgets; the language files, the report and the
// tests address the same controls by the same names. Plain C++, no Qt.
#pragma once

#include <string>
#include <vector>

namespace wendrel::layout {

struct Control {
  std::string name;        // object name, e.g. "Ed0101", "Lb0105", "Cb0201"
  std::string class_name;  // class as the language files name it: "TLabel", "TStaticText",
                           // "TEdit", "TMemo", "TComboBox", "TCheckBox", "TGroupBox",
                           // "TButton", "TSpeedButton", "TRadioGroup", and for controls
                           // the language files never name: "TStringGrid", "TTreeView",
                           // "TRichMemo", "TShape", "TDirectoryEdit"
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
};

struct Row {
  std::vector<Control> controls;
};

// A run of rows on a page, inside a group box when `group` has a name.
struct Section {
  Control group;  // class "TGroupBox"; name empty for rows straight on the page
  std::vector<Row> rows;
};

struct Page {
  std::string name;     // object name of the tab sheet
  std::string caption;  // "SAP 9.8", "1" .. "13", "Project", "Reports", "Configuration"
  std::vector<Section> sections;
};

struct WindowLayout {
  std::vector<Page> pages;
};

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
