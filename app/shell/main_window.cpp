#include "app/shell/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/aids/assessor_aids.h"
#include "app/aids/compliance_view.h"
#include "app/aids/site_summary_view.h"
#include "app/shell/data_files.h"
#include "app/shell/part_factory.h"

#include "app/aids/lighting_helper.h"
#include "app/aids/u_value_calculator.h"
#include "app/language/language_switch.h"
#include "app/pages/debug_tools.h"
#include "app/pages/project_page.h"
#include "app/pages/reports_page.h"
#include "app/shell/recent_files.h"
#include "app/shell/recovery_copy.h"
#include "app/frame/status_bar.h"
#include "app/frame/window_menus.h"
#include "app/shell/worksheet_files.h"
#include "app/widgets/page_builder.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/dimensions_memo.h"
#include "app/worksheet_view/held_values.h"
#include "app/worksheet_view/input_cycle.h"
#include "app/worksheet_view/boiler_picker.h"
#include "app/worksheet_view/lookup_tables.h"
#include "app/worksheet_view/solar_menus.h"
#include "app/worksheet_view/worksheet_display.h"
#include "app/frame/file_filters.h"
#include "input/page_help.h"
#include "layout/control_names.h"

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
// The rating badge stands in the top row, left of the language buttons.
constexpr int kBadgeGap = 16;
constexpr int kBadgeTop = 12;

constexpr QRgb kStatusBrush = qRgb(0xFF, 0xFF, 0xF2);

// Date and time as the locale writes them: short date, then the time with
// seconds (no time zone).
QString ClockText() {
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  QString time_format = locale.timeFormat(QLocale::LongFormat);
  time_format.remove(QLatin1Char('t'));
  return locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), time_format.trimmed());
}

// Help > Help: the help page of the worksheet page that shows; on the other
// pages, the help of the control last typed into.
QString HelpOfShownPage(const QTabWidget& pages, const QString& last_topic) {
  const QWidget* page = pages.currentWidget();
  const QString name = page != nullptr ? page->objectName() : QString();
  const std::string_view keyword = name.startsWith(u"Ts") ? PageHelpKeyword(name.mid(2).toInt()) : std::string_view();
  return keyword.empty() ? last_topic : QString::fromUtf8(keyword.data(), static_cast<qsizetype>(keyword.size()));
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

MainWindow::MainWindow(const layout::WindowLayout& layout, Dialogs& dialogs, WindowOptions options, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), settings_file_(options.settings_file), separators_(options.separators) {
  setObjectName(QStringLiteral("Form1"));
  app_dir_ = options.app_dir.isEmpty() ? QCoreApplication::applicationDirPath() : options.app_dir;
  if (!app_dir_.endsWith(u'/')) app_dir_ += u'/';
  tables_parent_ = options.tables_parent.isEmpty() ? app_dir_ : options.tables_parent;
  if (!tables_parent_.endsWith(u'/')) tables_parent_ += u'/';

  BuildFrame();
  layout_errors_ = BuildPages(layout, *pages_, components_, PageFonts{BoxFont()});
  BuildMenus(layout, *this, components_);
  AddHiddenMemos();
  AddTimers();

  // A hint that names another control links to it (a combo box names the
  // box it switches); it is no text for the user.
  for (QObject* component : components_.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    const QString hint = HintOf(component);
    if (widget && !hint.isEmpty() && components_.Find(hint) != nullptr) widget->setToolTip(QString());
  }

  CreateParts();
  const QString user_folder = options.user_data_dir.isEmpty()
                                  ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                  : options.user_data_dir;
  lookups_->SetUserFolder(user_folder);
  u_values_ = new UValueCalculator(*context_, *lookups_, user_folder, parts_owner_.get());
  data_files_->DataRead = [this](const QString& path, bool fresh) { u_values_->DataFileRead(path, fresh); };
  data_files_->DataWritten = [this](const QString& path) { return u_values_->DataFileWritten(path); };
  // Buttons and menu actions the parts named but the layout lacks.
  const std::vector<std::string>& missing = components_.Missing();
  layout_errors_.insert(layout_errors_.end(), missing.begin(), missing.end());
  PrepareStartup();
  if (options.start_timers) {
    startup_timer_->start();
    notice_timer_->start();
  }
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateParts() {
  context_ = std::make_unique<WindowContext>(WindowContext{document_, dialogs_, components_, separators_, app_dir_,
                                                           tables_parent_, open_dialog_, save_dialog_, *status_bar_, *pages_,
                                                           *this});
  const WindowContext& context = *context_;
  parts_owner_ = std::make_unique<QObject>();
  QObject* owner = parts_owner_.get();
  display_ = std::make_unique<WorksheetDisplay>(context);
  input_ = new InputCycle(context, part_slots_, owner);
  solar_ = new SolarMenus(context, owner);
  lookups_ = new LookupTables(context, owner);
  boilers_ = new BoilerLookup(context, owner);
  held_values_ = new HeldValueDialogs(context, owner);
  dimensions_ = new DimensionsMemo(context, owner);
  project_ = new ProjectPage(context, *project_buffer_, owner);
  data_files_ = new DataFiles(context, *project_, part_slots_, [this] { RestartStartup(); }, owner);
  language_ = new LanguageSwitch(context, *display_, *project_, part_slots_, *line_buffer_, owner);
  language_editor_ = new LanguageFileEditor(context, part_slots_, owner);
  aids_ = new AssessorAids(
      context, *display_, *centralWidget(),
      [this](bool colours, bool project) {
        if (project) {
          project_->SetProjectDims();
          project_->SetProjectLabels();
        }
        if (colours) part_slots_.configuration->SetColors();
      },
      owner);
  files_ = new WorksheetFiles(
      context, *data_files_,
      [this] {
        data_files_->StartNewOnNextRead();
        RestartStartup();
      },
      owner);
  recovery_ = new RecoveryCopyKeeper(
      context,
      [this] {
        part_slots_.configuration->SetColors();
        display_->ShowWorksheet();
        project_->SetProjectDims();
        project_->SetProjectLabels();
        files_->ShowFileName();
      },
      owner);

  lighting_ = new LightingHelper(context, *display_, owner);
  compliance_ = new ComplianceView(context, *display_, part_slots_, owner);
  site_summary_ = new SiteSummaryView(
      context, [this](const QString& path) { data_files_->OpenDataFile(path); }, owner);
  recent_ = new RecentFiles(context, *data_files_, settings_file_, owner);

  AttachPopupMenus(components_);

  ConnectMenuActions(components_,
                     {{MenuAction::kQuit, [this](QAction*) { Quit(); }},
                      {MenuAction::kHelp,
                       [this](QAction*) { part_slots_.help->ShowHelp(HelpOfShownPage(*pages_, input_->HelpTopic)); }},
                      {MenuAction::kAbout, [this](QAction*) { part_slots_.about->ShowAboutWindow(); }},
                      {MenuAction::kSetTags, [this](QAction*) { part_slots_.debug_tools->SetTags(); }},
                      {MenuAction::kSetValues, [this](QAction*) { part_slots_.debug_tools->SetValues(); }}},
                     owner);
  // Last: the pages and windows reached through a slot find every part in place.
  part_slots_ = MakePartSlots(context, *display_, *project_);
  language_->AddLanguageWindow(QStringLiteral("FAbout"), part_slots_.about->LanguageComponents());
  language_->AddLanguageWindow(QStringLiteral("FHelp"), part_slots_.help->LanguageComponents());
}

// --- Start-up ----------------------------------------------------------------

void MainWindow::PrepareStartup() {
  // Every file path is the program's folder and a relative path.
  document_.DataFile = app_dir_ + QStringLiteral("data/sapdata.dbl");
  data_files_->ProjectFile = app_dir_ + QStringLiteral("data/cuProj.txt");
  language_->LanguageFile = app_dir_ + QStringLiteral("data/comps.lng");
  open_dialog_.filter = DataFileFilter();
  setAcceptDrops(true);
  open_dialog_.initial_dir = app_dir_;
  save_dialog_.initial_dir = app_dir_;

  setWindowTitle(WindowTitleFor(QString()));
  resize(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QPalette palette = centralWidget()->palette();
  palette.setColor(QPalette::Window, Qt::white);
  centralWidget()->setPalette(palette);
  stage_ = StartupStage::kShowWindow;
  SizeStatusPanels();
  part_slots_.configuration->SetLayout();
}

void MainWindow::SizeStatusPanels() {
  const int shared = (width() - kStatusReserve) / 2;  // truncates toward zero
  status_bar_->SetPanelWidth(0, shared);
  status_bar_->SetPanelWidth(1, shared);
  status_bar_->SetPanelWidth(2, kClockPanelWidth);
  status_bar_->SetPanelAlignment(2, Qt::AlignHCenter);
  status_bar_->SetBrushColour(QColor(kStatusBrush));
}

void MainWindow::PlaceControls() {
  SizeStatusPanels();
  const int page_height = std::max(0, centralWidget()->height() - kPageTop - kPageMarginBottom);
  pages_->setGeometry(kPageLeft, kPageTop, width() - kPageLeft - kPageMarginRight, page_height);
  const int right = width() - kPageMarginRight;
  dutch_button_->move(right - dutch_button_->width(), 20);
  english_button_->move(right - dutch_button_->width() - 4 - english_button_->width(), 20);
  if (aids_ != nullptr) aids_->PlaceBadge(QPoint(english_button_->x() - kBadgeGap, kBadgeTop));


  line_buffer_->setGeometry(kPageLeft, kPageTop + page_height / 2, pages_->width(), page_height / 2);
  project_buffer_->setGeometry(line_buffer_->geometry());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceControls();
}

void MainWindow::StartupTick() {
  status_bar_->SetPanelText(2, ClockText());
  switch (stage_) {
    case StartupStage::kShowWindow:
      stage_ = StartupStage::kReadData;  // the first tick only lets the window appear
      break;
    case StartupStage::kReadData:
      data_files_->LoadData();
      stage_ = StartupStage::kApplySettings;
      pages_->setEnabled(true);
      break;
    case StartupStage::kApplySettings:
      startup_notice_->setVisible(false);
      notice_blinking_ = false;
      // Done before the steps, so each runs once even if one of them fails.
      stage_ = StartupStage::kDone;
      part_slots_.configuration->SetLayout();
      language_->SetLang();
      part_slots_.configuration->SetColors();
      part_slots_.configuration->LoadFonts();
      part_slots_.configuration->SetFonts();
      project_->SetProjectLabels();
      part_slots_.about->SetAbout();
      display_->ShowWorksheet();
      project_->SetProjectDims();
      if (auto* tree = Find<QWidget>(ctl::kTv0001)) tree->setVisible(true);
      document_.MarkUnmodified();
      aids_->DataFileRead();
      files_->ShowFileName();
      data_files_->TellStartNotice();
      recovery_->OfferRestore();
      break;

    case StartupStage::kDone:
      break;
  }
}

void MainWindow::BlinkNotice() {
  if (notice_blinking_) {
    startup_notice_->setVisible(!startup_notice_->isVisible());
    return;
  }
  if (auto* tree = Find<QWidget>(ctl::kTv0301)) tree->setVisible(false);
  notice_timer_->stop();
}

void MainWindow::RestartStartup() {
  startup_notice_->setVisible(true);
  // What would be typed before the second tick reads the file would be lost.
  pages_->setEnabled(false);
  stage_ = StartupStage::kShowWindow;
  aids_->DataFileComing();
  // The changes of the worksheet shown are saved or given up by now.
  recovery_->Discard();
}


void MainWindow::ClearNotice() { status_bar_->SetPanelText(0, QString()); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && background_.contains(watched)) ClearNotice();
  return QMainWindow::eventFilter(watched, event);
}

// --- Quit --------------------------------------------------------------------

bool MainWindow::Quit() {
  // One question: about the unsaved changes when there are any (a save that
  // fails cancels the quit: nothing unsaved is lost), else whether to quit.
  if (document_.Modified() != 0 ? !data_files_->OfferToSave() : !dialogs_.Ask(MesText(Msg::kQuitQuestion)))
    return false;
  Terminate();
  return true;
}

void MainWindow::Terminate() {
  if (terminating_) return;
  terminating_ = true;
  recovery_->Discard();  // a clean end: nothing to offer at the next start
  startup_timer_->stop();
  notice_timer_->stop();
  close();  // inside closeEvent this does nothing more
  QCoreApplication::exit(0);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Not while the start-up is still reading the files.
  if (stage_ == StartupStage::kDone && !DroppedDataFile(event->mimeData()->urls()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedDataFile(event->mimeData()->urls());
  if (stage_ != StartupStage::kDone || path.isEmpty()) return;
  event->acceptProposedAction();
  data_files_->OpenDataFile(path);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!terminating_) Quit();
  if (terminating_) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace wendrel::app
