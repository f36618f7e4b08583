// Program entry: the main window and its message loop. `wendrel FILE.dbl`
// opens that data file (without one, the last dwelling is reopened); --version and --help answer on the terminal before
// anything needs a display. Two options for development only:
// --render-pages DIR saves every page as a PNG file, and --time-first-paint
// prints the time from start to the window's first paint.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/shell/data_files.h"
#include "app/frame/dialogs.h"
#include "app/shell/main_window.h"
#include "app/shell/page_render.h"
#include "app/shell/program_folders.h"
#include "app/shell/program_options.h"
#include "layout/window_layout_text.h"

namespace {

class FirstPaintProbe final : public QObject {
 public:
  explicit FirstPaintProbe(const QElapsedTimer& since_start) : since_start_(since_start) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      std::printf("first paint after %.1f ms\n", static_cast<double>(since_start_.nsecsElapsed()) / 1e6);
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& since_start_;
  bool seen_ = false;
};

// --version and --help answer before any window exists; true when one did.
bool AnsweredOnTerminal(int argc, char** argv) {
  using wendrel::app::ProgramOptions;
  const ProgramOptions early = wendrel::app::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!wendrel::app::AnswersOnTerminal(early)) return false;
  const std::string text = early.action == ProgramOptions::Action::PrintVersion
                               ? wendrel::app::VersionText(WENDREL_VERSION)
                               : wendrel::app::HelpText();
  std::fputs(text.c_str(), stdout);
  return true;
}

// The command line as the window sees it: the window system has taken its
// own arguments out by now.
wendrel::app::ProgramOptions WindowCommandLine() {
  std::vector<std::string> window_arguments;
  for (const QString& argument : QApplication::arguments().mid(1)) {
    window_arguments.push_back(QFile::encodeName(argument).toStdString());
  }
  return wendrel::app::ParseProgramOptions(window_arguments);
}

// --render-pages DIR: every page as a picture, the file names on standard
// output; 1 when a picture could not be written.
int RenderPagesTo(wendrel::app::MainWindow& form, const std::string& folder) {
  QString error;
  const QStringList files =
      wendrel::app::RenderPages(form, QFile::decodeName(QByteArray::fromStdString(folder)), &error);
  for (const QString& file : files) std::printf("%s\n", qPrintable(file));
  if (error.isEmpty()) return 0;
  std::fprintf(stderr, "%s\n", qPrintable(error));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using wendrel::app::ProgramOptions;
  QElapsedTimer since_start;
  since_start.start();
  if (AnsweredOnTerminal(argc, argv)) return 0;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Wendrel"));
  const ProgramOptions command_line = WindowCommandLine();
  if (command_line.action == ProgramOptions::Action::BadArguments) {
    std::fprintf(stderr, "wendrel: %s\nTry 'wendrel --help'.\n", command_line.problem.c_str());
    return 2;
  }

  const wendrel::layout::ParseResult layout = wendrel::layout::ParseWindowLayout();
  for (const std::string& problem : layout.errors) std::fprintf(stderr, "layout: %s\n", problem.c_str());

  const bool rendering = !command_line.render_pages_dir.empty();
  wendrel::app::QtDialogs shown_dialogs;
  wendrel::app::UnattendedDialogs unattended_dialogs;
  wendrel::app::Dialogs& dialogs =
      rendering ? static_cast<wendrel::app::Dialogs&>(unattended_dialogs) : shown_dialogs;
  wendrel::app::WindowOptions options;
  options.separators = wendrel::app::SystemSeparators();
  const wendrel::app::ProgramFolders folders = wendrel::app::PrepareProgramFolders();
  options.app_dir = folders.app_dir;
  options.tables_parent = folders.tables_parent;
  // The recent dwellings, per user (~/.config/Wendrel/wendrel.ini); drawing
  // the pages remembers and reopens nothing.
  if (!rendering) {
    options.settings_file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                            QStringLiteral("/wendrel.ini");
  }
  wendrel::app::MainWindow form(layout.layout, dialogs, options);
  shown_dialogs.SetParent(&form);
  for (const std::string& problem : form.LayoutErrors()) std::fprintf(stderr, "layout: %s\n", problem.c_str());

  // A data file named on the command line takes the place of
  // data/sapdata.dbl and is read by the start-up (see DataFiles).
  if (!command_line.data_file.empty()) {
    form.Data().OpenOnStart(
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(command_line.data_file))).absoluteFilePath());
  }

  if (rendering) return RenderPagesTo(form, command_line.render_pages_dir);

  FirstPaintProbe probe(since_start);
  if (command_line.time_first_paint) form.installEventFilter(&probe);
  form.show();
  return QApplication::exec();
}
