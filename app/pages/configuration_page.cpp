/*
 * Connects the Configuration page widgets, found by object name through the window context: the
 * settings tree, its section groups, and each category's colour label, swatch, font label and font
 * sample. The constructor places the tree and the groups side by side and shows the built-in tree.
 * It installs this object as event filter on the tree viewport and on every category widget it
 * finds, and eventFilter routes mouse clicks by object-name prefix to the handlers. Colours are
 * stored in the worksheet options through ColourOptIndex and applied via appearance_; fonts live
 * in fonts_, merged from and written to the font file and applied by SetFonts. CopiedColor and
 * CopiedFont hold what a left click picked up, for a later right click on another category to
 * paste.
 */
#include "app/pages/configuration_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "app/frame/status_bar.h"
#include "app/widgets/ui_text.h"
#include "input/table_language.h"
#include "layout/control_names.h"
#include "settings/colours.h"
#include "settings/control_names.h"
#include "settings/settings_tree.h"

namespace wendrel::app {

namespace {

// The settings tree and the groups beside it, as designed.
constexpr int kTreeWidth = 272;
// ArrangePage gives the tree these fixed sizes and each group this fixed width and minimum height.
constexpr int kTreeHeight = 307;
constexpr int kGroupWidth = 498;
constexpr int kGroupHeight = 398;
// The status bar panel for the tree's notices.
constexpr int kNoticePanel = 1;
// Where a swatch keeps its colour value: a system colour has no RGB to show
// but is copied and set all the same.
constexpr const char* kBrushColourProperty = "BrushColor";
// A tree item's node in the tree it shows.
constexpr int kNodeRole = Qt::UserRole;

// GroupName(1) is "Gb1601" and GroupName(5) is "Gb1605".
QString GroupName(int i) { return QStringLiteral("Gb160%1").arg(i); }

// The colours the colour dialog offers, as Qt colours.
QList<QColor> OfferedColours() {
  QList<QColor> colours;
  // Each custom colour is converted as it is; invalid results are not filtered out.
  for (const std::uint32_t colour : settings::CustomColours()) colours << QColorOf(colour);
  return colours;
}

}  // namespace

// fonts_ starts as the designed fonts, so LoadFonts later merges what the file holds over them.
ConfigurationPage::ConfigurationPage(const WindowContext& context, QObject* parent)
    : QObject(parent),
      context_(context),
      appearance_(context.components, context.window, context.status_bar),
      fonts_(settings::DesignedFonts()) {
  InstallFontSubstitutes();
  settings_tree_ = context.Find<QTreeWidget>(ctl::kTv1601);
  // groups_[0] holds Gb1601 and so on; a group that is not found stays null and every later loop
  // skips it.
  for (int i = 1; i <= settings::kSectionCount; ++i) groups_[i - 1] = context.Find<QGroupBox>(GroupName(i));
  // Must follow the lookups above, since it moves exactly these widgets.
  ArrangePage();

  if (settings_tree_ != nullptr) {
    QFont narrow(QStringLiteral("Arial Narrow"));
    settings_tree_->setFont(narrow);
    // The filter goes on the viewport because an item view receives its mouse events there, not on
    // the tree widget itself.
    settings_tree_->viewport()->installEventFilter(this);
  }
  // The built-in tree is shown at once, so the tree has items before LoadSettingsTree runs; the
  // load result's tree is used without checking ok.
  ShowTree(LoadTreeText(settings::kBuiltInSettingsTree).tree);

  for (int k = 1; k <= settings::kCategoryCount; ++k) {
    // For k = 3 the names are Lb1623, Sh1623, Lb1633 and St1633; each one found gets the filter,
    // and its sample is painted from the designed font.
    for (const QString& name : {QStringLiteral("Lb162%1").arg(k), QStringLiteral("Sh162%1").arg(k),
                                QStringLiteral("Lb163%1").arg(k), QStringLiteral("St163%1").arg(k)}) {
      if (auto* widget = context.Find<QWidget>(name)) widget->installEventFilter(this);
    }
    ShowSample(k);
  }

  // Nothing reads the other folder fields; an editable folder that changes
  // nothing would only mislead, so their rows are not shown.
  for (int row = 2; row <= 5; ++row) {
    for (const QString& name : {QStringLiteral("De160%1").arg(row), QStringLiteral("Lb161%1").arg(row)}) {
      if (auto* widget = context.Find<QWidget>(name)) widget->setVisible(false);
    }
  }
}

QString ConfigurationPage::FontFile() const { return context_.app_dir + QStringLiteral("data/cuFont.txt"); }

// The page is built as rows; the groups belong beside the tree, one above
// the other, so that the one shown is always in the same spot.
void ConfigurationPage::ArrangePage() {
  // Expects the tree inside a section widget whose parent has a QVBoxLayout; otherwise the page is
  // left as built.
  if (settings_tree_ == nullptr) return;
  QWidget* section = settings_tree_->parentWidget();
  QWidget* content = section ? section->parentWidget() : nullptr;
  auto* column = content ? qobject_cast<QVBoxLayout*>(content->layout()) : nullptr;
  if (column == nullptr || section->layout() == nullptr) return;

  auto* side_by_side = new QWidget;
  side_by_side->setObjectName(QStringLiteral("Configuration settings"));
  auto* row = new QHBoxLayout(side_by_side);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(28);
  // Removing the tree and groups from their layouts does not reparent them; adding them to the new
  // row places them under side_by_side.
  section->layout()->removeWidget(settings_tree_);
  settings_tree_->setFixedSize(kTreeWidth, kTreeHeight);
  row->addWidget(settings_tree_, 0, Qt::AlignTop);
  auto* groups = new QVBoxLayout;
  groups->setSpacing(0);
  for (QGroupBox* group : groups_) {
    if (group == nullptr) continue;
    column->removeWidget(group);
    group->setFixedWidth(kGroupWidth);
    group->setMinimumHeight(kGroupHeight);
    groups->addWidget(group, 0, Qt::AlignTop);
  }
  // The trailing stretch keeps the groups at the top and the row's stretch keeps them left.
  groups->addStretch(1);
  row->addLayout(groups);
  row->addStretch(1);
  // The new row goes directly after the tree's old section.
  column->insertWidget(column->indexOf(section) + 1, side_by_side);
}

void ConfigurationPage::ShowTree(const LookupTree& tree) {
  // tree_ is stored even with no tree widget, because ShowSettingsGroup looks clicks up in it.
  tree_ = tree;
  if (settings_tree_ == nullptr) return;
  settings_tree_->clear();
  std::vector<QTreeWidgetItem*> items;
  items.reserve(tree_.nodes.size());
  for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
    const TreeNode& node = tree_.nodes[i];
    // Items are built in node order, so a node's parent index must be lower than its own:
    // items[parent] has to exist already.
    QTreeWidgetItem* item = node.parent >= 0 ? new QTreeWidgetItem(items[static_cast<std::size_t>(node.parent)])
                                             : new QTreeWidgetItem(settings_tree_);
    item->setText(0, FromUtf8(node.text));
    // Each item keeps its node index, which ShowSettingsGroup reads back from the current item.
    item->setData(0, kNodeRole, static_cast<int>(i));
    items.push_back(item);
  }
  settings_tree_->expandAll();
}

void ConfigurationPage::LoadSettingsTree() {
  // A settings file that can't be read, or is malformed, leaves the tree as
  // it is: the built-in items are the same sections.
  const std::string file = TableForLanguage(context_.app_dir.toUtf8().toStdString(), "data/s16settings.txt",
                                            context_.Ws().Opts[opt::kLanguage]);
  // TableForLanguage returns a path relative to app_dir, which is joined to app_dir again here.
  const TreeLoadResult loaded = LoadTreeFile((context_.app_dir + FromUtf8(file)).toUtf8().toStdString());
  if (loaded.ok() && !loaded.tree.nodes.empty()) ShowTree(loaded.tree);
  // The tree is expanded again even when the loaded tree was rejected.
  if (settings_tree_ != nullptr) settings_tree_->expandAll();
}

void ConfigurationPage::SetLayout() {
  // The first page is shown and all groups are hidden until a tree click picks one.
  context_.pages.setCurrentIndex(0);
  LoadSettingsTree();
  for (QGroupBox* group : groups_) {
    if (group != nullptr) group->setVisible(false);
  }
  if (auto* folder = context_.Find<QLineEdit>(ctl::kDe1601)) folder->setText(context_.app_dir);
  context_.open_dialog.initial_dir = context_.app_dir;
  context_.save_dialog.initial_dir = context_.app_dir;
  // The document is marked unmodified after these start-up settings, so they do not count as user
  // changes.
  context_.document.MarkUnmodified();
  // Community heating is not calculated in this version: its box shows
  // unchecked. The worksheet is not touched.
  if (auto* community = context_.Find<QCheckBox>(ctl::kCh0402)) {
    // Signals stay blocked for this scope, so unchecking the box runs none of its handlers.
    const QSignalBlocker quiet(community);
    community->setChecked(false);
  }
}

// --- The settings tree --------------------------------------------------------

void ConfigurationPage::ShowSettingsGroup() {
  // selected stays empty when there is no tree widget or no current item; ClickSettingsTree
  // decides what that means.
  std::optional<int> selected;
  if (settings_tree_ != nullptr) {
    if (const QTreeWidgetItem* item = settings_tree_->currentItem()) selected = item->data(0, kNodeRole).toInt();
  }
  const settings::SettingsTreeClick click = settings::ClickSettingsTree(tree_, selected);
  // With the root message the groups keep whatever visibility they had.
  if (click.show_root_message) {
    context_.status_bar.SetPanelText(kNoticePanel, MesText(Msg::kSelectSettingsGroup));
    return;
  }
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    // group_visible uses the same slot order as groups_.
    if (groups_[i] != nullptr) groups_[i]->setVisible(click.group_visible[i]);
  }
  context_.status_bar.SetPanelText(kNoticePanel, QString());
}

// --- Colours -------------------------------------------------------------------

void ConfigurationPage::SetColors() {
  appearance_.SetColors(context_.Ws());
  // All nine swatches are repainted from the options, after appearance_ has applied the colours.
  for (int k = 1; k <= settings::kCategoryCount; ++k) {
    SetSwatch(context_.Find<QWidget>(QStringLiteral("Sh162%1").arg(k)),
              static_cast<std::uint32_t>(context_.Ws().Opts[settings::ColourOptIndex(k)]));
  }
}

void ConfigurationPage::SetSwatch(QWidget* swatch, std::uint32_t colour) {
  if (swatch == nullptr) return;
  // The raw value is kept as a property so SwatchColour can read it back even when QColorOf gives
  // no valid colour; such a colour is painted transparent.
  swatch->setProperty(kBrushColourProperty, static_cast<uint>(colour));
  const QColor shown = QColorOf(colour);
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, shown.isValid() ? shown : QColor(Qt::transparent));
  swatch->setPalette(palette);
  swatch->setAutoFillBackground(true);
}

std::uint32_t ConfigurationPage::SwatchColour(const QWidget* swatch) const {
  // A null swatch, or one never set, gives 0.
  return swatch != nullptr ? swatch->property(kBrushColourProperty).toUInt() : 0;
}

void ConfigurationPage::ColourChanged(int k, std::uint32_t colour, QWidget* swatch) {
  // Swatch, then option, then SetColors, which reapplies every colour and repaints every swatch
  // from the options.
  SetSwatch(swatch, colour);
  context_.document.SetOpt(settings::ColourOptIndex(k), static_cast<std::int32_t>(colour));
  SetColors();
}

void ConfigurationPage::ColourLabelPressed(QLabel* label, Qt::MouseButton button) {
  // The category comes from the label's tag; a label without one is ignored.
  const std::optional<int> k = settings::CategoryOfTag(TagOf(label));
  if (!k) return;
  // The swatch is the label's partner; if it is not found, a left click copies 0 and a right click
  // still sets the option.
  QWidget* swatch = context_.Find<QWidget>(FromUtf8(settings::PartnerName("Sh", label->objectName().toStdString())));
  if (button == Qt::LeftButton) {
    CopiedColor = SwatchColour(swatch);
  } else if (button == Qt::RightButton) {
    // Example: a left click on Lb1622, then a right click on Lb1625, gives category 5 category 2's
    // colour.
    ColourChanged(*k, CopiedColor, swatch);
  }
}

void ConfigurationPage::SwatchPressed(QWidget* swatch, Qt::MouseButton button) {
  const std::optional<int> k = settings::CategoryOfTag(TagOf(swatch));
  // Only a right click opens the colour dialog, starting at the current colour or black when that
  // colour is invalid.
  if (!k || button != Qt::RightButton) return;
  const QColor current = QColorOf(static_cast<std::uint32_t>(context_.Ws().Opts[settings::ColourOptIndex(*k)]));
  const std::optional<QColor> chosen =
      context_.dialogs.PickColour(current.isValid() ? current : QColor(Qt::black), OfferedColours());
  // A cancelled dialog or an invalid colour changes nothing.
  if (!chosen || !chosen->isValid()) return;
  ColourChanged(*k, ColourValueOf(*chosen), swatch);
}

// --- Fonts ---------------------------------------------------------------------

void ConfigurationPage::ShowSample(int k) {
  auto* sample = context_.Find<QLabel>(QStringLiteral("St163%1").arg(k));
  if (sample == nullptr) return;
  // Category k uses slot k - 1; the sample shows its font's name, in its colour or black when that
  // colour is invalid.
  const FontSpec& spec = fonts_[static_cast<std::size_t>(k - 1)];
  sample->setFont(QFontOf(spec));
  sample->setText(FromUtf8(spec.name));
  const QColor colour = QColorOf(spec.colour);
  QPalette palette = sample->palette();
  palette.setColor(QPalette::WindowText, colour.isValid() ? colour : QColor(Qt::black));
  sample->setPalette(palette);
}

void ConfigurationPage::FontChanged() {
  SetFonts();
  context_.document.MarkModified();
}

void ConfigurationPage::FontLabelPressed(QLabel* label, Qt::MouseButton button) {
  const std::optional<int> k = settings::CategoryOfTag(TagOf(label));
  if (!k) return;
  if (button == Qt::LeftButton) {
    // Only the category number is stored, so the paste copies that category's font as it is at the
    // moment of the right click.
    CopiedFont = *k;
  } else if (button == Qt::RightButton && CopiedFont) {
    fonts_[static_cast<std::size_t>(*k - 1)] = fonts_[static_cast<std::size_t>(*CopiedFont - 1)];
    ShowSample(*k);
    FontChanged();
  }
}

void ConfigurationPage::SamplePressed(QLabel* sample, Qt::MouseButton button) {
  const std::optional<int> k = settings::CategoryOfTag(TagOf(sample));
  if (!k || button != Qt::RightButton) return;
  // The dialog starts from a default QFont, not from the sample's font; the previous spec is
  // passed with the choice.
  const std::optional<QFont> chosen = context_.dialogs.PickFont(QFont());
  if (!chosen) return;
  FontSpec& slot = fonts_[static_cast<std::size_t>(*k - 1)];
  slot = FontSpecOf(*chosen, slot);
  ShowSample(*k);
  FontChanged();
}

void ConfigurationPage::SetFonts() { appearance_.SetFonts(fonts_); }

// A missing font file, or lines of it that are missing or malformed, leave
// those categories with the fonts they have (the designed ones at the first
// start); the next save writes all nine lines again. Nothing is said: the
// window works as designed and nothing the user made is lost.
void ConfigurationPage::LoadFonts() {
  FontSet read;
  // The read result is not checked: whatever ReadFontFile leaves in read is merged.
  ReadFontFile(FontFile().toStdString(), read);
  fonts_ = settings::MergeFonts(fonts_, read);
  // Only the samples are repainted; the fonts are applied to the window separately by SetFonts.
  for (int k = 1; k <= settings::kCategoryCount; ++k) ShowSample(k);
}

bool ConfigurationPage::SaveFonts() {
  const FileResult result = WriteFontFile(FontFile().toStdString(), fonts_);
  // On failure the message names the file and the reason in the interface language; the caller
  // gets the same result.
  if (!result.ok)
    context_.dialogs.Message(CannotSaveText(FontFile(), result.reason, context_.Ws().Opts[opt::kLanguage]));
  return result.ok;
}

// Never consumes an event.
bool ConfigurationPage::eventFilter(QObject* watched, QEvent* event) {
  if (settings_tree_ != nullptr && watched == settings_tree_->viewport()) {
    // It reacts to the release, after the press has already made the clicked item current.
    if (event->type() == QEvent::MouseButtonRelease) ShowSettingsGroup();
    return QObject::eventFilter(watched, event);
  }
  if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
  const QString name = watched->objectName();
  // Presses are routed by name prefix; labels are also checked with qobject_cast, and swatches may
  // be any widget.
  if (auto* label = qobject_cast<QLabel*>(watched); label && name.startsWith(u"Lb162")) {
    ColourLabelPressed(label, button);
  } else if (name.startsWith(u"Sh162")) {
    SwatchPressed(qobject_cast<QWidget*>(watched), button);
  } else if (auto* font_label = qobject_cast<QLabel*>(watched); font_label && name.startsWith(u"Lb163")) {
    FontLabelPressed(font_label, button);
  } else if (auto* sample = qobject_cast<QLabel*>(watched); sample && name.startsWith(u"St163")) {
    SamplePressed(sample, button);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wendrel::app
