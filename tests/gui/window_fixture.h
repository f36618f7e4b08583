// The shared fixture of the window tests: a fresh window on the offscreen
// platform for every test, driven by scripted dialogs, in an application
// folder of its own, with a fresh document and the messages reset.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "app/shell/data_files.h"
#include "app/worksheet_view/dimensions_memo.h"
#include "app/worksheet_view/input_cycle.h"
#include "app/language/language_switch.h"
#include "app/worksheet_view/lookup_tables.h"
#include "app/shell/main_window.h"
#include "app/pages/project_page.h"
#include "app/worksheet_view/solar_menus.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/worksheet_display.h"
#include "layout/control_names.h"
#include "tests/gui/scripted_dialogs.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace wendrel::testing_gui {

inline constexpr NumberSeparators kEnglish{'.', ','};
inline constexpr NumberSeparators kDutch{',', '.'};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenWindow(kEnglish); }
  void TearDown() override;

  // Replaces the window by a new one with these regional separators; with
  // `tables_parent` it reads tables/ there, as an installed program does.
  void OpenWindow(NumberSeparators separators, const QString& tables_parent = QString());
  // The windows opened from now on keep their recent dwellings in this
  // settings file (by default none: nothing is remembered or reopened).
  void UseSettingsFile(const QString& path) { settings_file_ = path; }

  app::MainWindow& Form() { return *form_; }
  // The window's document: its worksheet and its Modified flag.
  app::WorksheetDocument& Doc() { return form_->Document(); }
  Worksheet& Ws() { return form_->Document().Ws(); }
  ScriptedDialogs& Dialogs() { return dialogs_; }
  // The application folder of this test, with a trailing "/".
  QString AppDir() const { return app_dir_.path() + QStringLiteral("/"); }

  // A control by name; fails the test when there is none of that kind.
  QLineEdit* Edit(const char* name);
  QComboBox* Combo(const char* name);
  QCheckBox* Check(const char* name);
  QLabel* Label(const char* name);
  QAction* Action(const char* name);
  // The worksheet edit that shows box `tag` on worksheet page `page`.
  QLineEdit* BoxEdit(int page, int tag);

  // Shows the page with that caption, gives `edit` the focus, replaces its
  // text by `text` as typed, then presses `key`.
  void Type(QLineEdit* edit, const QString& text, Qt::Key key);
  void ShowPage(const QString& caption);

 private:
  QTemporaryDir app_dir_;
  QString settings_file_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<app::MainWindow> form_;
};

}  // namespace wendrel::testing_gui
