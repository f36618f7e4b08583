#include "app/widget_report_view.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/heating_descriptions.h"
#include "report/report_date.h"

namespace wendrel::app {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

WidgetReportView::WidgetReportView(const ComponentList& components, const Worksheet& ws, MessageLookup messages,
                                   WidgetViewSettings settings)
    : components_(components), ws_(ws), messages_(std::move(messages)), settings_(std::move(settings)) {}

QObject* WidgetReportView::Find(std::string_view name) const {
  return components_.Find(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

std::string WidgetReportView::Caption(std::string_view name) const {
  QObject* component = Find(name);
  // A heating row's own caption, not the picked line it shows (the report
  // takes the description of each system's pick itself).
  if (const auto* label = qobject_cast<QLabel*>(component)) return Utf8(RowCaptionOf(*label));
  if (const auto* button = qobject_cast<QAbstractButton*>(component)) return Utf8(button->text());
  if (const auto* group = qobject_cast<QGroupBox*>(component)) return Utf8(group->title());
  return {};
}

std::string WidgetReportView::EditText(std::string_view name) const {
  const auto* edit = qobject_cast<QLineEdit*>(Find(name));
  return edit != nullptr ? Utf8(edit->text()) : std::string();
}

std::optional<std::string> WidgetReportView::SelectedItem(std::string_view name) const {
  const auto* combo = qobject_cast<QComboBox*>(Find(name));
  if (combo == nullptr || combo->currentIndex() < 0) return std::nullopt;
  return Utf8(combo->itemText(combo->currentIndex()));
}

bool WidgetReportView::Checked(std::string_view name) const {
  const auto* box = qobject_cast<QCheckBox*>(Find(name));
  return box != nullptr && box->isChecked();
}

int WidgetReportView::Tag(std::string_view name) const {
  const QObject* component = Find(name);
  return component != nullptr ? TagOf(component) : 0;
}

QString TimeFormatWithoutZone(const QString& format) {
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'\'') {
      quoted = !quoted;
      out += c;
      continue;
    }
    if (quoted || c != u't') {
      out += c;
      continue;
    }
    // A run of 't' is the time zone: drop it with the blanks before it, and
    // with those after it when nothing comes before.
    while (i + 1 < format.size() && format[i + 1] == u't') ++i;
    while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
    if (out.isEmpty())
      while (i + 1 < format.size() && format[i + 1].isSpace()) ++i;
  }
  return out.trimmed();
}

std::string ReportDateTimeText(const QLocale& locale, const QDateTime& when) {
  const QTime time = when.time();
  const bool midnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
  return report::JoinDateAndTime(Utf8(locale.toString(when.date(), QLocale::ShortFormat)),
                                 Utf8(locale.toString(time, TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)))),
                                 midnight);
}

}  // namespace wendrel::app
