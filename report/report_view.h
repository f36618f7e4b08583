// What the report reads of the main window: the captions, edit texts, combo
// choices and check states the window shows at the moment, and the worksheet
// behind them. The window gives one implementation over its live widgets,
// LayoutReportView another built from the layout data, a language file and a
// worksheet, so the report can be made without a window (wendrel-calc).
//
// Controls are addressed by their object names ("Lb0105", "Ed0101",
// "Cb0201", "Ch0401", "Bu0701", "Gb0201"), compared without regard to case
// as the window's component names are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "worksheet/worksheet.h"

namespace wendrel::report {

class ReportView {
 public:
  virtual ~ReportView() = default;

  // Caption of the label, static text, group box, check box or button of
  // that name; empty when the window has no such control.
  virtual std::string Caption(std::string_view name) const = 0;
  // Text of the edit of that name exactly as it shows it (a worksheet edit:
  // the box as the display refresh wrote it; a project edit: the project
  // text; in tag mode: the tag label). Empty for no such edit.
  virtual std::string EditText(std::string_view name) const = 0;
  // Text of the selected item of the combo box of that name; nothing when no
  // item is selected or there is no such combo box.
  virtual std::optional<std::string> SelectedItem(std::string_view name) const = 0;
  // Whether the check box of that name is ticked (false for no such control).
  virtual bool Checked(std::string_view name) const = 0;
  // Tag of the control of that name (the project labels "Lb1402".."Lb1422":
  // 1 when the row is greyed out of the report, 0 when it is printed); 0 for
  // no such control.
  virtual int Tag(std::string_view name) const = 0;

  // Vals (the solar and heating tables), Opts (the Yes/No language in
  // Opts[20]) and ProjData (rows 1 and 2 of the header and footer).
  virtual const Worksheet& Data() const = 0;
  // Message `index` of the message table (the report uses message 15, the
  // choice text of a combo box without a selected item).
  virtual std::string Message(int index) const = 0;
  // The decimal separator the box display uses; the report's own number
  // columns use the same.
  virtual std::string DecimalSeparator() const = 0;
  // The current local date and time as the header and footer print it
  // (FormatReportDateTime gives the form).
  virtual std::string DateTimeText() const = 0;
};

}  // namespace wendrel::report
