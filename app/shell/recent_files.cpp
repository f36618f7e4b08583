#include "app/shell/recent_files.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "app/shell/data_files.h"
#include "app/widgets/built_control_names.h"
#include "app/widgets/ui_text.h"
#include "layout/control_names.h"

namespace wendrel::app {

namespace {
const QString kFilesKey = QStringLiteral("recent/files");
constexpr layout::ControlName kFilesMenu = ctl::kMn00Files;
// The submenu follows this item of the Files menu.
constexpr layout::ControlName kAfterItem = ctl::kMe00DLoad;
}  // namespace

RecentFiles::RecentFiles(const WindowContext& context, DataFiles& data_files, const QString& settings_file,
                         QObject* parent)
    : QObject(parent), context_(context), data_files_(data_files), settings_file_(settings_file) {
  auto* files_item = context.Find<QAction>(kFilesMenu);
  QMenu* files_menu = files_item != nullptr ? files_item->menu() : nullptr;
  if (files_menu != nullptr) {
    menu_ = new QMenu(files_menu);
    menu_->setObjectName(QString::fromUtf16(ctl::kMn00Recent));
    menu_->setToolTipsVisible(true);
    const QList<QAction*> items = files_menu->actions();
    QAction* before = nullptr;
    for (qsizetype i = 0; i + 1 < items.size(); ++i)
      if (items[i]->objectName() == QStringView(kAfterItem)) before = items[i + 1];
    if (before != nullptr) {
      files_menu->insertMenu(before, menu_);
    } else {
      files_menu->addMenu(menu_);
    }
    // Made when the menu opens: the files may have come or gone, the
    // language may have changed.
    connect(files_menu, &QMenu::aboutToShow, this, [this] { FillMenu(); });
    FillMenu();
  }
  // Whenever a data file was read or written, it is the most recent.
  data_files_.FileInUse = [this](const QString& path) { Remember(path); };
  const QStringList files = Files();
  if (!files.isEmpty()) data_files_.ReopenOnStart(files.front());
}

QStringList RecentFiles::Files() const {
  if (settings_file_.isEmpty()) return {};
  const QSettings settings(settings_file_, QSettings::IniFormat);
  QStringList files = settings.value(kFilesKey).toStringList();
  files.removeAll(QString());
  return files.mid(0, kMaxFiles);
}

void RecentFiles::Remember(const QString& path) {
  if (settings_file_.isEmpty() || path.isEmpty()) return;
  const QString file = QFileInfo(path).absoluteFilePath();
  const QStringList before = Files();
  QStringList files = before;
  files.removeAll(file);
  files.prepend(file);
  files = files.mid(0, kMaxFiles);
  if (files == before) return;
  QSettings settings(settings_file_, QSettings::IniFormat);
  settings.setValue(kFilesKey, files);
  settings.sync();
}

QMenu* RecentFiles::Menu() {
  FillMenu();
  return menu_;
}

void RecentFiles::FillMenu() {
  if (menu_ == nullptr) return;
  menu_->setTitle(MesText(Msg::kRecentDwellings));
  // An item may be the one whose click is still being handled: it goes
  // once that is done.
  for (QAction* old : menu_->actions()) {
    menu_->removeAction(old);
    old->deleteLater();
  }
  const QStringList files = Files();
  if (files.isEmpty()) {
    menu_->addAction(MesText(Msg::kNoRecentDwellings))->setEnabled(false);
    return;
  }
  int number = 0;
  for (const QString& file : files) {
    ++number;
    const bool there = QFileInfo(file).isFile();
    QString text = QFileInfo(file).fileName();
    text.replace(u'&', QStringLiteral("&&"));
    if (!there) text += MesText(Msg::kNotFound);
    QAction* item = menu_->addAction(QStringLiteral("&%1 ").arg(number) + text);
    item->setData(file);
    item->setToolTip(file);
    item->setEnabled(there);
    connect(item, &QAction::triggered, this, [this, file] { data_files_.OpenDataFile(file); });
  }
}

}  // namespace wendrel::app
