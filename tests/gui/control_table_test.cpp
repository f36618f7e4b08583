// The control table generated from the layout file agrees with the window
// the page builder makes from the same file: each named control is found by
// its constant (a QStringView without converting the name) with the kind,
// tag and page the table gives, so code may read them from the table
// instead of a Qt property.
#include <QTest>

#include "layout/control_names.h"
#include "tests/gui/window_fixture.h"

namespace wendrel::testing_gui {
namespace {

using ControlTableTest = WindowTest;

TEST_F(ControlTableTest, EveryControlOfTheTableIsOnTheWindowWithItsKindTagAndPage) {
  for (const layout::ControlEntry& entry : layout::kControls) {
    SCOPED_TRACE(std::string(entry.name.View()));
    const QObject* component = Form().FindComponent(entry.name);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->objectName(), QStringView(entry.name));
    EXPECT_EQ(app::KindOf(component), entry.kind);
    EXPECT_EQ(app::TagOf(component), entry.tag);
    EXPECT_EQ(app::WorksheetPageOf(component), entry.worksheet_page);
    EXPECT_EQ(app::PageOf(component).toStdString(), entry.page);
    const QString switched = app::SwitchesOf(component);
    EXPECT_EQ(switched.toStdString(), entry.switches != nullptr ? std::string(entry.switches->View()) : "");
  }
  EXPECT_EQ(Form().FindComponent(ctl::kEd0213), Form().FindComponent(u"ed0213"));
}

}  // namespace
}  // namespace wendrel::testing_gui
