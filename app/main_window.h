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
  // Asks, offers to save, and ends the program; false when the user said No.
  bool Quit();
  bool Terminating() const { return terminating_; }
  QTimer* Timer() const { return timer_; }
  QTimer* FTimer() const { return ftimer_; }
  StatusBar* Sb() const { return sb_; }
  QTabWidget* PControl() const { return pcontrol_; }

  // Start-up steps.
  void LoadData();
  void SaveData();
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

  // --- Lookup tables and the dimensions memo (main_window_lookups.cpp) ---

  // --- Language (main_window_language.cpp) ---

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
