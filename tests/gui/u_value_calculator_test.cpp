// "Calculate U-value…" of page 3: the dialog builds a construction, OK writes
// its U into the row's box as one undo step, bad input gives no U, the
// constructions are saved beside the data file (Save As too) and read with
// it, and a row whose box differs from its construction says so.
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "app/aids/u_value_calculator.h"
#include "app/aids/u_value_dialog.h"
#include "app/shell/worksheet_files.h"
#include "construction/construction_file.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

using construction::Layer;
using construction::LayerKind;

Layer Plain(double mm, double lambda, const char* name) {
  Layer layer;
  layer.thickness_mm = mm;
  layer.lambda = lambda;
  layer.name = name;
  return layer;
}

// The worked timber-frame wall: layers of R 0.132, 0.180 and 0.069, then
// mineral wool R 3.5 (85 %) between timber R 1.167 (15 %), then R 0.060;
// R_upper 3.435, R_lower 3.304, U 0.2968.
std::vector<Layer> TimberFrameWall() {
  Layer bridged = Plain(140, 0.04, "Mineral wool");
  bridged.kind = LayerKind::kBridged;
  bridged.fraction = 0.85;
  bridged.bridge_name = "Timber studs";
  bridged.bridge_lambda = 0.12;
  bridged.bridge_fraction = 0.15;
  return {Plain(132, 1, "Outer leaf"), Plain(180, 1, "Cavity"), Plain(69, 1, "Sheathing"), bridged,
          Plain(60, 1, "Lining")};
}

class UValueCalculatorTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
    ASSERT_EQ(Doc().Modified(), 0);
  }
  QToolButton* Button(const char* name) {
    auto* button = Form().findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  // The calculator of the walls' row, answered by `script`.
  void EnterWall(std::function<bool(app::UValueDialog&)> script) {
    Dialogs().ExpectDialog([script](QDialog& dialog) {
      auto* calculator = dynamic_cast<app::UValueDialog*>(&dialog);
      EXPECT_NE(calculator, nullptr);
      return calculator != nullptr && script(*calculator);
    });
    Button("Bu0385")->click();
    Dialogs().VerifyAllShown();
  }
  static QString Working(QDialog& dialog) {
    return dialog.findChild<QPlainTextEdit*>(QStringLiteral("UvWorking"))->toPlainText();
  }
  static bool OkEnabled(QDialog& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("UvOk"))->isEnabled(); }
};

TEST_F(UValueCalculatorTest, AWallEnteredWritesItsUAsOneStepThatUndoTakesBack) {
  const double before = Ws().Vals[box::kWalls1Row.u];
  EnterWall([](app::UValueDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("UvName"))->setText(QStringLiteral("Timber frame wall"));
    EXPECT_FALSE(OkEnabled(dialog)) << "no layers, no U";
    for (const Layer& layer : TimberFrameWall()) dialog.AddLayer(layer);
    const QString working = Working(dialog);
    EXPECT_TRUE(working.contains(QStringLiteral("3.435"))) << working.toStdString();
    EXPECT_TRUE(working.contains(QStringLiteral("3.30"))) << working.toStdString();  // R_lower 3.3035
    EXPECT_TRUE(working.contains(QStringLiteral("0.2968"))) << working.toStdString();
    EXPECT_TRUE(OkEnabled(dialog));
    return true;
  });
  EXPECT_DOUBLE_EQ(Ws().Vals[box::kWalls1Row.u], 0.297);
  EXPECT_EQ(Doc().Modified(), 1);
  ASSERT_EQ(Doc().Constructions.size(), 1u);
  EXPECT_EQ(Doc().Constructions[0].name, "Timber frame wall");
  EXPECT_EQ(Button("Bu0385")->text(), QStringLiteral("…"));

  // Undo takes the U back; the construction stays and the row says the box differs.
  Action("Mn00Undo")->trigger();
  EXPECT_DOUBLE_EQ(Ws().Vals[box::kWalls1Row.u], before);
  EXPECT_EQ(Button("Bu0385")->text(), QStringLiteral("≠"));
  EXPECT_TRUE(Button("Bu0385")->toolTip().contains(QStringLiteral("0.297"))) << Button("Bu0385")->toolTip().toStdString();
  EXPECT_TRUE(Button("Bu0385")->property("uValueDiffers").toBool());
}

TEST_F(UValueCalculatorTest, BadInputShowsWhyAndWritesNoU) {
  const double before = Ws().Vals[box::kWalls1Row.u];
  struct Case {
    const char* name;
    Layer layer;
    const char* reason;
  };
  Layer fractions = TimberFrameWall()[3];
  fractions.fraction = 1.4;
  const Case cases[] = {
      {"no thickness", Plain(0, 1, "x"), "the thickness must be more than 0 mm"},
      {"lambda 0", Plain(100, 0, "x"), "must be more than 0 W/mK"},
      {"fractions", fractions, "add up to 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterWall([&c](app::UValueDialog& dialog) {
      dialog.AddLayer(c.layer);
      EXPECT_FALSE(OkEnabled(dialog));
      EXPECT_FALSE(dialog.U().has_value());
      EXPECT_TRUE(Working(dialog).contains(QString::fromUtf8(c.reason))) << Working(dialog).toStdString();
      return false;  // the assessor cancels
    });
    EXPECT_DOUBLE_EQ(Ws().Vals[box::kWalls1Row.u], before);
    EXPECT_TRUE(Doc().Constructions.empty());
  }
}

TEST_F(UValueCalculatorTest, AGroundFloorStartsFromTheWorksheetArea) {
  Dialogs().ExpectDialog([this](QDialog& dialog) {
    auto* area = dialog.findChild<QLineEdit*>(QStringLiteral("UvArea"));
    EXPECT_NE(area, nullptr);
    if (area == nullptr) return false;
    EXPECT_FALSE(area->text().isEmpty());
    EXPECT_NE(area->text(), QStringLiteral("0")) << "the worksheet's floor area";
    area->setText(QStringLiteral("50"));
    dialog.findChild<QLineEdit*>(QStringLiteral("UvPerimeter"))->setText(QStringLiteral("0"));
    EXPECT_FALSE(OkEnabled(dialog)) << "a perimeter of 0";
    dialog.findChild<QLineEdit*>(QStringLiteral("UvPerimeter"))->setText(QStringLiteral("30"));
    dialog.findChild<QLineEdit*>(QStringLiteral("UvWall"))->setText(QStringLiteral("0.3"));
    dialog.findChild<QLineEdit*>(QStringLiteral("UvInsulation"))->setText(QStringLiteral("0"));
    EXPECT_TRUE(Working(dialog).contains(QStringLiteral("0.7825"))) << Working(dialog).toStdString();
    return true;
  });
  Button("Bu0384")->click();
  Dialogs().VerifyAllShown();
  EXPECT_DOUBLE_EQ(Ws().Vals[box::kGroundFloorRow.u], 0.783);
}

TEST_F(UValueCalculatorTest, TheConstructionsGoWithTheDataFileThroughSaveSaveAsAndLoad) {
  EnterWall([](app::UValueDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("UvName"))->setText(QStringLiteral("Timber frame wall"));
    for (const Layer& layer : TimberFrameWall()) dialog.AddLayer(layer);
    return true;
  });
  ASSERT_TRUE(Form().Files().Save());
  const QString beside = DataDir() + QStringLiteral("sapdata.constructions.txt");
  ASSERT_TRUE(QFile::exists(beside));

  // Save As takes them to the new name; the old file stays.
  const QString other = DataDir() + QStringLiteral("other.dbl");
  Dialogs().ExpectSaveFile(other);
  ASSERT_TRUE(Form().Files().SaveAs());
  EXPECT_TRUE(QFile::exists(DataDir() + QStringLiteral("other.constructions.txt")));
  EXPECT_TRUE(QFile::exists(beside));

  // Read again with the data file, the U worked out afresh.
  Restart();
  Form().Data().OpenDataFile(other);
  StartUp();
  ASSERT_EQ(Doc().Constructions.size(), 1u);
  const construction::Construction& read = Doc().Constructions[0];
  EXPECT_EQ(read.name, "Timber frame wall");
  EXPECT_EQ(read.element, construction::Element::kWalls1);
  EXPECT_EQ(read.layered.layers.size(), 5u);
  const auto result = construction::WorkOut(read);
  ASSERT_TRUE(result.u.has_value());
  EXPECT_NEAR(*result.u, 0.2968, 5e-5);
  EXPECT_EQ(Button("Bu0385")->text(), QStringLiteral("…"));

  // A hand-typed U the construction does not give: the row says so.
  Type(BoxEdit(3, box::kWalls1Row.u), QStringLiteral("0.35"), Qt::Key_Return);
  EXPECT_EQ(Button("Bu0385")->text(), QStringLiteral("≠"));
}

}  // namespace
}  // namespace wendrel::testing_gui
