// Where the pages and windows plug into the main window. Each is a small
// interface whose default does nothing (a test may put such an empty part in
// a slot); the class of the real page or window implements it, and the
// shell's factory (app/shell/part_factory.h) creates it. The parts call
// through these slots, never the page or window itself.
#pragma once

#include <QString>
#include <memory>

namespace wendrel::app {

class ComponentList;

// The "Configuration" page: colours, fonts and the settings tree.
class ConfigurationPart {
 public:
  virtual ~ConfigurationPart() = default;
  // Start-up steps, in this order, after the language (and SetLayout also
  // once when the window is created).
  virtual void SetLayout() {}
  // Part of SetLayout and of every language switch: the settings tree, from
  // the Dutch file under Dutch when there is one.
  virtual void LoadSettingsTree() {}
  virtual void SetColors() {}
  virtual void LoadFonts() {}
  virtual void SetFonts() {}
  // Part of every SaveData: writes the font file; false after a message
  // naming the file when that fails. Today the shipped file stays as it is.
  virtual bool SaveFonts() { return true; }
};

// The About window "FAbout".
class AboutPart {
 public:
  virtual ~AboutPart() = default;
  // Start-up step and after every language switch: the About texts.
  virtual void SetAbout() {}
  // Help > About Wendrel.
  virtual void ShowAboutWindow() {}
  // The window's components, for the language file; none without a window.
  virtual const ComponentList* LanguageComponents() const { return nullptr; }
};

// The help window "FHelp" and the worksheet guide page.
class HelpPart {
 public:
  virtual ~HelpPart() = default;
  // F1 in a worksheet control, and Help > Help: the help page `topic` (the
  // help keyword of the control last keyed in; may be empty).
  virtual void ShowHelp(const QString& topic) { (void)topic; }
  // The guide steps of SetLang: the guide's start page and contents in the
  // interface language, before the language file is applied.
  virtual void LoadGuideForLanguage() {}
  // After Save Lang File: the guide memo gets back the guide page last shown.
  virtual void ShowLastGuidePage() {}
  // The window's components, for the language file; none without a window.
  virtual const ComponentList* LanguageComponents() const { return nullptr; }
};

// The "Reports" page: it connects "Preview" (Bu1501) and "Save" (Bu1502)
// itself when it is created; the window only keeps it alive.
class ReportsPart {
 public:
  virtual ~ReportsPart() = default;
  // "Preview": the report into the memo (also for the page pictures).
  virtual void Preview() {}
};

// Debug tools > Set Tags and Set values.
class DebugToolsPart {
 public:
  virtual ~DebugToolsPart() = default;
  virtual void SetTags() {}
  virtual void SetValues() {}
};

// The part_slots the window owns. Parts hold the part_slots, not the parts in them,
// so a slot's part may be replaced at any time (the tests do).
struct PartSlots {
  std::unique_ptr<ConfigurationPart> configuration;
  std::unique_ptr<AboutPart> about;
  std::unique_ptr<HelpPart> help;
  std::unique_ptr<ReportsPart> reports;
  std::unique_ptr<DebugToolsPart> debug_tools;
};

}  // namespace wendrel::app
