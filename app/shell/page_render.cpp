/*
 * Runs the window through its three start-up ticks and previews the Reports page. It then steps
 * the page control through each tab and saves a grab of the whole window for each one. Next it
 * opens and saves the missing-inputs list (when the badge reports the worksheet incomplete), the
 * warnings list (when there are warnings), the improvements window and the compliance window. Any
 * failure, including the folder not being created, stops the run: the message goes to *error and
 * the paths written so far are returned.
 */
#include "app/shell/page_render.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>

#include "app/aids/assessor_aids.h"
#include "app/aids/compliance_view.h"
#include "app/aids/improvements.h"
#include "app/aids/missing_inputs.h"
#include "app/aids/plausibility_marker.h"
#include "app/aids/rating_badge.h"
#include "app/shell/main_window.h"
#include "app/frame/part_slots.h"

namespace wendrel::app {

QStringList RenderPages(MainWindow& form, const QString& folder, QString* error) {
  QStringList written;
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("cannot create ") + folder;
    return written;
  }
  form.show();
  // Three ticks take the stage from kShowWindow through kReadData and kApplySettings to kDone, so
  // the pages show the read data and settings.
  for (int tick = 0; tick < 3; ++tick) form.StartupTick();
  // The Reports page as an assessor sees it after "Preview".
  if (form.Slots().reports) form.Slots().reports->Preview();
  QTabWidget* pages = form.Pages();
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    // Lets the tab switch repaint before the grab.
    QApplication::processEvents();
    QString caption = pages->tabText(i);
    // Each character outside letters, digits and dots becomes an underscore, so "Heat loss (W/K)"
    // on tab 2 gives page-02-Heat_loss__W_K_.png.
    caption.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]")), QStringLiteral("_"));
    const QString path = QDir(folder).filePath(QStringLiteral("page-%1-%2.png").arg(i, 2, 10, QLatin1Char('0')).arg(caption));
    if (!form.grab().save(path)) {
      if (error) *error = QStringLiteral("cannot write ") + path;
      return written;
    }
    written << path;
  }
  // The lists the badge and the warnings' marker open, when they have lines.
  AssessorAids& aids = form.Aids();
  const auto save_list = [&](QWidget* list, const char* name) {
    // A part that has no window counts as success and writes no file.
    if (list == nullptr) return true;
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    const bool saved = list->grab().save(path);
    list->hide();
    if (!saved) {
      if (error) *error = QStringLiteral("cannot write ") + path;
      return false;
    }
    written << path;
    return true;
  };
  if (aids.Badge().Incomplete()) {
    aids.Missing().ShowList(aids.Badge());
    if (!save_list(aids.Missing().List(), "missing-inputs.png")) return written;
  }
  if (!aids.Plausibility().Warnings().empty()) {
    aids.Plausibility().ShowList();
    if (!save_list(aids.Plausibility().List(), "warnings.png")) return written;
  }
  // The improvements window of Files > Improvements….
  aids.Improvement().Open();
  if (!save_list(aids.Improvement().Window(), "improvements.png")) return written;
  // The compliance window of Reports > Part L 2006 compliance, with the
  // notional dwelling's worksheet.
  form.Compliance().ShowCompliance();
  if (ComplianceWindow* compliance = form.Compliance().Window()) {
    compliance->ShowNotional()->setChecked(true);
    if (!save_list(compliance, "compliance.png")) return written;
  }
  return written;
}

}  // namespace wendrel::app
