#include "app/components.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace wendrel::app {
namespace {
constexpr char kTag[] = "tag";
constexpr char kClass[] = "componentClass";
constexpr char kHint[] = "hint";
constexpr char kHelpKeyword[] = "helpKeyword";
constexpr char kPopupMenu[] = "popupMenu";
constexpr char kCharCase[] = "charCase";
constexpr char kPage[] = "pageCaption";

QString StringProperty(const QObject* component, const char* name) {
  return component ? component->property(name).toString() : QString();
}
}  // namespace

int TagOf(const QObject* component) { return component ? component->property(kTag).toInt() : 0; }
void SetTag(QObject* component, int tag) { component->setProperty(kTag, tag); }

QString ClassOf(const QObject* component) { return StringProperty(component, kClass); }
void SetClass(QObject* component, const QString& class_name) {
  component->setProperty(kClass, class_name);
}

QString HintOf(const QObject* component) { return StringProperty(component, kHint); }
void SetHint(QObject* component, const QString& hint, bool as_tool_tip) {
  component->setProperty(kHint, hint);
  if (!as_tool_tip) return;
  if (auto* widget = qobject_cast<QWidget*>(component)) widget->setToolTip(hint);
  if (auto* action = qobject_cast<QAction*>(component)) action->setToolTip(hint);
}

QString HelpKeywordOf(const QObject* component) { return StringProperty(component, kHelpKeyword); }
void SetHelpKeyword(QObject* component, const QString& keyword) {
  component->setProperty(kHelpKeyword, keyword);
}

QString PopupMenuOf(const QObject* component) { return StringProperty(component, kPopupMenu); }
void SetPopupMenu(QObject* component, const QString& menu_name) {
  component->setProperty(kPopupMenu, menu_name);
}

CharCase CharCaseOf(const QObject* component) {
  const int value = component ? component->property(kCharCase).toInt() : 0;
  switch (value) {
    case static_cast<int>(CharCase::Upper): return CharCase::Upper;
    case static_cast<int>(CharCase::Lower): return CharCase::Lower;
    default: return CharCase::Normal;
  }
}
void SetCharCase(QObject* component, CharCase char_case) {
  component->setProperty(kCharCase, static_cast<int>(char_case));
}

QString PageOf(const QObject* component) { return StringProperty(component, kPage); }
void SetPage(QObject* component, const QString& page_caption) {
  component->setProperty(kPage, page_caption);
}

int WorksheetPageOf(const QObject* component) {
  bool ok = false;
  const int page = PageOf(component).toInt(&ok);
  return ok && page >= 1 && page <= 13 ? page : 0;
}

void ComponentList::Add(QObject* component, const QString& class_name) {
  SetClass(component, class_name);
  order_.push_back(component);
  const QString key = component->objectName().toLower();
  if (!key.isEmpty() && !by_name_.contains(key)) by_name_.insert(key, component);
}

QObject* ComponentList::Find(QStringView name) const {
  return by_name_.value(name.toString().toLower(), nullptr);
}

}  // namespace wendrel::app
