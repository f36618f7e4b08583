/*
 * Builds and drives the main window for the GUI tests. OpenWindow drops any previous window,
 * clears the messages and makes a new one from the layout (parsed once) and the shared scripted
 * dialogs, then waits until it is active. Controls are found by object name, and worksheet edits
 * by page and tag; a missing one adds a failure and gives nullptr. Type and ShowPage act as a user
 * would, showing a page before touching its controls.
 */
#include "tests/gui/window_fixture.h"

#include <QAction>
#include <QTabWidget>
#include <QTest>

#include "layout/window_layout_text.h"
#include "language/messages.h"

namespace wendrel::testing_gui {

namespace {
const layout::WindowLayout& Layout() {
  // Parsed once and shared by every window that any test opens.
  static const layout::ParseResult parsed = layout::ParseWindowLayout();
  return parsed.layout;
}

template <typename T>
T* Named(app::MainWindow& form, const char* name) {
  T* found = form.Find<T>(QString::fromLatin1(name));
  // ADD_FAILURE does not return, so the caller still gets nullptr and carries on.
  if (found == nullptr) ADD_FAILURE() << "the window has no " << name << " of the expected kind";
  return found;
}
}  // namespace

void WindowTest::OpenWindow(NumberSeparators separators, const QString& tables_parent) {
  form_.reset();
  ClearMessages();
  app::WindowOptions options;
  options.separators = separators;
  options.app_dir = AppDir();
  options.tables_parent = tables_parent;
  // No timers are started, so nothing runs by itself between a test's steps.
  options.start_timers = false;
  options.settings_file = settings_file_;
  options.user_data_dir = AppDir() + QStringLiteral("user/");
  form_ = std::make_unique<app::MainWindow>(Layout(), dialogs_, options);
  form_->show();
  form_->activateWindow();
  // A failed ASSERT here returns only from OpenWindow, not from the test that called it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void WindowTest::TearDown() {
  dialogs_.VerifyAllShown();
  form_.reset();
}

QLineEdit* WindowTest::Edit(const char* name) { return Named<QLineEdit>(*form_, name); }
QComboBox* WindowTest::Combo(const char* name) { return Named<QComboBox>(*form_, name); }
QCheckBox* WindowTest::Check(const char* name) { return Named<QCheckBox>(*form_, name); }
QLabel* WindowTest::Label(const char* name) { return Named<QLabel>(*form_, name); }
QAction* WindowTest::Action(const char* name) { return Named<QAction>(*form_, name); }

QLineEdit* WindowTest::BoxEdit(int page, int tag) {
  for (QObject* component : form_->Components().InOrder()) {
    auto* edit = qobject_cast<QLineEdit*>(component);
    if (edit && app::WorksheetPageOf(edit) == page && app::TagOf(edit) == tag) return edit;
  }
  ADD_FAILURE() << "no edit of box " << tag << " on page " << page;
  return nullptr;
}

void WindowTest::ShowPage(const QString& caption) {
  QTabWidget* pages = form_->Pages();
  for (int i = 0; i < pages->count(); ++i)
    if (pages->tabText(i) == caption) pages->setCurrentIndex(i);
  QCoreApplication::processEvents();  // lay the page out before pointing at it
}

void WindowTest::Type(QLineEdit* edit, const QString& text, Qt::Key key) {
  ASSERT_NE(edit, nullptr);
  ShowPage(app::PageOf(edit));
  edit->setFocus();
  edit->selectAll();
  // Delete clears the selected text first, so the new text replaces the old.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, key);
}

}  // namespace wendrel::testing_gui
