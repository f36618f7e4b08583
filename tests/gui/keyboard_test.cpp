// The keyboard as the user presses it (QTest key clicks): the menu's
// shortcuts work on every tab of the window - the worksheet pages, the
// project page, the reports with their memo, the configuration and the guide
// - wherever the focus is on that tab; F1 opens the help page of a computed
// (grey) box as it does for an input box.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <map>

#include "app/pages/help_window.h"
#include "app/worksheet_view/input_cycle.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

// Counts the shortcut events an action receives and keeps them from it, so
// that no dialog opens and nothing changes while the keys are tried.
class ShortcutCounter final : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Shortcut) {
      ++count;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// A text memo that takes the undo keys for its own typing, as designed.
bool KeepsItsOwnUndo(const QWidget* widget) {
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
  return false;
}

bool IsUndoKey(const QKeySequence& key) {
  const QKeyCombination c = key[0];
  return c == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) || c == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
         c == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

class ShortcutsTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
    // Two steps, one undone: Undo and Redo both enabled.
    Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("50"), Qt::Key_Return);
    Type(BoxEdit(1, box::kGroundFloorHeight), QStringLiteral("2.6"), Qt::Key_Return);
    Action("Mn00Undo")->trigger();
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }

  // Every menu action with a shortcut, each watched by a counter.
  std::map<QAction*, ShortcutCounter*> WatchedActions() {
    std::map<QAction*, ShortcutCounter*> watched;
    for (QObject* component : Form().Components().InOrder()) {
      auto* action = qobject_cast<QAction*>(component);
      if (action == nullptr || action->shortcuts().isEmpty()) continue;
      auto* counter = new ShortcutCounter;
      counter->setParent(action);
      action->installEventFilter(counter);
      watched.emplace(action, counter);
    }
    return watched;
  }

  // Where the user's focus is on a tab: its first control that takes
  // typing or a click (an edit, a memo, a tree), else the tab bar.
  QWidget* FocusOnTab(QWidget& page) {
    for (QWidget* child : page.findChildren<QWidget*>()) {
      const bool takes_focus = qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
                               qobject_cast<QTextEdit*>(child) || qobject_cast<QTreeView*>(child);
      if (takes_focus && child->isVisible() && child->isEnabled() && child->focusPolicy() != Qt::NoFocus)
        return child;
    }
    return Form().Pages()->tabBar();
  }
};

TEST_F(ShortcutsTest, EveryMenuShortcutReachesItsActionOnEveryTab) {
  const std::map<QAction*, ShortcutCounter*> actions = WatchedActions();
  // New, Save As, Undo and Redo at least.
  for (const char* name : {"Mn00New", "Mn00SaveAs", "Mn00Undo", "Mn00Redo"}) {
    EXPECT_TRUE(actions.contains(Action(name))) << name << " has a shortcut";
  }
  ASSERT_TRUE(Action("Mn00Undo")->isEnabled() && Action("Mn00Redo")->isEnabled());

  QTabWidget& pages = *Form().Pages();
  for (int tab = 0; tab < pages.count(); ++tab) {
    pages.setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QWidget* focus = FocusOnTab(*pages.widget(tab));
    focus->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    for (const auto& [action, counter] : actions) {
      for (const QKeySequence& key : action->shortcuts()) {
        if (IsUndoKey(key) && KeepsItsOwnUndo(focus)) continue;
        SCOPED_TRACE(pages.tabText(tab).toStdString() + ", " + focus->objectName().toStdString() + " " +
                     focus->metaObject()->className() + ": " + key.toString().toStdString());
        const int before = counter->count;
        QTest::keySequence(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : focus, key);
        EXPECT_EQ(counter->count, before + 1) << action->objectName().toStdString();
      }
    }
  }
}

// --- F1 on a computed box -----------------------------------------------------

struct ComputedBoxCase {
  const char* name;
  int page;
  int box;
  bool dutch;
  const char* file;  // the help page that opens, under docs/
};
void PrintTo(const ComputedBoxCase& c, std::ostream* out) { *out << c.name; }

class ComputedBoxHelpTest : public DataWindowTest, public ::testing::WithParamInterface<ComputedBoxCase> {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
  }
  void TearDown() override {
    Help().hide();
    DataWindowTest::TearDown();
  }
  app::HelpWindow& Help() { return dynamic_cast<app::HelpWindow&>(*Form().Slots().help); }
};

TEST_P(ComputedBoxHelpTest, AClickThenF1OpensItsWorksheetPagesHelp) {
  const ComputedBoxCase& c = GetParam();
  if (c.dutch) Form().Find<QAbstractButton>(u"SpDutch")->click();
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  // The user was typing in an input box of the page.
  QLineEdit* input = c.page == 1 ? BoxEdit(1, box::kGroundFloorArea) : nullptr;
  QLineEdit* computed = BoxEdit(c.page, c.box);
  ShowPage(QString::number(c.page));
  if (input != nullptr) input->setFocus();
  ASSERT_FALSE(computed->isEnabled()) << "a computed box is grey";
  const Worksheet before = Ws();

  QTest::mouseClick(computed, Qt::LeftButton);
  EXPECT_EQ(Form().Input().PointedBox(), computed);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_NE(focus, input) << "the input box no longer has the keys";
  QTest::keyClick(focus, Qt::Key_Return);  // a computed box takes no typing
  EXPECT_EQ(Ws(), before);
  QTest::keyClick(focus, Qt::Key_F1);
  EXPECT_TRUE(Help().isVisible());
  EXPECT_EQ(Help().HelpFile, AppDir() + QStringLiteral("docs/") + QString::fromUtf8(c.file));

  // Back in an input box, F1 is that box's again.
  if (input != nullptr) {
    Help().hide();
    input->setFocus();
    EXPECT_EQ(Form().Input().PointedBox(), nullptr);
    QTest::keyClick(input, Qt::Key_F1);
    EXPECT_EQ(Help().HelpFile, AppDir() + QStringLiteral("docs/") + QString::fromUtf8(c.dutch ? "N_012_Area.rtf" : "E_012_Area.rtf"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputedBoxHelpTest,
    ::testing::Values(ComputedBoxCase{"GroundFloorVolume", 1, 3, false, "E_010_Dwellings.rtf"},
                      ComputedBoxCase{"GroundFloorVolumeInDutch", 1, 3, true, "N_010_Dwellings.rtf"},
                      ComputedBoxCase{"SapRating", 11, box::kSapRating, false, "E_130_Energy cost rating.rtf"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace wendrel::testing_gui
