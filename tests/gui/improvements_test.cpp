// Files > Improvements… and the energy label of page 11: the window lists
// what wendrel-calc --improve lists, in either language; its button loads
// the improved worksheet as a new, unsaved one that Undo takes back; the
// label follows the worksheet and shows nothing new in tag mode; the report
// is a PDF.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <sstream>

#include "app/aids/assessor_aids.h"
#include "app/aids/improvements.h"
#include "app/aids/rating_badge.h"
#include "cli/run_calc.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/rating_band.h"

namespace wendrel::testing_gui {
namespace {

class ImprovementsTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    Ship({"measures.txt", "measuresn.txt"});
    StartShippedExample();
  }
  app::Improvements& Part() { return Form().Aids().Improvement(); }
  void Open() { Action("Mn00Improve")->trigger(); }
  QTableWidget& Table() { return *Part().Window()->Table(); }

  // wendrel-calc --improve --csv on the window's data file, from the same
  // application folder: the rows split at their commas.
  std::vector<std::vector<std::string>> CommandLineRows(const char* language) {
    std::ostringstream out, err;
    const int status = cli::RunCalc({"--improve", "--csv", "--lang", language, DataPath().toStdString()}, out, err,
                                    {AppDir().toStdString(), [] { return std::tm{}; }});
    EXPECT_EQ(status, 0) << err.str();
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      std::vector<std::string> cells;
      // A measure's name with a comma stands in double quotes.
      std::string cell;
      bool quoted = false;
      for (const char ch : line) {
        if (ch == '"') {
          quoted = !quoted;
        } else if (ch == ',' && !quoted) {
          cells.push_back(cell);
          cell.clear();
        } else {
          cell += ch;
        }
      }
      cells.push_back(cell);
      rows.push_back(cells);
    }
    return rows;
  }
};

double WindowNumber(QString text) { return text.replace(u',', u'.').toDouble(); }

struct LanguageCase {
  const char* language;
  bool dutch;
  const char* measure_head;
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.language; }

class ImprovementsLanguageTest : public ImprovementsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ImprovementsLanguageTest, TheWindowAndTheLabelAgreeWithTheCommandLine) {
  const LanguageCase& c = GetParam();
  if (c.dutch) {
    OpenWindow(kDutch);
    StartUp();
    Form().Find<QAbstractButton>(u"SpDutch")->click();
  }
  const Worksheet before = Ws();
  Open();
  ASSERT_NE(Part().Window(), nullptr);
  EXPECT_TRUE(Part().Window()->isVisible());
  EXPECT_EQ(Table().horizontalHeaderItem(0)->text(), QString::fromUtf8(c.measure_head));

  // Rows: the current rating, one per measure, the potential rating; each
  // with the name, rating and band of the command line's row.
  const auto rows = CommandLineRows(c.language);
  ASSERT_GE(rows.size(), 3u) << "the example has measures that apply";
  ASSERT_EQ(Table().rowCount(), static_cast<int>(rows.size()));
  for (int r = 0; r < Table().rowCount(); ++r) {
    SCOPED_TRACE(r);
    const auto& cli = rows[static_cast<std::size_t>(r)];
    ASSERT_EQ(cli.size(), 9u);
    const QString name = Table().item(r, 0)->text();
    if (cli[1] == "current" || cli[1] == "potential") {
      EXPECT_EQ(name.toStdString(), cli[2]);
    } else {
      EXPECT_EQ(name.toStdString(), cli[1] + ". " + cli[2]);
      EXPECT_NEAR(WindowNumber(Table().item(r, 3)->text()), std::stod(cli[7]), 0.006);
      EXPECT_NEAR(WindowNumber(Table().item(r, 4)->text()), std::stod(cli[8]), 0.06);
    }
    EXPECT_NEAR(WindowNumber(Table().item(r, 1)->text()), std::stod(cli[3]), 0.006);
    EXPECT_EQ(Table().item(r, 2)->text().toStdString(), cli[4]);
  }
  // The label of the window and the one of page 11: the same two ratings.
  const app::EnergyLabelContent label = Part().Window()->Label()->Content();
  ASSERT_TRUE(label.current && label.potential);
  EXPECT_NEAR(*label.current, std::stod(rows.front()[3]), 0.0005);
  EXPECT_NEAR(*label.potential, std::stod(rows.back()[3]), 0.0005);
  EXPECT_GE(*label.potential, *label.current);
  ShowPage(QStringLiteral("11"));
  const app::EnergyLabelContent page = Part().PageLabel()->Content();
  ASSERT_TRUE(page.current && page.potential);
  EXPECT_EQ(*page.current, *label.current);
  EXPECT_EQ(*page.potential, *label.potential);
  EXPECT_EQ(page.potential_caption, label.potential_caption);
  EXPECT_FALSE(Part().PageLabel()->isHidden());

  EXPECT_EQ(Ws(), before) << "working out the list changes nothing";
  EXPECT_EQ(Doc().Modified(), 0);
}

// The environmental impact (CO2) rating beside the SAP rating: page 11's
// group beside the energy label shows the worksheet's own (value with the
// window's decimal mark, rating and band on the band's colour) and the
// potential one of the list; the badge's tool tip names it; the window's
// list gives it after every step, current and potential, in either language.
TEST_P(ImprovementsLanguageTest, TheEnvironmentalImpactRatingStandsBesideTheSapRating) {
  const LanguageCase& c = GetParam();
  if (c.dutch) {
    OpenWindow(kDutch);
    StartUp();
    Form().Find<QAbstractButton>(u"SpDutch")->click();
  }
  const EnvironmentalImpact own = EnvironmentalImpactOf(Ws());
  ASSERT_TRUE(own.known);
  const variants::Improvements im = Part().Work();
  ASSERT_GT(im.potential_impact.rating, im.current_impact.rating) << "the example's list lowers its CO2";
  const auto band = [](const EnvironmentalImpact& ei) { return QChar::fromLatin1(BandLetter(ei.band)); };

  ShowPage(QStringLiteral("11"));
  auto* group = Form().Find<QGroupBox>(u"Gb1150");
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->isHidden());
  EXPECT_EQ(group->title(), c.dutch ? QStringLiteral("Milieu-impactscore (CO2)")
                                    : QStringLiteral("Environmental impact (CO2) rating"));
  const auto text = [this](const char16_t* name) { return Form().Find<QLabel>(QStringView(name))->text(); };
  QString value = QString::number(own.value, 'f', 2);
  if (c.dutch) value.replace(u'.', u',');
  EXPECT_EQ(text(u"Lb1153"), value);
  EXPECT_EQ(text(u"Lb1156"), QStringLiteral("%1  %2").arg(own.rating).arg(band(own)));
  EXPECT_EQ(text(u"Lb1157"), QStringLiteral("%1  %2").arg(im.potential_impact.rating).arg(band(im.potential_impact)));
  EXPECT_TRUE(Form().Find<QLabel>(u"Lb1156")->styleSheet().contains(app::LookOfBand(own.band).background));
  EXPECT_TRUE(text(u"Lb1158").contains(QStringLiteral("SAP 2009")));

  const QString tip = Form().Aids().Badge().toolTip();
  EXPECT_TRUE(tip.endsWith((c.dutch ? QStringLiteral("\nMilieu-impactscore (CO2) %1, klasse %2")
                                    : QStringLiteral("\nEnvironmental impact (CO2) rating %1, band %2"))
                               .arg(own.rating)
                               .arg(band(own))))
      << tip.toStdString();

  Open();
  ASSERT_EQ(Table().columnCount(), 7);
  EXPECT_EQ(Table().horizontalHeaderItem(5)->text(),
            c.dutch ? QStringLiteral("Milieu-impactscore") : QStringLiteral("EI rating"));
  ASSERT_EQ(Table().rowCount(), static_cast<int>(im.steps.size()) + 2);
  const auto row_shows = [this, &band](int row, const EnvironmentalImpact& ei) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Table().item(row, 5)->text(), QString::number(ei.rating));
    EXPECT_EQ(Table().item(row, 6)->text(), QString(band(ei)));
  };
  row_shows(0, own);
  for (std::size_t i = 0; i < im.steps.size(); ++i) row_shows(static_cast<int>(i) + 1, im.steps[i].impact_after);
  row_shows(Table().rowCount() - 1, im.potential_impact);
}

// No band while the worksheet shows none (an impossible U-value here): the
// group keeps the ratings without their letters and says why; tag mode shows
// no figures, so the group hides with the label and comes back with the values.
TEST_F(ImprovementsTest, TheEnvironmentalImpactGroupShowsNoBandWithoutARatingAndHidesInTagMode) {
  Type(BoxEdit(3, 61), QStringLiteral("35"), Qt::Key_Return);
  ShowPage(QStringLiteral("11"));
  const EnvironmentalImpact own = EnvironmentalImpactOf(Ws());
  ASSERT_TRUE(own.known);
  auto* rating = Form().Find<QLabel>(u"Lb1156");
  EXPECT_EQ(rating->text(), QString::number(own.rating));
  EXPECT_TRUE(rating->styleSheet().contains(app::LookOfBand(0).background)) << "the neutral colour";
  EXPECT_FALSE(Form().Find<QLabel>(u"Lb1157")->text().contains(u' ')) << "no potential band either";
  EXPECT_TRUE(Form().Find<QLabel>(u"Lb1158")->text().startsWith(QStringLiteral("No band: check inputs 1")));
  Open();
  for (int row = 0; row < Table().rowCount(); ++row) EXPECT_TRUE(Table().item(row, 6)->text().isEmpty()) << row;

  auto* group = Form().Find<QGroupBox>(u"Gb1150");
  Action("Mn00Tags")->trigger();
  EXPECT_TRUE(group->isHidden());
  Action("Mn00Vals")->trigger();
  EXPECT_FALSE(group->isHidden());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ImprovementsLanguageTest,
                         ::testing::Values(LanguageCase{"en", false, "Measure"},
                                           LanguageCase{"nl", true, "Maatregel"}));

TEST_F(ImprovementsTest, TheButtonLoadsTheImprovedWorksheetUnsavedAndUndoTakesItBack) {
  const Worksheet before = Ws();
  const QString data_file = Doc().DataFile;
  Open();
  Part().Window()->LoadButton()->click();
  EXPECT_EQ(Ws().Vals[109], Ws().Vals[108]) << "low-energy lamps in every outlet";
  EXPECT_NE(Ws().Vals[box::kSapRating], before.Vals[box::kSapRating]);
  EXPECT_EQ(Doc().Modified(), 1);
  EXPECT_TRUE(Doc().DataFile.endsWith(QStringLiteral("sapdata-improved.dbl"))) << Doc().DataFile.toStdString();
  EXPECT_FALSE(QFile::exists(Doc().DataFile)) << "not saved";
  EXPECT_EQ(FileBytes(data_file), FileBytes(QCoreApplication::applicationDirPath() + QStringLiteral("/data/sapdata.dbl")))
      << "the assessment's own file is untouched";

  Action("Mn00Undo")->trigger();
  EXPECT_EQ(Ws().Vals, before.Vals);
  EXPECT_EQ(Ws().Opts, before.Opts);
}

TEST_F(ImprovementsTest, ThePageLabelFollowsTheWorksheetAndHidesInTagMode) {
  ShowPage(QStringLiteral("11"));
  const double potential = *Part().PageLabel()->Content().potential;
  Type(BoxEdit(3, 61), QStringLiteral("1.6"), Qt::Key_Return);  // an unfilled cavity
  ShowPage(QStringLiteral("11"));
  const app::EnergyLabelContent after = Part().PageLabel()->Content();
  ASSERT_TRUE(after.current && after.potential);
  EXPECT_NEAR(*after.current, Ws().Vals[box::kSapRating], 1e-9);
  EXPECT_NE(*after.potential, potential) << "the cavity wall insulation joins the list";

  Action("Mn00Tags")->trigger();
  EXPECT_TRUE(Part().PageLabel()->isHidden());
  Action("Mn00Vals")->trigger();
  EXPECT_FALSE(Part().PageLabel()->isHidden());
}

// Draught-stripping a dwelling whose air permeability was measured changes
// nothing: no row of its own, a line under the list that names it, in the
// window and in the report; the potential rating stays that of every measure.
TEST_F(ImprovementsTest, AMeasureThatChangesNothingIsNamedUnderTheListNotListed) {
  PutFile(DataDir() + QStringLiteral("measures.txt"),
          "Thicker walls | box 61 > 0.2 | set 61=0.2\n"
          "Draught-proofing of windows and doors | box 31 < 100 | set 31=100\n");
  Type(BoxEdit(2, 31), QStringLiteral("50"), Qt::Key_Return);
  Open();
  EXPECT_EQ(Table().rowCount(), 4) << "current, the walls, draught-proofing, potential";
  EXPECT_TRUE(Part().Window()->LeftOut()->isHidden()) << "without a pressure test it counts";

  Ws().Vals[35] = 5;  // a pressure test: 5 m³/(h·m²) at 50 Pa
  Open();
  ASSERT_EQ(Table().rowCount(), 3);
  EXPECT_TRUE(Table().item(1, 0)->text().endsWith(QStringLiteral("Thicker walls")));
  for (int r = 0; r < Table().rowCount(); ++r)
    EXPECT_FALSE(Table().item(r, 0)->text().contains(QStringLiteral("Draught"))) << r;
  EXPECT_FALSE(Part().Window()->LeftOut()->isHidden());
  EXPECT_EQ(Part().Window()->LeftOut()->text(),
            QStringLiteral("Left out, as they change nothing for this dwelling: Draught-proofing of windows and doors"));
  const app::ImprovementsView view = Part().ViewOf(Part().Work());
  EXPECT_EQ(view.left_out, Part().Window()->LeftOut()->text()) << "the report prints the same line";
  EXPECT_EQ(view.rows.back()[1], view.rows[1][1]) << "the potential rating is the walls' row";

  const QString pdf = AppDir() + QStringLiteral("report");
  Dialogs().ExpectSaveFile(pdf);
  Part().Window()->PdfButton()->click();
  Dialogs().VerifyAllShown();
  EXPECT_TRUE(FileBytes(pdf + QStringLiteral(".pdf")).contains("/Count 1")) << "still one page";
}

TEST_F(ImprovementsTest, AMalformedLineIsNamedAndTheReportIsAOnePagePdf) {
  PutFile(DataDir() + QStringLiteral("measures.txt"),
          "Thicker walls | box 61 > 0.2 | set 61=0.2\nBroken line\n");
  Open();
  EXPECT_EQ(Table().rowCount(), 3);
  EXPECT_TRUE(Table().item(1, 0)->text().endsWith(QStringLiteral("Thicker walls")));
  EXPECT_TRUE(Part().Window()->Errors()->text().contains(QStringLiteral("measures.txt:2: ")));

  const QString pdf = AppDir() + QStringLiteral("report");
  Dialogs().ExpectSaveFile(pdf);
  Part().Window()->PdfButton()->click();
  Dialogs().VerifyAllShown();
  const QByteArray bytes = FileBytes(pdf + QStringLiteral(".pdf"));
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_TRUE(bytes.contains("/Count 1")) << "one page";
}

}  // namespace
}  // namespace wendrel::testing_gui
