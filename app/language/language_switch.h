// The interface language: SetLang reads the language file of the language
// in Opts[12] and applies it to the window's components and the message
// table; the two speed buttons switch; "Generate Lang" writes a language
// file from what the window shows. The Debug tools items that open and save
// a language file in the guide memo are LanguageFileEditor's.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "app/language/qt_translations.h"
#include "app/frame/window_context.h"

class QPlainTextEdit;
class QToolButton;

namespace wendrel::app {

class WorksheetDisplay;
class ProjectPage;
struct PartSlots;

class LanguageSwitch final : public QObject {
 public:
  LanguageSwitch(const WindowContext& context, WorksheetDisplay& display, ProjectPage& project, PartSlots& part_slots,
                 QPlainTextEdit& buffer_memo, QObject* parent);

  // The language file with its placeholder letter (data/comps.lng), set
  // by PrepareStartup.
  QString LanguageFile;

  // Also puts Qt's own dialog texts in the language, composes again the
  // label hints the file leaves to the window, and shows the button of the
  // language pressed.
  void SetLang();
  // A language button: its Tag is the language.
  void SwitchLanguage(QObject* button);
  void GenerateLanguageFile();

  // Applies lines of a language file to the window's components and to the
  // message table, the worksheet's combo boxes silent while their items are
  // rebuilt; false when a line ended the applying (what was applied before
  // it stays).
  bool ApplyLanguageLines(const std::vector<std::string>& lines);
  // The interface lines of every window, in creation order, each window's
  // components in component order: what "Generate Lang" writes before the
  // message lines.
  std::vector<std::string> LanguageLines() const;
  // A further window (About, Help) whose components "Generate Lang" writes
  // after those of the windows added before it.
  void AddLanguageWindow(const QString& window_name, const ComponentList* components);

 private:
  QString CurrentLanguageFile() const;
  // SpEnglish or SpDutch pressed, by Opts[12].
  void ShowActiveLanguage();

  struct LanguageWindow {
    QString name;
    const ComponentList* components;
  };
  const WindowContext& context_;
  WorksheetDisplay& display_;
  ProjectPage& project_;
  PartSlots& part_slots_;
  QPlainTextEdit& buffer_memo_;  // Me0001
  std::vector<LanguageWindow> windows_;
  QToolButton* english_button_ = nullptr;  // SpEnglish
  QToolButton* dutch_button_ = nullptr;    // SpDutch
  QtTranslations qt_translations_;
};

// Debug tools > "Load Lang File" and "Save Lang File": a language file is
// opened into the guide memo Me1701 for editing, and saved from it. The
// memo keeps a modified flag of its own: opening or saving a language file
// never touches the worksheet's Modified.
class LanguageFileEditor final : public QObject {
 public:
  LanguageFileEditor(const WindowContext& context, PartSlots& part_slots, QObject* parent);

  void LoadForEditing();
  // Asks to save only when the memo was edited.
  void SaveEdited();

  // The guide memo was edited since a language file was loaded into it.
  bool MemoModified = false;

 private:
  const WindowContext& context_;
  PartSlots& part_slots_;
  bool loading_ = false;
};

}  // namespace wendrel::app
