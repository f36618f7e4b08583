// The window's input cycle: one committed input is the store, CalcWorksheet,
// ShowWorksheet over every control of the window, the badge and the plausibility
// checks; and the cold start to the first painted page. Runs on the offscreen
// platform unless another is asked for.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>

#include "app/aids/assessor_aids.h"
#include "app/aids/compliance_view.h"
#include "app/frame/dialogs.h"

#include "app/worksheet_view/input_cycle.h"
#include "app/shell/main_window.h"
#include "app/pages/reports_page.h"
#include "app/aids/undo_redo.h"

#include "app/worksheet_view/worksheet_display.h"
#include "layout/window_layout_text.h"
#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/worksheet.h"

namespace {

using wendrel::app::MainWindow;

// A window over the sample worksheet, built once for all benchmarks.
MainWindow& Window() {
  static wendrel::app::QtDialogs dialogs;
  static const wendrel::layout::ParseResult layout = wendrel::layout::ParseWindowLayout();
  static MainWindow* form = [] {
    wendrel::app::WindowOptions options;
    options.separators = {'.', ','};
    options.start_timers = false;
    auto* window = new MainWindow(layout.layout, dialogs, options);
    wendrel::ReadDataFile(WENDREL_RESOURCE_DIR "/data/sapdata.dbl", window->Document().Ws());
    window->show();
    window->Display().ShowWorksheet();
    return window;
  }();
  return *form;
}

// Enter in the ground-floor area box with a new value each time, so every
// derived box changes and every edit is rewritten.
void BM_InputCommit(benchmark::State& state) {
  MainWindow& form = Window();
  auto* area = form.Find<QLineEdit>(u"Ed0101");
  const QString texts[] = {QStringLiteral("48.5"), QStringLiteral("52.25")};
  int turn = 0;
  for (auto _ : state) {
    area->setText(texts[turn ^= 1]);
    int key = wendrel::app::vk::kReturn;
    form.Input().KeyPressed(area, key);
  }
}
BENCHMARK(BM_InputCommit)->Unit(benchmark::kMicrosecond);

// The same input with the compliance window open: the report, its summer
// working and the inputs page follow every commit.
void BM_InputCommitComplianceOpen(benchmark::State& state) {
  MainWindow& form = Window();
  form.Compliance().ShowCompliance();
  auto* area = form.Find<QLineEdit>(u"Ed0101");
  const QString texts[] = {QStringLiteral("48.5"), QStringLiteral("52.25")};
  int turn = 0;
  for (auto _ : state) {
    area->setText(texts[turn ^= 1]);
    int key = wendrel::app::vk::kReturn;
    form.Input().KeyPressed(area, key);
  }
  form.Compliance().Window()->hide();
}
BENCHMARK(BM_InputCommitComplianceOpen)->Unit(benchmark::kMicrosecond);

// What follows such a commit on the next turn of the event loop: the whole
// report, the summer working and the inputs page shown again.
void BM_ComplianceWindowRefresh(benchmark::State& state) {
  MainWindow& form = Window();
  form.Compliance().ShowCompliance();
  for (auto _ : state) form.Compliance().Refresh();
  form.Compliance().Window()->hide();
}
BENCHMARK(BM_ComplianceWindowRefresh)->Unit(benchmark::kMicrosecond);

// ShowWorksheet timed alone, with every box changed since the last one.
void TimeRefreshes(benchmark::State& state, MainWindow& form) {
  wendrel::Worksheet& ws = form.Document().Ws();
  double area = 48.5;
  for (auto _ : state) {
    state.PauseTiming();
    ws.Vals[1] = (area = area == 48.5 ? 52.25 : 48.5);
    wendrel::CalcWorksheet(ws);
    state.ResumeTiming();
    form.Display().ShowWorksheet();
  }
}

// The refresh alone.
void BM_SetDims(benchmark::State& state) { TimeRefreshes(state, Window()); }
BENCHMARK(BM_SetDims)->Unit(benchmark::kMicrosecond);

// The refresh with page "11" in view, so its two charts (the cost by use,
// the heat loss by element) are redrawn too; out of sight they only keep
// the values, as during every input, which no box of page 11 takes.
void BM_SetDimsChartsInView(benchmark::State& state) {
  MainWindow& form = Window();
  QTabWidget* pages = form.Pages();
  const int shown = pages->currentIndex();
  for (int i = 0; i < pages->count(); ++i)
    if (pages->tabText(i) == u"11") pages->setCurrentIndex(i);
  TimeRefreshes(state, form);
  pages->setCurrentIndex(shown);
}
BENCHMARK(BM_SetDimsChartsInView)->Unit(benchmark::kMicrosecond);

// "Preview" on the Reports page over the example dwelling: ShowWorksheet, the
// report read from the widgets, and the memo filled with its lines.
void BM_ReportPreview(benchmark::State& state) {
  MainWindow& form = Window();
  auto* page = dynamic_cast<wendrel::app::ReportsPage*>(form.Slots().reports.get());
  if (page == nullptr) {
    state.SkipWithError("no Reports page");
    return;
  }
  for (auto _ : state) page->Preview();
}
BENCHMARK(BM_ReportPreview)->Unit(benchmark::kMillisecond);

// Edit > Undo of one typed box: the box put back, CalcWorksheet, ShowWorksheet,
// the badge and the plausibility checks; the redo between two undos is not
// timed.
void BM_UndoStep(benchmark::State& state) {
  MainWindow& form = Window();
  wendrel::app::UndoRedo& history = form.Aids().History();
  history.StartFresh();
  auto* area = form.Find<QLineEdit>(u"Ed0101");
  // A value the box does not hold yet: the benchmark runs this more than once.
  area->setText(QString::number(form.Document().Ws().Vals[1] + 1.5));

  int key = wendrel::app::vk::kReturn;
  form.Input().KeyPressed(area, key);
  for (auto _ : state) {
    if (!history.Undo()) state.SkipWithError("nothing to undo");
    state.PauseTiming();
    history.Redo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMicrosecond);

// Notes the first paint of the widget it watches.
class FirstPaint final : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

// The cold start up to the first painted page, as `wendrel` makes it: the
// layout read, the window built and shown, and the events processed until
// the window has painted; the rest of the start-up (data, settings) runs
// after that and is not timed. Each run builds a new window.
void BM_ColdStartToFirstPaint(benchmark::State& state) {
  static wendrel::app::QtDialogs dialogs;
  for (auto _ : state) {
    const wendrel::layout::ParseResult layout = wendrel::layout::ParseWindowLayout();
    wendrel::app::WindowOptions options;
    options.separators = {'.', ','};
    options.start_timers = false;
    auto window = std::make_unique<MainWindow>(layout.layout, dialogs, options);
    FirstPaint probe;
    window->installEventFilter(&probe);
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!probe.painted && waited.elapsed() < 5000) QCoreApplication::processEvents();
    state.PauseTiming();
    if (!probe.painted) state.SkipWithError("the window was never painted");
    window->removeEventFilter(&probe);
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
