#include "app/shell/page_render.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>

#include "app/shell/main_window.h"
#include "app/shell/part_slots.h"

namespace wendrel::app {

QStringList RenderPages(TForm1& form, const QString& folder, QString* error) {
  QStringList written;
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("cannot create ") + folder;
    return written;
  }
  form.show();
  for (int tick = 0; tick < 3; ++tick) form.StartupTick();
  // The Reports page as an assessor sees it after "Preview".
  if (form.Slots().reports) form.Slots().reports->Preview();
  QTabWidget* pages = form.PControl();
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    QApplication::processEvents();
    QString caption = pages->tabText(i);
    caption.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]")), QStringLiteral("_"));
    const QString path = QDir(folder).filePath(QStringLiteral("page-%1-%2.png").arg(i, 2, 10, QLatin1Char('0')).arg(caption));
    if (!form.grab().save(path)) {
      if (error) *error = QStringLiteral("cannot write ") + path;
      return written;
    }
    written << path;
  }
  return written;
}

}  // namespace wendrel::app
