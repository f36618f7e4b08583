// Reports > Part L 2006 compliance: the check of the worksheet in a window
// of its own that follows every change, in either language.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <cstdlib>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "app/aids/box_captions.h"
#include "app/aids/compliance_inputs_panel.h"
#include "app/aids/compliance_view.h"
#include "compliance/compliance_inputs.h"
#include "compliance/summer_overheating.h"
#include "compliance/summer_text.h"
#include "persistence/data_file.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

class ComplianceViewTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
  }
  app::ComplianceView& View() { return Form().Compliance(); }
  // WENDREL_SCREENSHOTS=DIR keeps a picture of `window` there, to look at.
  static void Picture(QWidget* window, const char* name) {
    const char* dir = std::getenv("WENDREL_SCREENSHOTS");
    if (dir == nullptr || *dir == '\0') return;
    window->grab().save(QString::fromUtf8(dir) + u'/' + QString::fromUtf8(name));
  }
  // The window follows a change once the event loop has turned.
  static void Settle() { QCoreApplication::processEvents(); }
  QString Shown() {
    Settle();
    return View().Window()->Text()->toPlainText();
  }
  QString Working() {
    Settle();
    return View().Window()->Working()->toPlainText();
  }
  app::ComplianceInputsPanel& Inputs() { return *View().Window()->Inputs(); }
  // Picks the item of the slot's list whose value is `value`, as a click does.
  void Pick(int opt_index, int value) {
    QComboBox* combo = Inputs().Choice(opt_index);
    ASSERT_NE(combo, nullptr) << opt_index;
    for (int i = 0; i < combo->count(); ++i) {
      combo->setCurrentIndex(i);
      emit combo->activated(i);
      Settle();
      if (Ws().Opts[opt_index] == value) return;
    }
    FAIL() << "no item of option " << opt_index << " gives " << value;
  }
  // Types `text` into the slot's edit and leaves it with Enter.
  void TypeInto(int opt_index, const QString& text) {
    QLineEdit* edit = Inputs().Number(opt_index);
    ASSERT_NE(edit, nullptr) << opt_index;
    edit->setText(text);
    emit edit->editingFinished();
    Settle();
  }
  static int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = file.readAll();
    int pages = 0;
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1))
      if (bytes.mid(at + 11, 1) != "s") ++pages;
    return pages;
  }
};

namespace so = compliance::summer_opt;

TEST_F(ComplianceViewTest, SummerInputsTypedInTheWindowGiveThePlainVerdictAndUndoTakesThemBack) {
  Action("Mn00Compliance")->trigger();
  ASSERT_NE(View().Window(), nullptr);
  const Worksheet before = Ws();
  // The shipped example is a file from before the inputs: nothing entered.
  EXPECT_TRUE(Working().contains(QStringLiteral("not assessed"))) << Working().toStdString();
  EXPECT_EQ(Inputs().Choice(so::kRegion)->currentText(), QStringLiteral("not entered"));
  EXPECT_EQ(Inputs().Choice(compliance::slot::kStage)->currentText(), QStringLiteral("not stated"));
  EXPECT_TRUE(Inputs().Number(so::kFirstOverhangRatio + 4)->text().isEmpty());

  compliance::SummerInputs in;
  in.region = 11;
  in.opening = compliance::WindowOpening::HalfTheTime;
  in.storeys = compliance::Storeys::TwoOrMore;
  in.cross = compliance::CrossVentilation::Yes;
  in.blinds = compliance::Blinds::DarkCurtain;
  in.blinds_closed = 0.5;
  in.overshading = compliance::SummerOvershading::MoreThanAverage;
  in.overhang_ratio[4] = 0.6;
  in.overhang_width[4] = compliance::OverhangWidth::Wide;
  in.mass = compliance::ThermalMass::Typed;
  in.typed_tmp = 180.5;
  Pick(so::kRegion, in.region);
  Pick(so::kWindowOpening, static_cast<int>(in.opening));
  Pick(so::kStoreys, static_cast<int>(in.storeys));
  Pick(so::kCrossVentilation, static_cast<int>(in.cross));
  Pick(so::kBlinds, static_cast<int>(in.blinds));
  TypeInto(so::kBlindsClosedPercent, QStringLiteral("50"));
  Pick(so::kOvershading, static_cast<int>(in.overshading));
  TypeInto(so::kFirstOverhangRatio + 4, QStringLiteral("0.6"));
  Pick(so::kFirstOverhangWidth + 4, static_cast<int>(in.overhang_width[4]));
  Pick(so::kThermalMass, static_cast<int>(in.mass));
  TypeInto(so::kTypedTmp, QStringLiteral("180.5"));
  EXPECT_EQ(compliance::ReadSummerInputs(Ws()), in);

  // The same verdict as the plain check on the worksheet with these inputs.
  Worksheet plain = before;
  compliance::WriteSummerInputs(plain, in);
  const compliance::SummerResult expected = compliance::AssessSummerOverheating(plain);
  ASSERT_TRUE(expected.assessed);
  const compliance::SummerResult shown = compliance::AssessSummerOverheating(Ws());
  EXPECT_EQ(shown.overall, expected.overall);
  for (std::size_t m = 0; m < 3; ++m) EXPECT_DOUBLE_EQ(shown.months[m].p7, expected.months[m].p7);
  const QString verdict = QString::fromStdString(compliance::LikelihoodText(expected.overall));
  EXPECT_TRUE(Shown().contains(verdict)) << Shown().toStdString();
  EXPECT_FALSE(Working().contains(QStringLiteral("not assessed"))) << Working().toStdString();
  for (const auto& line : compliance::SummerWorkingLines(expected, false, '.'))
    EXPECT_TRUE(Working().contains(QString::fromStdString(line))) << line;
  EXPECT_EQ(Inputs().Number(so::kTypedTmp)->text(), QStringLiteral("180.5"));
  View().Window()->Tabs()->setCurrentIndex(2);
  Picture(View().Window(), "compliance-inputs-en.png");
  View().Window()->Tabs()->setCurrentIndex(1);
  Picture(View().Window(), "compliance-working-en.png");
  View().Window()->Tabs()->setCurrentIndex(0);

  // A text that is no number, and one out of range: refused, nothing changes.
  Dialogs().ExpectMessage();
  TypeInto(so::kTypedTmp, QStringLiteral("12x"));
  Dialogs().ExpectMessage();
  TypeInto(so::kBlindsClosedPercent, QStringLiteral("120"));
  EXPECT_EQ(compliance::ReadSummerInputs(Ws()), in);
  EXPECT_EQ(Inputs().Number(so::kTypedTmp)->text(), QStringLiteral("180.5"));
  ASSERT_EQ(Dialogs().Shown().size(), 2u);
  EXPECT_TRUE(Dialogs().Shown()[0].text.contains(QStringLiteral("is not a number")));

  // Edit > Undo takes the last input back, and the window shows it.
  Action("Mn00Undo")->trigger();
  Settle();
  EXPECT_EQ(Ws().Opts[so::kTypedTmp], 0);
  EXPECT_TRUE(Inputs().Number(so::kTypedTmp)->text().isEmpty());
  EXPECT_FALSE(compliance::AssessSummerOverheating(Ws()).months[0].p7 == expected.months[0].p7);

  // The other inputs of the report and the dwelling type.
  Pick(compliance::slot::kStage, 2);
  Pick(compliance::slot::kCylinderThermostat, 1);
  Inputs().DwellingType()->setText(QStringLiteral("Semi type B"));
  emit Inputs().DwellingType()->editingFinished();
  Settle();
  EXPECT_EQ(compliance::DwellingType(Ws()), "Semi type B");
  EXPECT_EQ(compliance::StageOf(Ws()), compliance::Stage::AsBuilt);
  EXPECT_TRUE(Shown().contains(QStringLiteral("Dwelling as built"))) << Shown().toStdString();
  EXPECT_TRUE(Shown().contains(QStringLiteral("Semi type B")));
  Action("Mn00Undo")->trigger();
  Settle();
  EXPECT_TRUE(compliance::DwellingType(Ws()).empty());
  EXPECT_TRUE(Inputs().DwellingType()->text().isEmpty());
  Dialogs().VerifyAllShown();
}

TEST_F(ComplianceViewTest, WritesThePdfAndPrintsWithTheWorkingOnAPageOfItsOwn) {
  Action("Mn00Compliance")->trigger();
  const QString pdf = AppDir() + QStringLiteral("report.pdf");
  Dialogs().ExpectSaveFile(pdf);
  View().Window()->Pdf()->click();
  EXPECT_GT(PdfPages(pdf), 1);
  EXPECT_EQ(View().Window()->Print()->text(), QStringLiteral("Print…"));
  const QString printed = AppDir() + QStringLiteral("printed.pdf");
  Dialogs().ExpectPrint(printed);
  View().Window()->Print()->click();
  EXPECT_GT(PdfPages(printed), 1);
  EXPECT_EQ(PdfPages(printed), PdfPages(pdf));
  // The form feed that starts the working's page, and nothing more.
  const QStringList lines = View().PrintedText();
  EXPECT_EQ(lines.count(QStringLiteral("\f")), 1);
  EXPECT_EQ(lines.indexOf(QStringLiteral("\f")) + 1, lines.size() - View().WorkingText().size());
  // Cancelled: nothing written.
  Dialogs().ExpectPrint(QString());
  View().Window()->Print()->click();
  Dialogs().VerifyAllShown();
}

TEST_F(ComplianceViewTest, ShowsTerDerVerdictAndChecksAndFollowsChanges) {
  Action("Mn00Compliance")->trigger();
  ASSERT_NE(View().Window(), nullptr);
  EXPECT_TRUE(View().Window()->isVisible());
  for (const char* part : {"Mains gas", "22.86", "29.36", "excess emissions 6.50 kg/m² (28.4 %)", "Floors, average U"})
    EXPECT_TRUE(Shown().contains(QString::fromUtf8(part))) << part << "\n" << Shown().toStdString();
  EXPECT_FALSE(Shown().contains(QStringLiteral("Worksheet of the notional dwelling")));
  Picture(View().Window(), "compliance-en.png");
  View().Window()->ShowNotional()->setChecked(true);
  EXPECT_TRUE(Shown().contains(QStringLiteral("Worksheet of the notional dwelling")));

  // A better boiler, typed on page 7's table row as a change of the worksheet:
  // the view follows the recalculation.
  Doc().Change([](Worksheet& ws) { ws.Vals[300] = 200; }, app::ModifiedMark::kKeep);
  EXPECT_TRUE(Shown().contains(QStringLiteral("13.68 kg/m²"))) << Shown().toStdString();
  EXPECT_FALSE(Shown().contains(QStringLiteral("excess emissions"))) << Shown().toStdString();
}

TEST_F(ComplianceViewTest, SpeaksDutchWithTheDutchWindow) {
  OpenWindow(kDutch);
  StartUp();
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  Action("Mn00Compliance")->trigger();
  for (const char* part : {"Aardgas", "Brandstoffactor", "22,86", "voldoet niet", "Temperatuur in de zomer"})
    EXPECT_TRUE(Shown().contains(QString::fromUtf8(part))) << part << "\n" << Shown().toStdString();
  Picture(View().Window(), "compliance-nl.png");
  // The window's own texts, the lists' items and the summer working in Dutch.
  EXPECT_EQ(View().Window()->Tabs()->tabText(2), QStringLiteral("Invoer"));
  EXPECT_EQ(View().Window()->Print()->text(), QStringLiteral("Afdrukken…"));
  EXPECT_EQ(Inputs().Choice(so::kRegion)->currentText(), QStringLiteral("niet ingevuld"));
  EXPECT_GE(Inputs().Choice(so::kThermalMass)->findText(QStringLiteral("zware bouw")), 0);
  EXPECT_FALSE(Working().contains(QStringLiteral("not assessed"))) << Working().toStdString();
  View().Window()->Tabs()->setCurrentIndex(2);
  Picture(View().Window(), "compliance-inputs-nl.png");
  View().Window()->Tabs()->setCurrentIndex(0);
  // The notional worksheet names each box as the Dutch window does.
  View().Window()->ShowNotional()->setChecked(true);
  const QString caption = app::CaptionOfBox(Form().Components(), box::kGroundFloorArea);
  EXPECT_TRUE(Shown().contains(caption)) << caption.toStdString();
  EXPECT_FALSE(Shown().contains(QStringLiteral("Ground floor"))) << Shown().toStdString();
}

}  // namespace
}  // namespace wendrel::testing_gui
