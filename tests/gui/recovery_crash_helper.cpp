// The program as a test kills it: a window in the application folder given as
// the argument, the start-up run, one change typed (box 1 := 77.5), then the
// message loop until the test ends the process. Nobody answers: questions
// get No, other dialogs are cancelled.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/frame/dialogs.h"
#include "app/shell/main_window.h"
#include "app/worksheet_view/worksheet_display.h"
#include "layout/window_layout_text.h"
#include "worksheet/box_names.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  const wendrel::layout::ParseResult layout = wendrel::layout::ParseWindowLayout();
  wendrel::app::UnattendedDialogs dialogs;
  wendrel::app::WindowOptions options;
  options.app_dir = QString::fromLocal8Bit(argv[1]);
  options.start_timers = false;
  wendrel::app::MainWindow form(layout.layout, dialogs, options);
  form.show();
  for (int tick = 0; tick < 3; ++tick) form.StartupTick();
  form.Document().SetBox(wendrel::box::kGroundFloorArea, 77.5);
  std::printf("changed\n");
  std::fflush(stdout);
  return QApplication::exec();
}
