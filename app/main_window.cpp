#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/page_builder.h"
#include "app/status_bar.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

namespace {

constexpr int kDesignWidth = 1014;
constexpr int kDesignHeight = 901;
constexpr int kPageLeft = 24;
constexpr int kPageTop = 64;
constexpr int kPageMarginRight = 64 - kPageLeft;  // the page control is 64 narrower than the window
constexpr int kPageMarginBottom = 8;
constexpr int kClockPanelWidth = 50;
constexpr int kStatusReserve = 150;  // width not shared by panels 0 and 1
constexpr QRgb kStatusBrush = qRgb(0xFF, 0xFF, 0xF2);

// Date and time as the locale writes them: short date, then the time with
// seconds (no time zone).
QString ClockText() {
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  QString time_format = locale.timeFormat(QLocale::LongFormat);
  time_format.remove(QLatin1Char('t'));
  return locale.toString(now.date(), QLocale::ShortFormat) + u' ' +
         locale.toString(now.time(), time_format.trimmed());
}

char SingleAscii(const QString& text, char fallback) {
  return text.size() == 1 && text[0].unicode() < 0x80 ? static_cast<char>(text[0].unicode()) : fallback;
}

}  // namespace

NumberSeparators SystemSeparators() {
  const QLocale locale = QLocale::system();
  NumberSeparators separators;
  separators.decimal = SingleAscii(locale.decimalPoint(), '.');
  // A thousands separator that is no single ASCII character (a narrow
  // blank, say) can't be typed by mistake; the same as the decimal one
  // switches its check off.
  separators.thousands = SingleAscii(locale.groupSeparator(), separators.decimal);
  return separators;
}

TForm1::TForm1(const layout::WindowLayout& layout, Dialogs& dialogs, WindowOptions options,
               QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), separators_(options.separators) {
  setObjectName(QStringLiteral("Form1"));
  AppDir = options.app_dir.isEmpty() ? QCoreApplication::applicationDirPath() : options.app_dir;
  if (!AppDir.endsWith(u'/')) AppDir += u'/';

  BuildShell();
  layout_errors_ = BuildPages(layout, *pcontrol_, components_, PageFonts{BoxFont()});
  BuildMenu();
  BuildPopupMenus();

  me0001_ = Find<QPlainTextEdit>(u"Me0001");
  me1401_ = Find<QPlainTextEdit>(u"Me1401");
  for (auto [memo, name] : {std::pair{&me0001_, u"Me0001"}, std::pair{&me1401_, u"Me1401"}}) {
    if (*memo) continue;
    *memo = new QPlainTextEdit(centralWidget());
    (*memo)->setObjectName(QString::fromUtf16(name));
    (*memo)->setVisible(false);
    components_.Add(*memo, QStringLiteral("TMemo"));
  }

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer"));
  timer_->setInterval(1000);
  components_.Add(timer_, QStringLiteral("TTimer"));
  ftimer_ = new QTimer(this);
  ftimer_->setObjectName(QStringLiteral("FTimer"));
  ftimer_->setInterval(500);
  SetTag(ftimer_, 1);
  components_.Add(ftimer_, QStringLiteral("TTimer"));
  connect(timer_, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(ftimer_, &QTimer::timeout, this, &TForm1::FTimerTimer);

  // A hint that names another control links to it (a combo box names the
  // box it switches); it is no text for the user.
  for (QObject* component : components_.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    const QString hint = HintOf(component);
    if (widget && !hint.isEmpty() && components_.Find(hint) != nullptr) widget->setToolTip(QString());
  }

  WireInputs();
  WireDataAndProject();
  WireLookups();
  WireLanguage();
  CacheDisplayControls();
  FormCreate();
  if (options.start_timers) {
    timer_->start();
    ftimer_->start();
  }
}

TForm1::~TForm1() = default;

void TForm1::BuildShell() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Form1Client"));
  central->setAutoFillBackground(true);
  setCentralWidget(central);

  lb0001_ = new QLabel(QStringLiteral("SAP Worksheet (Version 9.80)"), central);
  lb0001_->setObjectName(QStringLiteral("Lb0001"));
  QFont title_font(QStringLiteral("Arial"));
  title_font.setPixelSize(27);
  title_font.setItalic(true);
  lb0001_->setFont(title_font);
  lb0001_->adjustSize();
  lb0001_->move(8, 8);
  components_.Add(lb0001_, QStringLiteral("TLabel"));

  lb0002_ = new QLabel(QStringLiteral("Wait: initializing"), central);
  lb0002_->setObjectName(QStringLiteral("Lb0002"));
  QFont notice_font(QStringLiteral("Arial"));
  notice_font.setPixelSize(26);
  notice_font.setItalic(true);
  lb0002_->setFont(notice_font);
  lb0002_->setAlignment(Qt::AlignCenter);
  QPalette notice_palette = lb0002_->palette();
  notice_palette.setColor(QPalette::WindowText, Qt::red);
  lb0002_->setPalette(notice_palette);
  lb0002_->setGeometry(392, 8, 488, 40);
  components_.Add(lb0002_, QStringLiteral("TLabel"));

  auto make_language_button = [&](QToolButton*& button, const QString& name, const QString& text,
                                  int tag, const QString& hint) {
    button = new QToolButton(central);
    button->setObjectName(name);
    button->setText(text);
    button->setFixedSize(32, 24);
    SetTag(button, tag);
    SetHint(button, hint);
    components_.Add(button, QStringLiteral("TSpeedButton"));
    connect(button, &QToolButton::clicked, this, [this, button] { SpEnglishClick(button); });
  };
  make_language_button(sp_english_, QStringLiteral("SpEnglish"), QStringLiteral("EN"), 0,
                       QStringLiteral("English"));
  make_language_button(sp_dutch_, QStringLiteral("SpDutch"), QStringLiteral("NL"), 1,
                       QStringLiteral("Nederlands"));

  pcontrol_ = new QTabWidget(central);
  pcontrol_->setObjectName(QStringLiteral("PControl"));
  pcontrol_->setGeometry(kPageLeft, kPageTop, 936, 680);
  components_.Add(pcontrol_, QStringLiteral("TPageControl"));

  sb_ = new StatusBar(this);
  setStatusBar(sb_);
  components_.Add(sb_, QStringLiteral("TStatusBar"));

  // Moving the mouse over the window background or the two top labels
  // clears the notice panel.
  for (QWidget* widget : {static_cast<QWidget*>(central), static_cast<QWidget*>(lb0001_),
                          static_cast<QWidget*>(lb0002_)}) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    background_.insert(widget);
  }
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  components_.Add(bar, QStringLiteral("TMainMenu"));

  auto add_menu = [&](const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name + QStringLiteral("Menu"));
    menu->menuAction()->setObjectName(name);
    components_.Add(menu->menuAction(), QStringLiteral("TMenuItem"));
    return menu;
  };
  auto add_item = [&](QMenu* menu, const QString& name, const QString& caption, auto handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    components_.Add(action, QStringLiteral("TMenuItem"));
    connect(action, &QAction::triggered, this, handler);
  };

  QMenu* files = add_menu(QStringLiteral("Mn00Files"), QStringLiteral("Files"));
  add_item(files, QStringLiteral("Me00DLoad"), QStringLiteral("Load Data"), &TForm1::Me00DLoadClick);
  add_item(files, QStringLiteral("Mn00DSave"), QStringLiteral("Save Data"), &TForm1::Mn00DSaveClick);
  add_item(files, QStringLiteral("Mn00Quit"), QStringLiteral("Exit"), &TForm1::Mn00QuitClick);

  QMenu* help = add_menu(QStringLiteral("Mn00Help"), QStringLiteral("Help"));
  add_item(help, QStringLiteral("Mn00DoHelp"), QStringLiteral("Help"), &TForm1::Mn00DoHelpClick);
  add_item(help, QStringLiteral("Mn00DoAbout"), QStringLiteral("About Wendrel"),
           &TForm1::Mn00DoAboutClick);

  QMenu* debug = add_menu(QStringLiteral("Mn00Debug"), QStringLiteral("Debug tools"));
  add_item(debug, QStringLiteral("Mn00Tags"), QStringLiteral("Set Tags"), &TForm1::Mn00TagsClick);
  add_item(debug, QStringLiteral("Mn00Vals"), QStringLiteral("Set values"), &TForm1::Mn00ValsClick);
  add_item(debug, QStringLiteral("MnLnLoad"), QStringLiteral("Load Lang File"), &TForm1::MnLnLoadClick);
  add_item(debug, QStringLiteral("MnLgSave"), QStringLiteral("Save Lang File"), &TForm1::MnLgSaveClick);
  add_item(debug, QStringLiteral("MnLnGenerate"), QStringLiteral("Generate Lang"),
           &TForm1::MnLnGenerateClick);

  // "Quit" is a top-level item that acts itself.
  QAction* quit = bar->addAction(QStringLiteral("Quit"));
  quit->setObjectName(QStringLiteral("Mn00QuitMain"));
  components_.Add(quit, QStringLiteral("TMenuItem"));
  connect(quit, &QAction::triggered, this, &TForm1::Mn00QuitClick);
}

// --- Start-up ----------------------------------------------------------------

void TForm1::FormCreate() {
  DataFile = AppDir + QStringLiteral("data/sapdata.dbl");
  ProjectFile = AppDir + QStringLiteral("data/cuProj.txt");
  FontFile = AppDir + QStringLiteral("data/cuFont.txt");
  LanguageFile = AppDir + QStringLiteral("data/comps.lng");
  AboutFiles = {AppDir + QStringLiteral("data/About02m.txt"), AppDir + QStringLiteral("data/About03m.txt"),
                AppDir + QStringLiteral("data/About04m.txt")};
  DlOpen.filter = QStringLiteral("Sap Data Files|*.dbl|All files|*.*");
  DlOpen.initial_dir = AppDir;
  DlSave.initial_dir = AppDir;

  setWindowTitle(QStringLiteral("SAP Worksheet (Version 9.80)"));
  resize(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QPalette palette = centralWidget()->palette();
  palette.setColor(QPalette::Window, Qt::white);
  centralWidget()->setPalette(palette);
  SetTag(timer_, 0);
  SetSb();
  SetLayout();
}

void TForm1::SetSb() {
  const int shared = (width() - kStatusReserve) / 2;  // truncates toward zero
  sb_->SetPanelWidth(0, shared);
  sb_->SetPanelWidth(1, shared);
  sb_->SetPanelWidth(2, kClockPanelWidth);
  sb_->SetPanelAlignment(2, Qt::AlignHCenter);
  sb_->SetBrushColour(QColor(kStatusBrush));
}

void TForm1::FormResize() {
  SetSb();
  const int page_height = std::max(0, centralWidget()->height() - kPageTop - kPageMarginBottom);
  pcontrol_->setGeometry(kPageLeft, kPageTop, width() - kPageLeft - kPageMarginRight, page_height);
  const int right = width() - kPageMarginRight;
  sp_dutch_->move(right - sp_dutch_->width(), 20);
  sp_english_->move(right - sp_dutch_->width() - 4 - sp_english_->width(), 20);
  me0001_->setGeometry(kPageLeft, kPageTop + page_height / 2, pcontrol_->width(), page_height / 2);
  me1401_->setGeometry(me0001_->geometry());
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::Timer1Timer() {
  sb_->SetPanelText(2, ClockText());
  switch (TagOf(timer_)) {
    case 0:
      SetTag(timer_, 1);  // the first tick only lets the window appear
      break;
    case 1:
      LoadData();
      SetTag(timer_, 2);
      pcontrol_->setEnabled(true);
      break;
    case 2:
      lb0002_->setVisible(false);
      SetTag(ftimer_, 0);
      // 3 before the steps, so each runs once even if one of them fails.
      SetTag(timer_, 3);
      SetLayout();
      SetLang();
      SetColors();
      LoadFonts();
      SetFonts();
      SetProjectLabels();
      SetAbout();
      SetDims();
      SetProjectDims();
      if (auto* tree = Find<QWidget>(u"Tv0001")) tree->setVisible(true);
      SetModified(0);
      break;
    default:
      break;
  }
}

void TForm1::FTimerTimer() {
  if (TagOf(ftimer_) == 1) lb0002_->setVisible(!lb0002_->isVisible());
  if (TagOf(ftimer_) == 0) {
    if (auto* tree = Find<QWidget>(u"Tv0301")) tree->setVisible(false);
    ftimer_->stop();
  }
}

void TForm1::Lb0001MouseMove() { sb_->SetPanelText(0, QString()); }

// Steps of the start-up sequence that the configuration, language, project
// and About parts of the program fill in.
void TForm1::SetLayout() {}
void TForm1::SetColors() {}
void TForm1::LoadFonts() {}
void TForm1::SetFonts() {}
void TForm1::SetAbout() {}

// --- Menu --------------------------------------------------------------------

void TForm1::Mn00QuitClick() { Quit(); }
void TForm1::Mn00DoHelpClick() {
  if (show_help_window) show_help_window();
}
void TForm1::Mn00DoAboutClick() {
  if (show_about_window) show_about_window();
}
void TForm1::Mn00TagsClick() {}
void TForm1::Mn00ValsClick() {}

// --- Quit --------------------------------------------------------------------

bool TForm1::Quit() {
  if (!dialogs_.Ask(MesText(11))) return false;
  // A save that fails cancels the quit: nothing unsaved is lost.
  if (Modified() != 0 && dialogs_.Ask(MesText(12)) && !SaveData()) return false;
  Terminate();
  return true;
}

void TForm1::Terminate() {
  if (terminating_) return;
  terminating_ = true;
  timer_->stop();
  ftimer_->stop();
  close();  // inside closeEvent this does nothing more
  QCoreApplication::exit(0);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!terminating_) Quit();
  if (terminating_) {
    event->accept();
  } else {
    event->ignore();
  }
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString MesText(int index) { return FromUtf8(Mes(index)); }

}  // namespace wendrel::app
