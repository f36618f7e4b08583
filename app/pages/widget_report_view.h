// The report's view of the live window: captions, edit texts, combo choices
// and check states read from the widgets themselves, found by object name,
// exactly as the window shows them at that moment (after a display refresh,
// or the tag labels in tag mode).
#pragma once

#include <QDateTime>
#include <QLocale>
#include <functional>
#include <string>

#include "app/widgets/components.h"
#include "report/report_view.h"

namespace wendrel::app {

// Message `index` of the window's message table.
using MessageLookup = std::function<std::string(int index)>;

struct WidgetViewSettings {
  // The separator the display refresh writes the boxes with.
  std::string decimal_separator = ".";
  // The header's and footer's date and time (ReportDateTimeText).
  std::string date_time_text;
};

class WidgetReportView final : public report::ReportView {
 public:
  WidgetReportView(const ComponentList& components, const Worksheet& ws, MessageLookup messages,
                   WidgetViewSettings settings);

  // A label's or static text's text, a check box's or button's text, a
  // group box's title; empty for any other control.
  std::string Caption(std::string_view name) const override;
  std::string EditText(std::string_view name) const override;
  std::optional<std::string> SelectedItem(std::string_view name) const override;
  bool Checked(std::string_view name) const override;
  // The component's Tag as the window keeps it (the project labels follow
  // the project row mask).
  int Tag(std::string_view name) const override;
  const Worksheet& Data() const override { return ws_; }
  std::string Message(int index) const override { return messages_ ? messages_(index) : std::string(); }
  std::string DecimalSeparator() const override { return settings_.decimal_separator; }
  std::string DateTimeText() const override { return settings_.date_time_text; }

 private:
  QObject* Find(std::string_view name) const;

  const ComponentList& components_;
  const Worksheet& ws_;
  MessageLookup messages_;
  WidgetViewSettings settings_;
};

// The locale's short date and, unless it is exactly midnight, its long time
// without the time zone Qt adds to that format: the form a Windows locale
// gives ("23/05/2014 14:07:31" under English (United Kingdom)).
std::string ReportDateTimeText(const QLocale& locale, const QDateTime& when);

// The long time format of the locale with its time-zone fields (and the
// blanks around them) taken out; quoted literal text is kept.
QString TimeFormatWithoutZone(const QString& format);

}  // namespace wendrel::app
