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

void TForm1::BuildFrame() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Form1Client"));
  central->setAutoFillBackground(true);
  setCentralWidget(central);

  lb0001_ = MakeTitleLabel(central, QStringLiteral("Lb0001"), QStringLiteral("SAP Worksheet (Version 9.80)"), 27);
  lb0001_->adjustSize();
  lb0001_->move(8, 8);
  components_.Add(lb0001_, ComponentKind::kLabel);

  lb0002_ = MakeTitleLabel(central, QStringLiteral("Lb0002"), QStringLiteral("Wait: initializing"), 26);
  lb0002_->setAlignment(Qt::AlignCenter);
  QPalette notice_palette = lb0002_->palette();
  notice_palette.setColor(QPalette::WindowText, Qt::red);
  lb0002_->setPalette(notice_palette);
  lb0002_->setGeometry(392, 8, 488, 40);
  components_.Add(lb0002_, ComponentKind::kLabel);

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
  sp_english_ = make_language_button(QStringLiteral("SpEnglish"), QStringLiteral("EN"), 0, QStringLiteral("English"));
  sp_dutch_ = make_language_button(QStringLiteral("SpDutch"), QStringLiteral("NL"), 1, QStringLiteral("Nederlands"));

  pcontrol_ = new QTabWidget(central);
  pcontrol_->setObjectName(QStringLiteral("PControl"));
  pcontrol_->setGeometry(kPageLeft, kPageTop, 936, 680);
  components_.Add(pcontrol_, ComponentKind::kPageControl);

  sb_ = new StatusBar(this);
  setStatusBar(sb_);
  components_.Add(sb_, ComponentKind::kStatusBar);

  // Moving the mouse over the window background or the two top labels
  // clears the notice panel.
  for (QWidget* widget : {static_cast<QWidget*>(central), static_cast<QWidget*>(lb0001_),
                          static_cast<QWidget*>(lb0002_)}) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    background_.insert(widget);
  }
}

// The line buffers of the language file (Me0001) and the project file
// (Me1401), unless the layout placed them.
void TForm1::AddHiddenMemos() {
  me0001_ = Find<QPlainTextEdit>(u"Me0001");
  me1401_ = Find<QPlainTextEdit>(u"Me1401");
  for (auto [memo, name] : {std::pair{&me0001_, u"Me0001"}, std::pair{&me1401_, u"Me1401"}}) {
    if (*memo) continue;
    *memo = new QPlainTextEdit(centralWidget());
    (*memo)->setObjectName(QString::fromUtf16(name));
    (*memo)->setVisible(false);
    components_.Add(*memo, ComponentKind::kMemo);
  }
}

// Timer: the clock and the start-up ticks; FTimer: the notice's blinking.
void TForm1::AddTimers() {
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer"));
  timer_->setInterval(1000);
  components_.Add(timer_, ComponentKind::kTimer);
  ftimer_ = new QTimer(this);
  ftimer_->setObjectName(QStringLiteral("FTimer"));
  ftimer_->setInterval(500);
  components_.Add(ftimer_, ComponentKind::kTimer);
  connect(timer_, &QTimer::timeout, this, &TForm1::StartupTick);
  connect(ftimer_, &QTimer::timeout, this, &TForm1::BlinkNotice);
}

}  // namespace wendrel::app
