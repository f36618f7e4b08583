// Program entry: the main window and its message loop. Two options for
// development only: --render-pages DIR saves every page as a PNG file, and
// --time-first-paint prints the time from start to the window's first paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/page_render.h"
#include "app/window_layout.h"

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

// Rendering runs without anyone to answer: questions get No, dialogs are
// cancelled and messages go to standard error.
class UnattendedDialogs final : public wendrel::app::Dialogs {
 public:
  bool Ask(const QString& text) override {
    std::fprintf(stderr, "question answered No: %s\n", qPrintable(text));
    return false;
  }
  void Message(const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
  std::optional<QString> OpenFile(wendrel::app::FileDialogState&) override { return std::nullopt; }
  std::optional<QString> SaveFile(wendrel::app::FileDialogState&) override { return std::nullopt; }
  std::optional<QColor> PickColour(const QColor&, const QList<QColor>&) override { return std::nullopt; }
  std::optional<QFont> PickFont(const QFont&) override { return std::nullopt; }
  std::optional<QString> AskText(const QString&, const QString&) override { return std::nullopt; }
  std::optional<int> Choose(const QString&, const QStringList&, int) override { return std::nullopt; }
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer since_start;
  since_start.start();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Wendrel"));
  const QStringList arguments = QApplication::arguments();

  const wendrel::layout::ParseResult layout = wendrel::app::LoadWindowLayout();
  for (const std::string& problem : layout.errors) std::fprintf(stderr, "layout: %s\n", problem.c_str());

  const qsizetype render_at = arguments.indexOf(QStringLiteral("--render-pages"));
  wendrel::app::QtDialogs shown_dialogs;
  UnattendedDialogs unattended_dialogs;
  wendrel::app::Dialogs& dialogs =
      render_at >= 0 ? static_cast<wendrel::app::Dialogs&>(unattended_dialogs) : shown_dialogs;
  wendrel::app::WindowOptions options;
  options.separators = wendrel::app::SystemSeparators();
  wendrel::app::TForm1 form(layout.layout, dialogs, options);
  shown_dialogs.SetParent(&form);
  for (const std::string& problem : form.LayoutErrors()) std::fprintf(stderr, "layout: %s\n", problem.c_str());

  if (const qsizetype at = render_at; at >= 0) {
    if (at + 1 >= arguments.size()) {
      std::fprintf(stderr, "--render-pages needs a folder\n");
      return 2;
    }
    QString error;
    const QStringList files = wendrel::app::RenderPages(form, arguments[at + 1], &error);
    for (const QString& file : files) std::printf("%s\n", qPrintable(file));
    if (!error.isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
    return 0;
  }

  FirstPaintProbe probe(since_start);
  if (arguments.contains(QStringLiteral("--time-first-paint"))) form.installEventFilter(&probe);
  form.show();
  return QApplication::exec();
}
