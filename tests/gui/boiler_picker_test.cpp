// The boiler look-up through the window: the search and the filters narrow
// the list, a picked boiler fills row 4a (and line 83) in one undo step with
// its type and index kept beside, Use a data file… is remembered and a file
// that can't be used keeps the previous choice, and a boiler the file in use
// no longer holds is named as not found.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/worksheet_view/boiler_picker.h"
#include "boilers/boiler_file_choice.h"
#include "input/heating_product.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

struct Boiler {
  const char* index;
  const char* brand;
  const char* model;
  const char* qualifier;
  const char* gc;
  const char* fuel;       // 1 gas, 2 LPG, 4 oil
  const char* type;       // 1 regular, 2 combi, 3 CPSU
  const char* condensing; // 1 no, 2 yes
  const char* band;
  const char* efficiency;
};

// A boiler data file of `boilers` in the published layout (Table 103, format 206).
QByteArray BoilerFile(std::initializer_list<Boiler> boilers) {
  QByteArray text = "$001,1,2026,12,17\r\n$103,206,1,2026,12,17\r\n";
  for (const Boiler& b : boilers) {
    QList<QByteArray> fields(40);
    fields[0] = b.index;
    fields[1] = "900001";
    fields[2] = "Maker Ltd";
    fields[3] = b.brand;
    fields[4] = b.model;
    fields[5] = b.qualifier;
    fields[6] = b.gc;
    fields[7] = "2005";
    fields[8] = "current";
    fields[9] = b.fuel;
    fields[10] = "2";
    fields[11] = "1";
    fields[12] = b.type;
    fields[13] = b.condensing;
    fields[14] = "2";
    fields[15] = "2";
    fields[16] = "24";
    fields[17] = "24";
    fields[18] = b.band;
    fields[20] = b.efficiency;
    text += fields.join(',') + "\r\n";
  }
  return text + "$999\r\n";
}

const QByteArray kMadeUp = BoilerFile({
    {"900001", "Exemplar", "Aurora Combi", "28", "GC No 47-900-01", "1", "2", "2", "A", "90.1"},
    {"900002", "Exemplar", "Aurora System", "18", "GC No 41-900-02", "1", "1", "2", "A", "90.4"},
    {"900003", "Fictitia", "Stowaway", "30 CPSU", "", "1", "3", "1", "D", "80.3"},
    {"900004", "Dummy", "Oilmaster", "70", "", "4", "1", "1", "E", "78.0"},
});
const QByteArray kRealFile = BoilerFile({
    {"016931", "Realbrand", "Heatwell", "30", "GC No 47-111-22", "1", "2", "2", "A", "91.2"},
});

class BoilerPickerTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
    PutFile(AppDir() + QString::fromLatin1(boilers::kMadeUpBoilerFile), kMadeUp);
  }
  app::BoilerLookup& Lookup() { return Form().Boilers(); }
  app::BoilerPickerWindow& Picker() { return *Lookup().Window(); }
  void OpenByButton() {
    ShowPage(QStringLiteral("7"));
    Form().Find<QAbstractButton>(ctl::kBu0703)->click();
    ASSERT_NE(Lookup().Window(), nullptr);
    ASSERT_TRUE(Picker().isVisible());
  }
  QStringList Column(int column) {
    QStringList cells;
    for (int row = 0; row < Picker().List()->rowCount(); ++row) cells << Picker().List()->item(row, column)->text();
    return cells;
  }
  void Undo() { Action("Mn00Undo")->trigger(); }
};

TEST_F(BoilerPickerTest, SearchAsTypedAndTheFiltersNarrowTheList) {
  OpenByButton();
  EXPECT_EQ(Column(0).size(), 4) << "every boiler before a search";
  EXPECT_TRUE(Picker().FileLine()->text().contains(app::MesText(Msg::kBoilersMadeUp)))
      << "the made-up boilers are named as such";
  struct Case {
    const char* typed;
    int fuel;  // filter entries, 0 any
    int type;
    QStringList models;
  };
  const Case cases[] = {
      {"exemplar", 0, 0, {"Aurora Combi", "Aurora System"}},
      {"EXEMPLAR aurora combi", 0, 0, {"Aurora Combi"}},
      {"41 900 02", 0, 0, {"Aurora System"}},
      {"47-900-01", 0, 0, {"Aurora Combi"}},
      {"", 3, 0, {"Oilmaster"}},
      {"", 0, 3, {"Stowaway"}},
      {"exemplar", 0, 1, {"Aurora System"}},
      {"nothing like it", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Picker().Fuel()->setCurrentIndex(c.fuel);
    Picker().Type()->setCurrentIndex(c.type);
    Picker().Search()->clear();
    QTest::keyClicks(Picker().Search(), QString::fromLatin1(c.typed));
    EXPECT_EQ(Column(1), c.models);
  }
}

TEST_F(BoilerPickerTest, APickedBoilerFillsRow4aAndLine83InOneUndoStep) {
  struct Case {
    const char16_t* button;
    int system;
  };
  for (const Case c : {Case{u"Bu0701", 0}, Case{u"Bu0702", 1}}) {
    SCOPED_TRACE(c.system);
    Form().Find<QAbstractButton>(c.button)->click();
    const Worksheet before = Ws();
    OpenByButton();
    Picker().Search()->setText(QStringLiteral("aurora combi"));
    ASSERT_EQ(Picker().List()->rowCount(), 1);
    Picker().List()->selectRow(0);
    Picker().Fill()->click();

    const int first = heating::FirstBoxOf(c.system, heating::kEfficiencyRow);
    EXPECT_EQ(Ws().Vals[first], 90.1);
    EXPECT_EQ(Ws().Vals[first + 1], 1);
    EXPECT_EQ(Ws().Vals[first + 2], 1);
    EXPECT_EQ(Ws().ProjData[heating::DescriptionRowOf(c.system, heating::kEfficiencyRow)].Text(),
              "Exemplar Aurora Combi 28 (SEDBUK 90.1 %, database index 900001)");
    EXPECT_EQ(EfficiencySourceOf(Ws(), c.system), EfficiencySource::kBoilerDatabase);
    EXPECT_EQ(Ws().Opts[102 + c.system], 3);
    EXPECT_EQ(Ws().Opts[110 + c.system], 12) << "a condensing combi";
    EXPECT_EQ(Ws().Opts[112 + c.system], 900001);
    if (c.system == 0) {
      EXPECT_EQ(Ws().Vals[197], 90.1) << "line 83";
    }
    EXPECT_FALSE(Picker().isVisible()) << "a pick closes the window";

    Undo();
    EXPECT_EQ(Ws().Vals[first], before.Vals[first]);
    EXPECT_EQ(Ws().Opts[102 + c.system], before.Opts[102 + c.system]);
    EXPECT_EQ(Ws().Opts[110 + c.system], before.Opts[110 + c.system]);
    EXPECT_EQ(Ws().Opts[112 + c.system], before.Opts[112 + c.system]);
  }
}

TEST_F(BoilerPickerTest, RightClickOnRow4aOpensThePicker) {
  auto* label = Form().Find<QWidget>(ctl::kLb0705);
  ShowPage(QStringLiteral("7"));
  QTest::mouseClick(label, Qt::RightButton);
  ASSERT_NE(Lookup().Window(), nullptr);
  EXPECT_TRUE(Picker().isVisible());
}

TEST_F(BoilerPickerTest, AChosenFileIsRememberedAndAnUnusableOneKeepsThePreviousChoice) {
  OpenByButton();
  const QString real = AppDir() + QStringLiteral("real.dat");
  PutFile(real, kRealFile);
  Dialogs().ExpectOpenFile(real);
  Picker().UseFile()->click();
  EXPECT_EQ(Column(1), QStringList{QStringLiteral("Heatwell")});
  EXPECT_FALSE(Picker().FileLine()->text().contains(app::MesText(Msg::kBoilersMadeUp)));
  EXPECT_EQ(QDir(boilers::RememberedBoilerFile(AppDir().toStdString()).c_str()).absolutePath(),
            QDir(real).absolutePath());

  const QString broken = AppDir() + QStringLiteral("broken.dat");
  PutFile(broken, "not a boiler file\r\n");
  Dialogs().ExpectOpenFile(broken);
  Dialogs().ExpectMessage();
  Picker().UseFile()->click();
  ASSERT_FALSE(Dialogs().Shown().empty());
  EXPECT_TRUE(Dialogs().Shown().back().text.contains(app::MesText(Msg::kBoilerFileRefused)));
  EXPECT_EQ(Column(1), QStringList{QStringLiteral("Heatwell")}) << "the previous choice stays";
  EXPECT_EQ(QDir(boilers::RememberedBoilerFile(AppDir().toStdString()).c_str()).absolutePath(),
            QDir(real).absolutePath());
}

TEST_F(BoilerPickerTest, ABoilerMissingFromTheFileInUseKeepsItsRowAndIsNamed) {
  OpenByButton();
  Picker().Search()->setText(QStringLiteral("stowaway"));
  ASSERT_TRUE(Lookup().PickRow(0));
  const double efficiency = Ws().Vals[heating::FirstBoxOf(0, heating::kEfficiencyRow)];
  const std::string description = Ws().ProjData[heating::DescriptionRowOf(0, heating::kEfficiencyRow)].Text();
  EXPECT_TRUE(Lookup().NotFoundText(0).isEmpty());

  const QString real = AppDir() + QStringLiteral("real.dat");
  PutFile(real, kRealFile);
  Dialogs().ExpectOpenFile(real);
  Picker().UseFile()->click();
  EXPECT_EQ(Ws().Vals[heating::FirstBoxOf(0, heating::kEfficiencyRow)], efficiency);
  EXPECT_EQ(Ws().ProjData[heating::DescriptionRowOf(0, heating::kEfficiencyRow)].Text(), description);
  const QString expected = app::MesText(Msg::kBoilerNotFound).arg(QStringLiteral("900003"));
  EXPECT_EQ(Lookup().NotFoundText(0), expected);
  EXPECT_TRUE(Picker().Note()->text().contains(expected));
  EXPECT_EQ(Form().Find<QWidget>(ctl::kLb0704)->toolTip(), expected);
}

}  // namespace
}  // namespace wendrel::testing_gui
