// The main window "Form1": the frame (title, start-up notice, language
// buttons, page control, status bar, menu, the hidden line-buffer memos and
// the two timers), the deferred start-up and the quit routine. Everything
// else is done by the parts it owns, one class per area, each given the
// worksheet document and the shared context:
//
//   WorksheetDisplay    ShowWorksheet: shows the worksheet after every change
//   InputCycle          typed boxes, check and combo boxes, page-7 selector
//   SolarMenus          the pop-up menus of the page-6 solar table
//   LookupTables        the table trees
//   HeldValueDialogs    the held boxes asked for in a dialog
//   DimensionsMemo      the dimensions memo of page 1
//   ProjectPage         the "Project" page and the project file
//   DataFiles           LoadData, SaveData, Files > Load Data
//   LanguageSwitch      SetLang, the language buttons, Generate Lang
//   LanguageFileEditor  Load Lang File, Save Lang File
//   PartSlots           the pages and windows reached through a slot (part_slots.h)
//
// Event handlers are named for what they do; docs/window_glossary.md lists
// them under the names the layout file and the worksheet's documentation use.
//
// Which control opens which table, which label asks for which held boxes and
// what each menu item does is layout data (resources/layout/README.md).
#pragma once

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/components.h"
#include "app/frame/dialogs.h"
#include "layout/layout_data.h"
#include "app/frame/part_slots.h"
#include "app/frame/window_context.h"
#include "app/frame/worksheet_document.h"
#include "input/number_input.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QToolButton;

namespace wendrel::app {

class StatusBar;
class WorksheetDisplay;
class UValueCalculator;
class InputCycle;
class SolarMenus;
class LookupTables;
class BoilerLookup;
class HeldValueDialogs;
class DimensionsMemo;
class ProjectPage;
class DataFiles;
class LanguageSwitch;
class LanguageFileEditor;
class AssessorAids;
class ComplianceView;
class SiteSummaryView;
class WorksheetFiles;
class RecoveryCopyKeeper;
class RecentFiles;
class LightingHelper;


struct WindowOptions {
  // The regional number format, read once at start-up.
  NumberSeparators separators;
  // The program's folder with its trailing separator; empty: the folder of
  // the executable.
  QString app_dir;
  // The folder whose tables/ holds the standard tables, with its trailing
  // separator; empty: AppDir. An installed program reads them from its own
  // folder while AppDir is the user's folder.
  QString tables_parent;
  // Off in tests, which run the timer ticks themselves.
  bool start_timers = true;
  // The user's settings file that keeps the recent dwellings; empty: none
  // are remembered or reopened.
  QString settings_file;
  // The user's data folder, where the user's own heating table is kept;
  // empty: the system's (QStandardPaths::AppDataLocation).
  QString user_data_dir;
};

// The separators of the user's locale as the system reports them.
NumberSeparators SystemSeparators();

// What the next tick of the start-up timer does.
enum class StartupStage {
  kShowWindow = 0,     // nothing: the window appears first
  kReadData = 1,       // reads the data and project files
  kApplySettings = 2,  // layout, language, colours, fonts, labels, About, ShowWorksheet
  kDone = 3,           // only the clock from now on
};

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(const layout::WindowLayout& layout, Dialogs& dialogs, WindowOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // --- Components ---
  const ComponentList& Components() const { return components_; }
  QObject* FindComponent(QStringView name) const { return components_.Find(name); }
  template <typename T>
  T* Find(QStringView name) const { return qobject_cast<T*>(FindComponent(name)); }
  // What the layout data asked for that could not be built, and the buttons
  // and menu actions the parts named that the layout lacks.
  const std::vector<std::string>& LayoutErrors() const { return layout_errors_; }

  // --- The document, the paths and the shared dialogs ---
  WorksheetDocument& Document() { return document_; }
  // AppDir, with its trailing '/'. Changing it (a test does) moves every
  // file the parts read and write from then on.
  const QString& AppDir() const { return app_dir_; }
  void SetAppDir(const QString& folder) { app_dir_ = folder; }
  // The shared file dialogs DlOpen and DlSave.
  FileDialogState& OpenDialog() { return open_dialog_; }
  FileDialogState& SaveDialog() { return save_dialog_; }

  // --- The parts ---
  WorksheetDisplay& Display() { return *display_; }
  InputCycle& Input() { return *input_; }
  SolarMenus& Solar() { return *solar_; }
  LookupTables& Lookups() { return *lookups_; }
  BoilerLookup& Boilers() { return *boilers_; }
  HeldValueDialogs& HeldValues() { return *held_values_; }
  DimensionsMemo& Dimensions() { return *dimensions_; }
  ProjectPage& Project() { return *project_; }
  DataFiles& Data() { return *data_files_; }
  LanguageSwitch& Language() { return *language_; }
  LanguageFileEditor& LanguageEditor() { return *language_editor_; }
  PartSlots& Slots() { return part_slots_; }
  // Undo and redo, the rating badge, the plausibility marker, Compare with….
  AssessorAids& Aids() { return *aids_; }
  // New worksheet…, Save As…, Save as template; the recovery copy.
  WorksheetFiles& Files() { return *files_; }
  RecoveryCopyKeeper& Recovery() { return *recovery_; }
  // Files > Recent dwellings and the last dwelling reopened at the start.
  RecentFiles& Recent() { return *recent_; }
  LightingHelper& Lighting() { return *lighting_; }
  UValueCalculator& UValues() { return *u_values_; }
  // Reports > Part L 2006 compliance and Files > Site summary….
  ComplianceView& Compliance() { return *compliance_; }
  SiteSummaryView& SiteSummary() { return *site_summary_; }


  // --- Start-up, status bar, quit ---
  void PrepareStartup();
  void SizeStatusPanels();
  void PlaceControls();
  void StartupTick();
  void BlinkNotice();
  void ClearNotice();
  StartupStage Stage() const { return stage_; }
  bool NoticeBlinking() const { return notice_blinking_; }
  // Shows the notice and runs the start-up again from its first tick (after
  // Files > Load Data chose another file).
  void RestartStartup();
  // Ends the program: with unsaved changes after the one question about
  // them (Save, Don't save, Cancel), else after "Quit the program?"; false
  // on Cancel or No or when the save failed (the program goes on with the
  // worksheet intact).
  bool Quit();
  bool Terminating() const { return terminating_; }
  QTimer* StartupTimer() const { return startup_timer_; }
  QTimer* NoticeTimer() const { return notice_timer_; }
  StatusBar* Status() const { return status_bar_; }
  QTabWidget* Pages() const { return pages_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A .dbl file dropped on the window opens as Files > Load Data would.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFrame();
  void AddHiddenMemos();
  void AddTimers();
  void CreateParts();
  void Terminate();

  WorksheetDocument document_;
  Dialogs& dialogs_;
  QString app_dir_;
  QString tables_parent_;
  QString settings_file_;
  FileDialogState open_dialog_;  // DlOpen
  FileDialogState save_dialog_;  // DlSave
  NumberSeparators separators_;
  ComponentList components_;
  std::vector<std::string> layout_errors_;
  std::unique_ptr<WindowContext> context_;

  QLabel* title_label_ = nullptr;
  QLabel* startup_notice_ = nullptr;
  QToolButton* english_button_ = nullptr;
  QToolButton* dutch_button_ = nullptr;
  QTabWidget* pages_ = nullptr;
  StatusBar* status_bar_ = nullptr;
  QPlainTextEdit* line_buffer_ = nullptr;
  QPlainTextEdit* project_buffer_ = nullptr;
  QTimer* startup_timer_ = nullptr;
  QTimer* notice_timer_ = nullptr;
  StartupStage stage_ = StartupStage::kShowWindow;
  bool notice_blinking_ = true;
  bool terminating_ = false;
  QSet<QObject*> background_;

  PartSlots part_slots_;
  std::unique_ptr<WorksheetDisplay> display_;
  // The parts below are children of `parts_owner_`, which goes first (before
  // the display, the part_slots and the widgets), so no part's handler runs on a
  // window being torn down.
  std::unique_ptr<QObject> parts_owner_;
  InputCycle* input_ = nullptr;
  SolarMenus* solar_ = nullptr;
  LookupTables* lookups_ = nullptr;
  BoilerLookup* boilers_ = nullptr;
  HeldValueDialogs* held_values_ = nullptr;
  DimensionsMemo* dimensions_ = nullptr;
  ProjectPage* project_ = nullptr;
  DataFiles* data_files_ = nullptr;
  LanguageSwitch* language_ = nullptr;
  LanguageFileEditor* language_editor_ = nullptr;
  AssessorAids* aids_ = nullptr;
  WorksheetFiles* files_ = nullptr;
  RecoveryCopyKeeper* recovery_ = nullptr;
  RecentFiles* recent_ = nullptr;
  LightingHelper* lighting_ = nullptr;
  UValueCalculator* u_values_ = nullptr;
  ComplianceView* compliance_ = nullptr;
  SiteSummaryView* site_summary_ = nullptr;

};

}  // namespace wendrel::app
