// The frame of the main window: the title and the start-up notice, the two
// language buttons, the page control, the status bar, the hidden
// line-buffer memos and the two timers. The order of adding is the
// component order the language files are generated in.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/shell/main_window.h"
#include "app/frame/status_bar.h"
#include "app/widgets/built_control_names.h"
#include "layout/control_names.h"

namespace wendrel::app {

namespace {
constexpr int kPageLeft = 24;
constexpr int kPageTop = 64;

QLabel* MakeTitleLabel(QWidget* parent, const QString& name, const QString& text, int pixel_size) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixel_size);
  font.setItalic(true);
  label->setFont(font);
  return label;
}
}  // namespace

void MainWindow::BuildFrame() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Form1Client"));
  central->setAutoFillBackground(true);
  setCentralWidget(central);

  title_label_ = MakeTitleLabel(central, QString::fromUtf16(ctl::kLb0001), QStringLiteral("SAP Worksheet (Version 9.80)"), 27);
  title_label_->adjustSize();
  title_label_->move(8, 8);
  components_.Add(title_label_, ComponentKind::kLabel);

  startup_notice_ = MakeTitleLabel(central, QString::fromUtf16(ctl::kLb0002), QStringLiteral("Wait: initializing"), 26);
  startup_notice_->setAlignment(Qt::AlignCenter);
  QPalette notice_palette = startup_notice_->palette();
  notice_palette.setColor(QPalette::WindowText, Qt::red);
  startup_notice_->setPalette(notice_palette);
  startup_notice_->setGeometry(392, 8, 488, 40);
  components_.Add(startup_notice_, ComponentKind::kLabel);

  // The language buttons: the Tag is the language they switch to.
  auto make_language_button = [&](const QString& name, const QString& text, int tag, const QString& hint) {
    auto* button = new QToolButton(central);
    button->setObjectName(name);
    button->setText(text);
    button->setFixedSize(32, 24);
    SetTag(button, tag);
    SetHint(button, hint);
    components_.Add(button, ComponentKind::kSpeedButton);
    return button;
  };
  english_button_ = make_language_button(QStringLiteral("SpEnglish"), QStringLiteral("EN"), 0, QStringLiteral("English"));
  dutch_button_ = make_language_button(QStringLiteral("SpDutch"), QStringLiteral("NL"), 1, QStringLiteral("Nederlands"));

  pages_ = new QTabWidget(central);
  pages_->setObjectName(QStringLiteral("PControl"));
  pages_->setGeometry(kPageLeft, kPageTop, 936, 680);
  components_.Add(pages_, ComponentKind::kPageControl);

  status_bar_ = new StatusBar(this);
  setStatusBar(status_bar_);
  components_.Add(status_bar_, ComponentKind::kStatusBar);

  // Moving the mouse over the window background or the two top labels
  // clears the notice panel.
  for (QWidget* widget : {static_cast<QWidget*>(central), static_cast<QWidget*>(title_label_),
                          static_cast<QWidget*>(startup_notice_)}) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    background_.insert(widget);
  }
}

// The line buffers of the language file (Me0001) and the project file
// (Me1401), unless the layout placed them.
void MainWindow::AddHiddenMemos() {
  line_buffer_ = Find<QPlainTextEdit>(ctl::kMe0001);
  project_buffer_ = Find<QPlainTextEdit>(ctl::kMe1401);
  for (auto [memo, name] : {std::pair{&line_buffer_, QStringView(ctl::kMe0001)}, std::pair{&project_buffer_, QStringView(ctl::kMe1401)}}) {
    if (*memo) continue;
    *memo = new QPlainTextEdit(centralWidget());
    (*memo)->setObjectName(name.toString());
    (*memo)->setVisible(false);
    components_.Add(*memo, ComponentKind::kMemo);
  }
}

// Timer: the clock and the start-up ticks; FTimer: the notice's blinking.
void MainWindow::AddTimers() {
  startup_timer_ = new QTimer(this);
  startup_timer_->setObjectName(QStringLiteral("Timer"));
  startup_timer_->setInterval(1000);
  components_.Add(startup_timer_, ComponentKind::kTimer);
  notice_timer_ = new QTimer(this);
  notice_timer_->setObjectName(QStringLiteral("FTimer"));
  notice_timer_->setInterval(500);
  components_.Add(notice_timer_, ComponentKind::kTimer);
  connect(startup_timer_, &QTimer::timeout, this, &MainWindow::StartupTick);
  connect(notice_timer_, &QTimer::timeout, this, &MainWindow::BlinkNotice);
}

}  // namespace wendrel::app
