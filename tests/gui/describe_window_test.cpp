// wendrel-calc --describe speaks of the window the user sees: every box a
// worksheet edit shows and every option a list or check box sets is
// described, each box under the caption of its row in the window, in both
// languages.
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <map>
#include <set>

#include "language/lang_file.h"
#include "layout/window_layout_text.h"
#include "report/layout_report_view.h"
#include "report/window_description.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

class DescribeWindowTest : public WindowTest {};

TEST_F(DescribeWindowTest, NamesEveryBoxAndOptionOfTheWindowUnderItsRowCaption) {
  for (const char* file : {"compn.lng", "compe.lng"}) {
    SCOPED_TRACE(file);
    std::vector<std::string> lines;
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/data/") + QString::fromLatin1(file);
    ASSERT_TRUE(ReadLanguageFile(path.toStdString(), lines).ok);
    ASSERT_TRUE(Form().Language().ApplyLanguageLines(lines));
    report::ReportControls controls(layout::BuiltInWindowLayout());
    ASSERT_TRUE(controls.ApplyLanguageLines(lines).ok);
    const report::WindowDescription description = report::DescribeWindow(layout::BuiltInWindowLayout(), controls);
    std::map<int, const report::BoxDescription*> boxes;
    for (const report::BoxDescription& box : description.boxes) boxes[box.box] = &box;
    std::set<int> options;
    for (const report::OptionDescription& option : description.options) options.insert(option.option);

    int checked_captions = 0;
    for (QObject* component : Form().Components().InOrder()) {
      const app::ComponentKind kind = app::KindOf(component);
      const int tag = app::TagOf(component);
      if (kind == app::ComponentKind::kEdit && app::WorksheetPageOf(component) != 0 && IsBox(tag)) {
        ASSERT_TRUE(boxes.count(tag)) << "box " << tag;
        const report::BoxDescription& box = *boxes[tag];
        if (box.control != component->objectName().toStdString()) continue;  // a second edit of the box
        // The row's label, as the window shows it, begins the caption.
        auto* edit = qobject_cast<QWidget*>(component);
        auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
        ASSERT_NE(grid, nullptr);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
        QLayoutItem* first = grid->itemAtPosition(row, 0);
        auto* label = first != nullptr ? qobject_cast<QLabel*>(first->widget()) : nullptr;
        if (label == nullptr || label == edit || label->text().isEmpty()) continue;
        EXPECT_EQ(QString::fromStdString(box.caption).left(label->text().size()), label->text()) << "box " << tag;
        ++checked_captions;
      }
      if ((kind == app::ComponentKind::kComboBox || kind == app::ComponentKind::kCheckBox) && IsOptIndex(tag) &&
          tag > 0) {
        EXPECT_TRUE(options.count(tag)) << "option " << tag;
      }
    }
    EXPECT_GT(checked_captions, 100);
  }
}

}  // namespace
}  // namespace wendrel::testing_gui
