/*
 * Keeps each component's addressable values as Qt dynamic properties under fixed keys, with one
 * getter and one setter per value. The getters accept a null component and then return an empty
 * string, 0, false, an empty vector or the default decimals; the setters need a real component.
 * ComponentList::Add stamps the kind property and records the component twice: in adding order,
 * and in a lower-case name index that Find searches.
 */
#include "app/widgets/components.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace wendrel::app {
namespace {
// The property keys. Each getter must read the key its setter writes, so renaming one key makes
// values already set under the old key read as unset.
constexpr char kTag[] = "tag";
constexpr char kKind[] = "componentKind";
constexpr char kHint[] = "hint";
constexpr char kHelpKeyword[] = "helpKeyword";
constexpr char kPopupMenu[] = "popupMenu";
constexpr char kDecimals[] = "decimals";
constexpr char kLookup[] = "wendrel_lookup_kind";
constexpr char kHeldBoxes[] = "wendrel_held";
constexpr char kSwitches[] = "wendrel_switches";
constexpr char kAutoHide[] = "wendrel_autohide";
// Returned only when the property was never set: DecimalsOf tests the variant's validity, not its
// value, so an explicit 0 stays 0.
constexpr int kDefaultDecimals = 3;
constexpr char kPage[] = "pageCaption";
constexpr char kWorksheetPage[] = "worksheetPage";

// A null component or an unset property gives an empty QString, because an invalid QVariant
// converts to one.
QString StringProperty(const QObject* component, const char* name) {
  return component ? component->property(name).toString() : QString();
}
}  // namespace

// A null component and a component never given a tag both read as 0.
int TagOf(const QObject* component) { return component ? component->property(kTag).toInt() : 0; }
void SetTag(QObject* component, int tag) { component->setProperty(kTag, tag); }

ComponentKind KindOf(const QObject* component) {
  const QVariant kind = component ? component->property(kKind) : QVariant();
  // Add stores the kind as an int; any object that never went through Add has no such property and
  // reads kNone.
  return kind.isValid() ? static_cast<ComponentKind>(kind.toInt()) : ComponentKind::kNone;
}

QString ClassOf(const QObject* component) {
  const std::string_view class_name = layout::ClassNameOf(KindOf(component));
  return QString::fromLatin1(class_name.data(), static_cast<qsizetype>(class_name.size()));
}

QString HintOf(const QObject* component) { return StringProperty(component, kHint); }
// When `as_tool_tip` is set, the hint is also shown as the tool tip of a widget or an action; the
// stored hint is the same either way.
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

int DecimalsOf(const QObject* component) {
  const QVariant value = component ? component->property(kDecimals) : QVariant();
  return value.isValid() ? value.toInt() : kDefaultDecimals;
}

void SetDecimals(QObject* component, int decimals) { component->setProperty(kDecimals, decimals); }

QString LookupOf(const QObject* component) {
  return component ? component->property(kLookup).toString() : QString();
}
void SetLookup(QObject* component, const QString& kind) { component->setProperty(kLookup, kind); }

// The vector travels inside a QVariant by the metatype declared in components.h; an unset property
// yields an empty vector.
std::vector<layout::HeldBox> HeldBoxesOf(const QObject* component) {
  return component ? component->property(kHeldBoxes).value<std::vector<layout::HeldBox>>()
                   : std::vector<layout::HeldBox>();
}
void SetHeldBoxes(QObject* component, const std::vector<layout::HeldBox>& boxes) {
  component->setProperty(kHeldBoxes, QVariant::fromValue(boxes));
}

QString SwitchesOf(const QObject* component) {
  return component ? component->property(kSwitches).toString() : QString();
}
void SetSwitches(QObject* component, const QString& edit_name) { component->setProperty(kSwitches, edit_name); }

// The && makes a null component read as false rather than dereferencing it.
bool AutoHideOf(const QObject* component) { return component && component->property(kAutoHide).toBool(); }
void SetAutoHide(QObject* component, bool autohide) { component->setProperty(kAutoHide, autohide); }

QString PageOf(const QObject* component) { return StringProperty(component, kPage); }
int WorksheetPageOf(const QObject* component) {
  return component ? component->property(kWorksheetPage).toInt() : 0;
}
// Caption and number are written together, so PageOf and WorksheetPageOf always describe the same
// page.
void SetPage(QObject* component, const QString& page_caption, int worksheet_page) {
  component->setProperty(kPage, page_caption);
  component->setProperty(kWorksheetPage, worksheet_page);
}

// The kind is written before anything else, so KindOf answers for every listed component. A
// component with an empty name is kept in order but cannot be found by Find. Of two components
// with the same name, only the first is indexed; the second is still in InOrder.
void ComponentList::Add(QObject* component, ComponentKind kind) {
  component->setProperty(kKind, static_cast<int>(kind));
  order_.push_back(component);
  const QString key = component->objectName().toLower();
  if (!key.isEmpty() && !by_name_.contains(key)) by_name_.insert(key, component);
}

// The query is lower-cased like the keys, so "Edit1" and "EDIT1" find the same component.
QObject* ComponentList::Find(QStringView name) const {
  return by_name_.value(name.toString().toLower(), nullptr);
}

}  // namespace wendrel::app
