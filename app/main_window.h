// The main window "Form1": title and notice, language buttons, the page
// control with the worksheet pages built from the layout data, the status
// bar, the main menu, the hidden line-buffer memos and the two timers of the
// deferred start-up. Handlers keep the names under which the language files,
// the report and the tests know them.
#pragma once

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/components.h"
#include "app/dialogs.h"
#include "app/layout_data.h"
#include "input/number_input.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace wendrel::app {

class StatusBar;

// Key codes as the key handler sees them.
namespace vk {
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kF1 = 0x70;
}  // namespace vk

struct WindowOptions {
  // The regional number format, read once at start-up.
  NumberSeparators separators;
  // The program's folder with its trailing separator; empty: the folder of
  // the executable.
  QString app_dir;
  // Off in tests, which run the timer ticks themselves.
  bool start_timers = true;
};

// UTF-8 text of the engine and the files as a QString.
QString FromUtf8(std::string_view text);

// Message `index` of the message table (empty until a language file is read).
QString MesText(int index);

// The separators of the user's locale as the system reports them.
NumberSeparators SystemSeparators();

class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  TForm1(const layout::WindowLayout& layout, Dialogs& dialogs, WindowOptions options,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // --- Components ---
  const ComponentList& Components() const { return components_; }
  QObject* FindComponent(QStringView name) const { return components_.Find(name); }
  template <typename T>
  T* Find(QStringView name) const { return qobject_cast<T*>(FindComponent(name)); }
  // What the layout data asked for that could not be built.
  const std::vector<std::string>& LayoutErrors() const { return layout_errors_; }

  // --- Paths ---
  QString AppDir;
  QString DataFile;
  QString ProjectFile;
  QString FontFile;
  QString LanguageFile;
  std::array<QString, 3> AboutFiles;
  FileDialogState DlOpen;
  FileDialogState DlSave;

  // --- Shell: start-up, status bar, quit ---
  void FormCreate();
  void SetSb();
  void FormResize();
  void Timer1Timer();
  void FTimerTimer();
  void Lb0001MouseMove();
  // Asks, offers to save, and ends the program; false when the user said No
  // or the save failed (the program goes on with the worksheet intact).
  bool Quit();
  bool Terminating() const { return terminating_; }
  QTimer* Timer() const { return timer_; }
  QTimer* FTimer() const { return ftimer_; }
  StatusBar* Sb() const { return sb_; }
  QTabWidget* PControl() const { return pcontrol_; }

  // Start-up steps.
  void LoadData();
  // Writes the data, project and font files; false (after a message naming
  // the file and the reason) when one of them can't be written.
  bool SaveData();
  void SetLayout();
  void SetLang();
  void SetColors();
  void LoadFonts();
  void SetFonts();
  void SetProjectLabels();
  void SetAbout();
  void SetProjectDims();

  // --- Menu ---
  void Me00DLoadClick();
  void Mn00DSaveClick();
  void Mn00QuitClick();
  void Mn00DoHelpClick();
  void Mn00DoAboutClick();
  void Mn00TagsClick();
  void Mn00ValsClick();
  void MnLnLoadClick();
  void MnLgSaveClick();
  void MnLnGenerateClick();
  void SpEnglishClick(QObject* button);

  // --- Display ---
  void SetDims();
  bool TagMode = false;

  // --- Input ---
  // The key handler of every worksheet input: `key` may be set to 0 (the
  // key is consumed).
  void Ed0101KeyDown(QObject* control, int& key);
  void Ed0101Change();
  void Ch0201Change(QCheckBox* box);
  void Cb0501Change(QComboBox* box);
  void Cb0201Change(QComboBox* box);
  void Cb0202Change(QComboBox* box);
  void SetEdOnOff(const QString& name, std::uint8_t on);
  void Bu0701Click(QObject* button);
  void Ed0601MouseMove(QObject* box);
  void Mp06Af1Click(QObject* item);
  void Mp06Tx1Click(QObject* item);
  void Mp06Wd1Click(QObject* item);
  void Mp06DwAllClick();
  void Mn06Res1Click(QObject* item);

  QString HelpTopic;
  std::uint16_t SolarBoxTag = 0;
  double LastFrameFactor = 0;

  // Shows the help window for HelpTopic; does nothing until the help
  // window is there.
  std::function<void()> show_help_window;
  // Shows the About window; likewise.
  std::function<void()> show_about_window;

  const NumberSeparators& Separators() const { return separators_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // --- Data file and project page (main_window_data.cpp) ---
 public:
  // The project fields Ed1402..Ed1422 show ProjData rows 2..22.
  // (SetProjectDims and SetProjectLabels are start-up steps, above.)
  // Rows 1..22 := the lines of a project text file, then SetProjectDims. A
  // missing file gives empty rows 1..22 without a word; a file that is there
  // but can't be read gives them too, after a message, so the user knows
  // before a save replaces it.
  void LoadProjectData(const QString& path);
  // Writes rows 1..22 to a project text file; false after a message when
  // that fails.
  bool SaveProjectData(const QString& path);
  // Writes the font file; until the configuration page keeps fonts of its
  // own it leaves the shipped file as it is.
  bool SaveFonts();
  // The project edit `edit` was left: its row := its text (127 bytes at
  // most, never cut inside a character).
  void Ed1402Exit(QLineEdit* edit);
  // A mouse button on a project label: right greys the row out of the
  // report, left puts it back.
  void Lb1402MouseDown(QLabel* label, Qt::MouseButton button);
  void Bu1401Click();  // "New"
  void Bu1402Click();  // "Load"
  void Bu1403Click();  // "Save"
  QLineEdit* ProjectEdit(int row) const;
  QLabel* ProjectLabel(int row) const;

 private:
  // A project field still being typed in counts as left.
  void CommitProjectEdit();
  // "mes[4]" + path + ": " + why.
  void ReportSaveFailure(const QString& path, const std::string& reason);
  // Me1401 holds rows 1..22, the lines a project file gets or gave.
  void FillProjectBuffer();

  // The data file in use before Files > Load Data chose another; empty when
  // no such load is under way.
  QString previous_data_file_;
  // Owns the project page's connections and event filter. As a member it
  // goes before the window's widgets do, so no project handler runs on a
  // window being torn down.
  QObject project_links_;

 protected:

  // --- Lookup tables and the dimensions memo (main_window_lookups.cpp) ---
 public:
  // The target of the next table pick: a box, or a Table 4 row 1..7.
  int LookupTag = 0;
  // Opening a table: a U-value or tab-13 solar box (left: close the tab-3
  // tree; middle: offer to clear the box; right: its table), a storage or
  // circuit-loss box or its label, the secondary fraction box, a fuel price
  // box, a Table 4 row label.
  void Ed0302MouseDown(QObject* edit, Qt::MouseButton button);
  void Ed0405MouseDown(QObject* control, Qt::MouseButton button);
  void Ed0902MouseDown(QObject* edit, Qt::MouseButton button);
  void Ed1002MouseDown(QObject* edit, Qt::MouseButton button);
  void Lb0705DblClick(QObject* label);
  // A line of a tree picked; the tab-3 and tab-4 trees close on leaving.
  void Tv0301DblClick(QObject* tree);
  void Tv0301Exit(QObject* tree);
  // The three numbers of a Table 4 value part into the current heating row.
  void SetValues(const QString& value);
  // Held boxes (no typing): a right-click on the row's label asks for them.
  void HeldBoxLabelMouseDown(QObject* label, Qt::MouseButton button);

  // The dimensions memo of page 1.
  bool DimsModified = false;
  void Bu0101Click();
  void Bu0102Click();
  void Bu0103Click();
  void Bu0104Click();
  void Me0101Change();
  void Me0101DblClick();
  void SaveDimensions();
  // Boxes 1..12 from the memo, then SetDims; an empty memo changes
  // nothing. False, with the bad-line message and nothing changed, when a
  // line is bad.
  bool CalcDims();

 private:
  bool ShowTree(const QString& tree_name, const QString& file, bool keep_on_error);
  void WireDimensions();
  std::vector<std::string> DimsLines() const;
  void SetDimsLines(const std::vector<std::string>& lines);
  bool LoadDimsFile(const QString& file);
  bool WriteDims(const QString& file);
  QObject* lookup_events_ = nullptr;
  int lookup_return_page_ = -1;  // the page a table was opened from, when it shows on another

 protected:

  // --- Language (main_window_language.cpp) ---
 public:
  // Applies lines of a language file to this window's components and to the
  // message table, keeping the check and combo handlers quiet while combo
  // items are rebuilt; false when a line ended the applying (what was
  // applied before it stays).
  bool ApplyLanguageLines(const std::vector<std::string>& lines);
  // The interface lines of every window, in creation order, each window's
  // components in component order: what "Generate Lang" writes before the
  // message lines.
  std::vector<std::string> LanguageLines() const;
  // A further window (About, Help) whose components "Generate Lang" writes
  // after those of the windows added before it.
  void AddLanguageWindow(const QString& window_name, const ComponentList* components);

 private:
  struct LanguageWindow {
    QString name;
    const ComponentList* components;
  };
  std::vector<LanguageWindow> other_language_windows_;


 private:
  // Each part of the window connects its own controls.
  void WireDataAndProject();
  void WireLookups();
  void WireLanguage();

  void BuildShell();
  void BuildMenu();
  void BuildPopupMenus();
  void WireInputs();
  void CacheDisplayControls();
  void Cycle();
  void Terminate();
  QMenu* AddPopupMenu(const QString& name, const QString& caption);
  bool HandleKey(QObject* control, QKeyEvent* event);

  Dialogs& dialogs_;
  NumberSeparators separators_;
  ComponentList components_;
  std::vector<std::string> layout_errors_;

  QLabel* lb0001_ = nullptr;
  QLabel* lb0002_ = nullptr;
  QToolButton* sp_english_ = nullptr;
  QToolButton* sp_dutch_ = nullptr;
  QTabWidget* pcontrol_ = nullptr;
  StatusBar* sb_ = nullptr;
  QPlainTextEdit* me0001_ = nullptr;
  QPlainTextEdit* me1401_ = nullptr;
  QTimer* timer_ = nullptr;
  QTimer* ftimer_ = nullptr;
  bool terminating_ = false;

  // Controls the display refresh writes, in component order.
  struct BoxEdit {
    QLineEdit* edit;
    int tag;
    int decimals;
  };
  std::vector<BoxEdit> box_edits_;
  std::vector<QCheckBox*> check_boxes_;
  std::vector<QComboBox*> combo_boxes_;
  QTableWidget* heating_grid_ = nullptr;
  QLabel* system_label_ = nullptr;  // Lb0728
  QLabel* rating_label_ = nullptr;  // Lb1106
  bool refreshing_ = false;         // set while SetDims writes the controls

  QSet<QObject*> key_controls_;
  QSet<QObject*> solar_boxes_;
  QSet<QObject*> background_;
};

}  // namespace wendrel::app
