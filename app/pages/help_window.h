// The Help window "FHelp": the help text of the input control in which the
// user pressed F1 (or last typed, for Help > Help), an RTF file under docs/
// named by the control's help keyword with the language letter "E" or "N"
// in front. The page is read-only: keys only move and select. "Edit page"
// (MnHpEdit, a checked menu item) is the deliberate mode in which it can be
// typed into, shown by the item's check, " - editing" after the title and a
// white page; only then is "Save the changes?" asked, on the way out, on
// leaving the mode or before another page. Its fonts can be changed for
// reading at any time. Created with the main window, shown modelessly,
// hidden (never destroyed) by "BackToMain", which also ends the mode. It also
// carries the worksheet guide page, which shares its rich-text machinery.
#pragma once

#include <QMainWindow>
#include <QString>

#include "app/widgets/components.h"
#include "app/pages/guide_page.h"
#include "app/frame/part_slots.h"
#include "app/frame/window_context.h"

class QTextEdit;

namespace wendrel::app {

class HelpWindow final : public QMainWindow, public HelpPart {
  Q_OBJECT

 public:
  explicit HelpWindow(const WindowContext& context);

  // F1 in a control with a help keyword, and Help > Help: shows the window
  // with `topic` (an empty topic keeps the text the window has).
  void ShowHelp(const QString& topic) override;
  void LoadGuideForLanguage() override;
  void ShowLastGuidePage() override;

  // Every time the window becomes the active window: placed beside the main
  // window, the help file of the topic loaded, the height fitted to it.
  void PlaceOnActivate();
  // "Fonts": the font dialog for the selected text.
  void ChooseFont();
  // "BackToMain": offers to save a typed-in text, then hides the window.
  void BackToMain();
  // "Edit page": the page can be typed into (true) or is read-only again
  // (false, after offering to save what was typed; a failed save keeps the
  // mode). False when the mode is still on.
  bool SetEditing(bool editing);
  bool Editing() const { return editing_; }

  // The help keyword the window was last shown with.
  QString HelpTopic;
  // Full path of the help file last shown; where the text is saved.
  QString HelpFile;
  // A key was pressed in the help text since it was loaded.
  bool HelpModified = false;

  QTextEdit* Rm1901() const { return memo_; }
  GuidePage& Guide() { return *guide_; }
  // The window's own components, for the language file.
  const ComponentList* LanguageComponents() const override { return &components_; }

 protected:
  bool event(QEvent* event) override;
  // The window has no close box, but the system may still ask it to close
  // (Alt+F4): that is "BackToMain", so a typed text is never dropped unasked.
  void closeEvent(QCloseEvent* event) override;

 private:
  bool LoadTopic();
  void FitHeight();
  // The mode as shown: read-only or not, the check, the title, the page's
  // colour.
  void ShowMode(bool editing);

  const WindowContext& context_;
  ComponentList components_;
  QTextEdit* memo_ = nullptr;  // Rm1901
  GuidePage* guide_ = nullptr;
  // The help file whose text the memo holds; empty when the memo holds
  // nothing worth keeping (never loaded, or its changes were declined).
  QString loaded_file_;
  QAction* edit_action_ = nullptr;  // MnHpEdit
  bool editing_ = false;
  // The page's own title, without the editing mark.
  QString page_title_;
};

}  // namespace wendrel::app
