// A new assessment from the first box to the client, through the window: New
// worksheet… and the template, Save As…, Save as template, the recovery copy
// of a killed program, the badge without a band ("incomplete", "check inputs")
// and the PDFs that say why, an emptied box, the PDF export's question, the
// keys a number box turns away and the warnings named by their caption.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/frame/assessment_messages.h"
#include "app/aids/assessor_aids.h"
#include "app/aids/energy_label.h"
#include "app/aids/improvements.h"
#include "app/worksheet_view/input_feedback.h"
#include "app/aids/lighting_helper.h"
#include "app/aids/missing_inputs.h"
#include "app/aids/plausibility_marker.h"
#include "app/aids/rating_badge.h"
#include "app/shell/recovery_copy.h"
#include "app/frame/status_bar.h"
#include "app/shell/worksheet_files.h"
#include "persistence/data_file.h"
#include "persistence/recovery_file.h"
#include "persistence/worksheet_template.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"

namespace wendrel::testing_gui {
namespace {

class NewAssessmentTest : public DataWindowTest {
 protected:
  // The shipped example with its client, the template and the languages.
  void StartExample() {
    ShipAll();
    Ship({"template.dbl", "compe.lng", "compn.lng"});
    StartUp();
    ASSERT_FALSE(Ws().ProjData[2].Text().empty()) << "the example has a client";
  }
  Worksheet ShippedTemplate() {
    Worksheet ws;
    EXPECT_TRUE(ReadDataFile((DataDir() + QStringLiteral("template.dbl")).toStdString(), ws).ok);
    return ws;
  }
  app::RatingBadge& Badge() { return Form().Aids().Badge(); }
  app::PlausibilityMarker& Marker() { return Form().Aids().Plausibility(); }
  QString Panel(int panel) { return Form().Status()->PanelText(panel); }
  QString NewPath() const { return AppDir() + QStringLiteral("terrace 1930.dbl"); }
};

TEST_F(NewAssessmentTest, NewWorksheetStartsFromTheTemplateWithNothingOfTheLastClient) {
  StartExample();
  const QByteArray example_file = FileBytes(DataPath());
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("50"), Qt::Key_Return);
  ASSERT_EQ(Doc().Modified(), 1);

  Dialogs().ExpectSaveFile(NewPath());
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);  // the changes of the example are not kept
  QTest::keyClick(&Form(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Dialogs().Shown().size(), 2u) << "Ctrl+N asks the new file's name first";
  EXPECT_EQ(Dialogs().Shown()[0].text, QStringLiteral("Name of the new worksheet"));
  StartUp();

  Worksheet expected = ShippedTemplate();
  CalcWorksheet(expected);
  EXPECT_EQ(Ws(), expected) << "the template's choices, prices and colours, nothing else";
  EXPECT_FALSE(LightingEnergyTyped(Ws())) << "a new worksheet works the lighting energy out";
  EXPECT_EQ(Marker().Warnings().size(), 0u) << "no warning about results stored otherwise";
  EXPECT_EQ(Doc().DataFile, NewPath());
  EXPECT_EQ(Doc().Modified(), 0);
  for (int row = 2; row <= 22; ++row) EXPECT_TRUE(Form().Project().ProjectEdit(row)->text().isEmpty()) << row;
  EXPECT_EQ(Panel(1), QStringLiteral("New worksheet from the template: ") + NewPath());
  EXPECT_TRUE(Form().windowTitle().endsWith(QStringLiteral("terrace 1930.dbl[*]"))) << Form().windowTitle().toStdString();
  EXPECT_FALSE(Action("Mn00Undo")->isEnabled()) << "a fresh history, as after Load Data";
  EXPECT_EQ(FileBytes(DataPath()), example_file) << "the example stays as it was";
  // The colours of the template, readable: no box is black on black.
  EXPECT_NE(BoxEdit(1, box::kGroundFloorArea)->palette().color(QPalette::Base), QColor(Qt::black));

  // The first save creates the new file with an empty project page.
  QuitAndSave();
  Worksheet on_disk;
  ASSERT_TRUE(ReadDataFile(NewPath().toStdString(), on_disk).ok);
  EXPECT_EQ(on_disk.Vals, expected.Vals);
  EXPECT_TRUE(on_disk.ProjData[2].Text().empty());
}

TEST_F(NewAssessmentTest, ANamedFileThatDoesNotExistStartsFromTheTemplateWithoutAMessage) {
  ShipAll();
  Ship({"template.dbl", "compe.lng"});
  Form().Data().OpenOnStart(NewPath());
  StartUp();
  EXPECT_TRUE(Dialogs().Shown().empty()) << Dialogs().Shown().front().text.toStdString();
  Worksheet expected = ShippedTemplate();
  CalcWorksheet(expected);
  EXPECT_EQ(Ws(), expected);
  EXPECT_EQ(Doc().DataFile, NewPath());
}

TEST_F(NewAssessmentTest, SaveAsWritesEveryFileAndWorksOnTheNewFileFromThenOn) {
  StartExample();
  const QByteArray example_file = FileBytes(DataPath());
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("50"), Qt::Key_Return);
  const QString path = AppDir() + QStringLiteral("variant");
  Dialogs().ExpectSaveFile(path);
  QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Dialogs().Shown().size(), 1u);
  EXPECT_EQ(Dialogs().Shown()[0].text, QStringLiteral("Save the worksheet as"));

  const QString written = path + QStringLiteral(".dbl");
  Worksheet on_disk;
  ASSERT_TRUE(ReadDataFile(written.toStdString(), on_disk).ok);
  EXPECT_EQ(on_disk, Ws());
  EXPECT_EQ(on_disk.Vals[box::kGroundFloorArea], 50);
  EXPECT_EQ(FileBytes(DataPath()), example_file) << "the old data file is left as it was";
  EXPECT_EQ(Doc().DataFile, written);
  EXPECT_EQ(Doc().Modified(), 0);
  EXPECT_EQ(Panel(1), QStringLiteral("Data from: ") + written);
  EXPECT_TRUE(Form().windowTitle().endsWith(QStringLiteral(" - variant.dbl[*]")));

  // The files go with it: a later save on quit writes the new file.
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("51"), Qt::Key_Return);
  QuitAndSave();
  ASSERT_TRUE(ReadDataFile(written.toStdString(), on_disk).ok);
  EXPECT_EQ(on_disk.Vals[box::kGroundFloorArea], 51);
  EXPECT_EQ(FileBytes(DataPath()), example_file);
}

TEST_F(NewAssessmentTest, SaveAsIntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
  StartExample();
  Dialogs().ExpectSaveFile(AppDir() + QStringLiteral("no such folder/x.dbl"));
  Dialogs().ExpectMessage();
  Action("Mn00SaveAs")->trigger();
  EXPECT_EQ(Doc().DataFile, DataPath());
  EXPECT_TRUE(Dialogs().Shown().back().text.contains(QStringLiteral("x.dbl")));
}

TEST_F(NewAssessmentTest, SaveAsTemplateKeepsChoicesPricesAndColoursNotTheDwelling) {
  StartExample();
  Ws().Vals[220] = 2.55;  // the assessor's own gas price
  Action("Mn00SaveTemplate")->trigger();
  const Worksheet saved = ShippedTemplate();  // the user's own template now
  EXPECT_EQ(saved, TemplateOf(Ws()));
  EXPECT_EQ(saved.Vals[220], 2.55);
  EXPECT_EQ(saved.Vals[box::kGroundFloorArea], 0);
  EXPECT_TRUE(saved.ProjData[2].Text().empty());
  EXPECT_TRUE(Panel(0).endsWith(QStringLiteral("data/template.dbl")));

  // The next new worksheet starts from it.
  Dialogs().ExpectSaveFile(NewPath());
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);
  Doc().MarkModified();
  Action("Mn00New")->trigger();
  StartUp();
  EXPECT_EQ(Ws().Vals[220], 2.55);
}

// --- The recovery copy -------------------------------------------------------

TEST_F(NewAssessmentTest, AKilledProgramsChangesAreOfferedAtTheNextStart) {
  ShipAll();
  Ship({"template.dbl", "compe.lng"});
  const QByteArray before = FileBytes(DataPath());
  const QString note = AppDir() + QString::fromLatin1(kRecoveryNote);

  // Another copy of the program takes a change, writes its recovery copy and
  // is killed.
  QProcess program;
  program.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/recovery_crash_helper"));
  program.setArguments({AppDir()});
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start();
  ASSERT_TRUE(program.waitForStarted());
  // Killed as soon as its recovery copy is whole: the note is written after
  // the copy it names, so a note that reads back with the change is the end.
  const auto copy_written = [&] {
    const std::optional<RecoveryCopy> written = ReadRecoveryCopy(AppDir().toStdString());
    return written.has_value() && written->worksheet.Vals[box::kGroundFloorArea] == 77.5;
  };
  ASSERT_TRUE(QTest::qWaitFor(copy_written, 30000)) << "no recovery copy within 30 s";
  program.kill();
  ASSERT_TRUE(program.waitForFinished());
  ASSERT_TRUE(QFile::exists(note)) << "a killed program leaves its copy";
  EXPECT_EQ(FileBytes(DataPath()), before);
  const QByteArray copy = FileBytes(AppDir() + QString::fromLatin1(kRecoveryData));
  const QByteArray copy_note = FileBytes(note);

  for (const bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "Yes" : "No");
    PutFile(AppDir() + QString::fromLatin1(kRecoveryData), copy);
    PutFile(note, copy_note);
    OpenWindow(kEnglish);
    const std::size_t shown_before = Dialogs().Shown().size();
    Dialogs().ExpectQuestion(restore);
    StartUp();
    ASSERT_EQ(Dialogs().Shown().size(), shown_before + 1);
    const QString question = Dialogs().Shown().back().text;
    EXPECT_TRUE(question.startsWith(QStringLiteral("Restore the unsaved changes of ") + DataPath() + QStringLiteral(" from ")))
        << question.toStdString();
    EXPECT_EQ(FileBytes(DataPath()), before) << "the data file stays as it was until the user saves";
    if (!restore) {
      EXPECT_NE(Ws().Vals[box::kGroundFloorArea], 77.5);
      EXPECT_EQ(Doc().Modified(), 0);
      EXPECT_FALSE(QFile::exists(note)) << "No gives the copy up";
      continue;
    }
    EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], 77.5);
    EXPECT_EQ(BoxEdit(1, box::kGroundFloorArea)->text().trimmed(), QStringLiteral("77.50"));
    EXPECT_EQ(Doc().DataFile, DataPath());
    EXPECT_EQ(Doc().Modified(), 1);
    EXPECT_TRUE(QFile::exists(note)) << "kept until the changes are saved";
    QuitAndSave();
    EXPECT_FALSE(QFile::exists(note));
    Worksheet on_disk;
    ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), on_disk).ok);
    EXPECT_EQ(on_disk.Vals[box::kGroundFloorArea], 77.5);
  }
}

TEST_F(NewAssessmentTest, TheCopyFollowsChangesAndGoesWithASaveOrACleanQuit) {
  StartExample();
  const QString note = AppDir() + QString::fromLatin1(kRecoveryNote);
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("60"), Qt::Key_Return);
  EXPECT_TRUE(Form().Recovery().Timer()->isActive()) << "written a few seconds after the change";
  Form().Recovery().WriteNow();
  ASSERT_TRUE(QFile::exists(note));
  EXPECT_FALSE(FileBytes(DataPath()).isEmpty());
  Worksheet copy;
  ASSERT_TRUE(ReadDataFile((AppDir() + QString::fromLatin1(kRecoveryData)).toStdString(), copy).ok);
  EXPECT_EQ(copy.Vals[box::kGroundFloorArea], 60);

  // Quit without saving: a clean end, nothing to offer next time.
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);
  Form().Quit();
  EXPECT_FALSE(QFile::exists(note));
}

// --- Knowing when the worksheet is not complete -----------------------------

TEST_F(NewAssessmentTest, TheBadgeSaysIncompleteUntilTheBasicsAreInAndLeadsToThem) {
  ShipAll();
  Ship({"template.dbl", "compe.lng"});
  Form().Data().OpenOnStart(NewPath());
  StartUp();
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("60"), Qt::Key_Return);
  Type(BoxEdit(1, box::kGroundFloorHeight), QStringLiteral("2.5"), Qt::Key_Return);
  EXPECT_EQ(Badge().text(), QStringLiteral("incomplete 3")) << "not the 'SAP 104.8 A' of a floor area alone";
  EXPECT_TRUE(Badge().toolTip().contains(QStringLiteral("Windows (lines 27 and 27a)")));

  QTest::mouseClick(&Badge(), Qt::LeftButton);
  QListWidget* list = Form().Aids().Missing().List();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  EXPECT_EQ(lines, (QStringList{QStringLiteral("Windows (lines 27 and 27a): no window or rooflight with an area and a U-value"),
                                QStringLiteral("Exposed walls (line 29): no wall with an area and a U-value"),
                                QStringLiteral("    This dwelling has no exposed walls"),
                                QStringLiteral("Efficiency of the main heating system (line 83): pick a Table 4 line")}))
      << "the lighting is worked out from the floor area";
  EXPECT_EQ(Form().Pages()->currentWidget()->objectName(), QStringLiteral("Ts03")) << "the first one's page";
  EXPECT_EQ(QApplication::focusWidget(), BoxEdit(3, box::kWindows1Row.area));
  QTest::keyClick(BoxEdit(3, 60), Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());

  // A window, then the statement that there are no exposed walls, chosen in
  // the list: one change, which Undo takes back. (The offscreen platform
  // hands the list the activation its flags decline; a click gives it back.)
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Type(BoxEdit(3, 48), QStringLiteral("12"), Qt::Key_Return);
  Type(BoxEdit(3, 49), QStringLiteral("1.6"), Qt::Key_Return);
  EXPECT_EQ(Badge().text(), QStringLiteral("incomplete 2"));
  QTest::mouseClick(&Badge(), Qt::LeftButton);
  ASSERT_EQ(list->count(), 3);
  ASSERT_EQ(list->item(1)->text(), QStringLiteral("    This dwelling has no exposed walls"));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(Ws().Opts[opt::kNoExposedWalls], 1);
  EXPECT_EQ(Badge().text(), QStringLiteral("incomplete 1"));
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Action("Mn00Undo")->trigger();
  EXPECT_EQ(Ws().Opts[opt::kNoExposedWalls], 0);
  EXPECT_EQ(Badge().text(), QStringLiteral("incomplete 2"));

  // A wall, the efficiency and the lighting: the rating is shown.
  Type(BoxEdit(3, 60), QStringLiteral("80"), Qt::Key_Return);
  Type(BoxEdit(3, 61), QStringLiteral("1.5"), Qt::Key_Return);
  Doc().Change(
      [](Worksheet& ws) {
        ws.Vals[300] = 80;
        ws.Vals[box::kLightingEnergy] = ws.Vals[box::kLightingEnergyForCo2] = 450;
      },
      app::ModifiedMark::kKeep);
  EXPECT_TRUE(Badge().text().startsWith(QStringLiteral("SAP "))) << Badge().text().toStdString();
}

// The three states of the badge, in both languages: rated, "check inputs"
// for an impossible value (its list leads to the box) and "incomplete"; page
// 11 says the same instead of the band.
TEST_F(NewAssessmentTest, AnImpossibleValueShowsCheckInputsInsteadOfABand) {
  StartExample();
  QLabel* page_rating = Form().Find<QLabel>(ctl::kLb1106);
  ASSERT_NE(page_rating, nullptr);
  const QString rated = Badge().text();
  EXPECT_TRUE(rated.startsWith(QStringLiteral("SAP "))) << rated.toStdString();
  EXPECT_EQ(page_rating->text(), QStringLiteral("Rating is: ") + rated.right(1));

  Type(BoxEdit(3, 61), QStringLiteral("35"), Qt::Key_Return);  // a wall U-value of 35
  EXPECT_EQ(Badge().text(), QStringLiteral("check inputs 1")) << "not 'SAP -56.4 G'";
  EXPECT_EQ(page_rating->text(), QStringLiteral("Rating is: check inputs 1"));
  EXPECT_TRUE(Badge().toolTip().startsWith(QStringLiteral("Impossible values: 1"))) << Badge().toolTip().toStdString();
  ShowPage(QStringLiteral("1"));
  QTest::mouseClick(&Badge(), Qt::LeftButton);
  QListWidget* list = Form().Aids().Missing().List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(),
            QStringLiteral("Impossible value: U-value not between 0.1 and 6 W/m²K: Walls Type 1 29, U-Value"));
  EXPECT_EQ(QApplication::focusWidget(), BoxEdit(3, 61)) << "the list leads to the box";
  QTest::keyClick(BoxEdit(3, 61), Qt::Key_Escape);

  // The U-value mended, a negative wall area: "check inputs" again, with the
  // walls missing after the value.
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Type(BoxEdit(3, 61), QStringLiteral("0.35"), Qt::Key_Return);
  EXPECT_EQ(Badge().text(), rated);
  Type(BoxEdit(3, 60), QStringLiteral("-78"), Qt::Key_Return);
  EXPECT_EQ(Badge().text(), QStringLiteral("check inputs 1")) << "not 'SAP 86.3 B'";
  EXPECT_EQ(Form().Aids().Missing().Lines().size(), 3) << "the value, the walls and the statement";

  Form().Find<QAbstractButton>(u"SpDutch")->click();
  EXPECT_EQ(Badge().text(), QStringLiteral("invoer controleren 1"));
  EXPECT_EQ(page_rating->text(), QStringLiteral("Klasse: invoer controleren 1"));
  Form().Find<QAbstractButton>(u"SpEnglish")->click();

  // Mended, the band is back; a missing basic says "incomplete".
  Type(BoxEdit(3, 60), QStringLiteral("78"), Qt::Key_Return);
  EXPECT_EQ(Badge().text(), rated);
  Doc().Change(
      [](Worksheet& ws) {
        ws.Vals[box::kLightingEnergy] = 0;
        SetLightingEnergyTyped(ws, true);  // a typed 0: the lighting is missing
      },
      app::ModifiedMark::kKeep);
  EXPECT_EQ(Badge().text(), QStringLiteral("incomplete 1"));
  EXPECT_EQ(page_rating->text(), QStringLiteral("Rating is: incomplete 1"));
  const app::EnergyLabelContent label = Form().Aids().Improvement().PageLabel()->Content();
  EXPECT_FALSE(label.current.has_value()) << "no arrow as if the rating were valid";
  EXPECT_FALSE(label.potential.has_value());
}

// An emptied box is 0, stored, worked through and shown, in one undo step;
// a computed box emptied shows its worked-out value again, never a blank.
TEST_F(NewAssessmentTest, AnEmptiedBoxIsZeroInOneUndoStep) {
  StartExample();
  const double ground = Ws().Vals[box::kGroundFloorArea];
  const double total = Ws().Vals[box::kTotalFloorArea];
  ASSERT_GT(ground, 0);
  Type(BoxEdit(1, box::kGroundFloorArea), QString(), Qt::Key_Return);
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], 0);
  EXPECT_EQ(Ws().Vals[box::kTotalFloorArea], total - ground) << "worked through";
  EXPECT_EQ(BoxEdit(1, box::kGroundFloorArea)->text().trimmed(), QStringLiteral("0.00"));
  Action("Mn00Undo")->trigger();
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], ground) << "one step takes it back";
  EXPECT_EQ(Ws().Vals[box::kTotalFloorArea], total);

  Type(BoxEdit(1, box::kTotalFloorArea), QString(), Qt::Key_Tab);
  EXPECT_EQ(Ws().Vals[box::kTotalFloorArea], total);
  EXPECT_FALSE(BoxEdit(1, box::kTotalFloorArea)->text().trimmed().isEmpty());

  // Emptied and left with a click elsewhere: 0 as well.
  QLineEdit* height = BoxEdit(1, box::kGroundFloorHeight);
  ShowPage(QStringLiteral("1"));
  height->setFocus();
  height->selectAll();
  QTest::keyClick(height, Qt::Key_Delete);
  QTest::mouseClick(BoxEdit(1, box::kFirstFloorArea), Qt::LeftButton);
  BoxEdit(1, box::kFirstFloorArea)->setFocus();
  EXPECT_EQ(Ws().Vals[box::kGroundFloorHeight], 0);
  EXPECT_FALSE(height->text().trimmed().isEmpty());
}

TEST_F(NewAssessmentTest, ThePdfExportAsksBeforeExportingAnIncompleteWorksheet) {
  StartExample();
  Doc().Change([](Worksheet& ws) { ws.Vals[300] = 0; }, app::ModifiedMark::kKeep);
  Dialogs().ExpectQuestion(false);
  ShowPage(QStringLiteral("Reports"));
  QTest::mouseClick(Form().Find<QAbstractButton>(ctl::kBu1503), Qt::LeftButton);
  ASSERT_EQ(Dialogs().Shown().size(), 1u) << "No: no file dialog";
  EXPECT_EQ(Dialogs().Shown()[0].text,
            QStringLiteral("The worksheet is not complete (1 missing). Export the PDF all the same?"));
}

// Exported all the same, the worksheet report and the improvements report
// say first why there is no band, and the improvements print none.
TEST_F(NewAssessmentTest, APdfOfAWorksheetWithoutItsBandSaysWhy) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const auto text_of = [&pdftotext](const QString& path) {
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                              QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
  };
  StartExample();
  Ship({"measures.txt"});
  Type(BoxEdit(3, 61), QStringLiteral("35"), Qt::Key_Return);
  ShowPage(QStringLiteral("Reports"));
  Dialogs().ExpectQuestion(true);
  Dialogs().ExpectSaveFile(AppDir() + QStringLiteral("report.pdf"));
  QTest::mouseClick(Form().Find<QAbstractButton>(ctl::kBu1503), Qt::LeftButton);
  ASSERT_EQ(Dialogs().Shown().size(), 2u);
  EXPECT_EQ(Dialogs().Shown()[0].text,
            QStringLiteral("The worksheet holds impossible values (1). Export the PDF all the same?"));
  EXPECT_TRUE(text_of(AppDir() + QStringLiteral("report.pdf")).startsWith(QStringLiteral("No band: check inputs 1")));

  Action("Mn00Improve")->trigger();
  app::Improvements& improvements = Form().Aids().Improvement();
  for (int row = 0; row < improvements.Window()->Table()->rowCount(); ++row) {
    const QTableWidgetItem* band = improvements.Window()->Table()->item(row, 2);
    EXPECT_TRUE(band == nullptr || band->text().isEmpty()) << row;
  }
  EXPECT_FALSE(improvements.Window()->Label()->Content().current.has_value());
  EXPECT_EQ(improvements.Window()->Label()->Content().current_caption, QStringLiteral("check inputs 1"));
  Dialogs().ExpectSaveFile(AppDir() + QStringLiteral("improvements.pdf"));
  improvements.Window()->PdfButton()->click();
  const QString text = text_of(AppDir() + QStringLiteral("improvements.pdf"));
  EXPECT_TRUE(text.contains(QStringLiteral("No band: check inputs 1"))) << text.toStdString();
}

// --- Feedback on input ------------------------------------------------------

TEST_F(NewAssessmentTest, ARejectedKeyIsNamedInTheStatusBarInTheUsersLanguage) {
  struct Case {
    NumberSeparators separators;
    const char* language_file;
    const char* start;
    QChar typed;
    const char* hint;
  };
  const Case cases[] = {
      {kEnglish, "compe.lng", "12", u'a', "\"a\" is not taken in a number box; the decimal mark is \".\""},
      {kEnglish, "compe.lng", "12", u',', "\",\" is not taken in a number box; the decimal mark is \".\""},
      {kEnglish, "compe.lng", "1.2", u'.', "\".\" is not taken in a number box; the decimal mark is \".\""},
      {kDutch, "compn.lng", "1,2", u'x', "\"x\" wordt in een getalvak niet aangenomen; het decimaalteken is \",\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    OpenWindow(c.separators);
    Ship({c.language_file});
    ASSERT_TRUE(Form().Language().ApplyLanguageLines(
        [&] {
          std::vector<std::string> lines;
          for (const QByteArray& line : FileBytes(DataDir() + QString::fromLatin1(c.language_file)).split('\n'))
            lines.push_back(line.trimmed().toStdString());
          return lines;
        }()));
    QLineEdit* edit = BoxEdit(1, box::kGroundFloorArea);
    ShowPage(QStringLiteral("1"));
    edit->setFocus();
    edit->setText(QString::fromLatin1(c.start));
    QTest::keyClicks(edit, QString(c.typed));
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.start)) << "the key is turned away";
    EXPECT_EQ(Panel(0), QString::fromUtf8(c.hint));
  }
}

TEST_F(NewAssessmentTest, WarningsNameTheCaptionAndImpossibleValuesAreFramed) {
  StartExample();
  Type(BoxEdit(3, 61), QStringLiteral("45"), Qt::Key_Return);   // walls U-value 45 instead of 0.45
  Type(BoxEdit(3, 57), QStringLiteral("-3"), Qt::Key_Return);   // a negative floor area
  Type(BoxEdit(3, 67), QStringLiteral("7"), Qt::Key_Return);    // unusual, not impossible
  Marker().ShowList();
  QListWidget* list = Marker().List();
  ASSERT_NE(list, nullptr);
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  EXPECT_TRUE(lines.contains(QStringLiteral("Impossible value: U-value not between 0.1 and 6 W/m²K: Walls Type 1 29, U-Value")))
      << lines.join(u'\n').toStdString();
  for (const QString& line : lines) EXPECT_FALSE(line.contains(QStringLiteral("(box "))) << line.toStdString();
  EXPECT_TRUE(app::HasImpossibleFrame(*BoxEdit(3, 61)));
  EXPECT_TRUE(app::HasImpossibleFrame(*BoxEdit(3, 57)));
  EXPECT_FALSE(app::HasImpossibleFrame(*BoxEdit(3, 67)));

  // The list blocks nothing: Undo works while it shows; a click elsewhere
  // closes it.
  EXPECT_TRUE(list->isVisible());
  Action("Mn00Undo")->trigger();
  EXPECT_EQ(Ws().Vals[67], 0.16);
  QTest::mouseClick(BoxEdit(3, 46), Qt::LeftButton);
  EXPECT_FALSE(list->isVisible());
  Marker().ShowList();
  QTest::keyClick(BoxEdit(3, 46), Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());

  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Type(BoxEdit(3, 61), QStringLiteral("0.45"), Qt::Key_Return);
  EXPECT_FALSE(app::HasImpossibleFrame(*BoxEdit(3, 61))) << "the frame goes with the value";
}

// --- The lighting energy -----------------------------------------------------

// Boxes 235 and 280 are worked out from the worksheet unless typed; the box
// says which (its tool tip and corner mark); a right-click shows the working
// and goes back to the worked-out figure, the row's caption types one; each
// change is one undo step.
TEST_F(NewAssessmentTest, TheLightingEnergyIsWorkedOutUnlessTypedAndTheBoxSaysWhich) {
  StartExample();
  QLineEdit* cost_box = BoxEdit(10, box::kLightingEnergy);
  QLineEdit* co2_box = BoxEdit(12, box::kLightingEnergyForCo2);
  QWidget* mark = Form().Lighting().MarkOf(box::kLightingEnergy);
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(Form().Lighting().MarkOf(box::kLightingEnergyForCo2), nullptr);
  EXPECT_EQ(mark->parentWidget(), cost_box) << "drawn over the box, taking no room of the page";
  const QString typed_hint = app::AssessText(app::AssessMsg::kLightingTypedHint);
  const QString worked_hint = app::AssessText(app::AssessMsg::kLightingWorkedOutHint);
  // The example is a data file from before the choice, with 560 kWh typed.
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], 560);
  EXPECT_TRUE(mark->property("typed").toBool());
  EXPECT_EQ(cost_box->toolTip(), typed_hint);
  EXPECT_EQ(co2_box->toolTip(), typed_hint);

  // Kept, or cancelled: nothing changes.
  ShowPage(QStringLiteral("12"));
  Dialogs().ExpectChoice(1);
  Dialogs().ExpectChoice(std::nullopt);
  QTest::mouseClick(co2_box, Qt::RightButton);
  QTest::mouseClick(co2_box, Qt::RightButton);
  EXPECT_EQ(Dialogs().LastCurrentItem(), 1) << "the typed figure offered first";
  EXPECT_EQ(Dialogs().LastItems().value(1), QStringLiteral("Keep the typed figure: 560.000 kWh/year"));
  EXPECT_EQ(Ws().Vals[box::kLightingEnergyForCo2], 560);
  EXPECT_EQ(Doc().Modified(), 0);

  // Back to the worked-out figure: both boxes, the working in the status bar.
  ShowPage(QStringLiteral("10"));
  Dialogs().ExpectChoice(0);
  QTest::mouseClick(cost_box, Qt::RightButton);
  const QString working = Dialogs().Shown().back().text;
  EXPECT_TRUE(working.startsWith(QStringLiteral("Energy for lighting, SAP Appendix L\nFloor area 85.00 m², 2.700 "
                                                "occupants, 12 fixed outlets of which 6 low-energy, daylight factor ")))
      << working.toStdString();
  const double at_85 = LightingEnergy(LightingInputsOf(Ws())).energy;
  EXPECT_NE(at_85, 560);
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], at_85);
  EXPECT_EQ(Ws().Vals[box::kLightingEnergyForCo2], at_85);
  EXPECT_FALSE(LightingEnergyTyped(Ws()));
  EXPECT_FALSE(mark->property("typed").toBool());
  EXPECT_EQ(cost_box->toolTip(), worked_hint);
  EXPECT_TRUE(Panel(0).endsWith(QStringLiteral(" kWh/year"))) << Panel(0).toStdString();
  EXPECT_EQ(Doc().Modified(), 1);

  // It follows the floor area; Undo takes each change back in one step.
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("60"), Qt::Key_Return);
  const double at_102 = Ws().Vals[box::kLightingEnergy];
  EXPECT_GT(at_102, at_85);
  EXPECT_EQ(at_102, LightingEnergy(LightingInputsOf(Ws())).energy);
  EXPECT_EQ(cost_box->text().trimmed(), QString::number(at_102, 'f', 3));
  Action("Mn00Undo")->trigger();
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], at_85) << "the floor area alone";
  Action("Mn00Undo")->trigger();
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], 560);
  EXPECT_EQ(Ws().Vals[box::kLightingEnergyForCo2], 560);
  EXPECT_TRUE(mark->property("typed").toBool());
  Action("Mn00Redo")->trigger();
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], at_85);

  // The held-value dialog of the row's caption types it: kept after a change
  // of the floor area.
  Dialogs().ExpectText(QStringLiteral("700"));
  QTest::mouseClick(Label("Lb1016"), Qt::RightButton);
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], 700);
  EXPECT_TRUE(LightingEnergyTyped(Ws()));
  EXPECT_TRUE(mark->property("typed").toBool());
  EXPECT_EQ(cost_box->toolTip(), typed_hint);
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("50"), Qt::Key_Return);
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], 700);
  Action("Mn00Undo")->trigger();
  Action("Mn00Undo")->trigger();
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], at_85) << "the typed figure was one step";
  EXPECT_FALSE(mark->property("typed").toBool());

  // Typed in the helper: both boxes; a figure that is no number changes nothing.
  Dialogs().ExpectChoice(1);
  Dialogs().ExpectText(QStringLiteral("twelve"));
  QTest::mouseClick(cost_box, Qt::RightButton);
  EXPECT_EQ(Dialogs().LastItems().value(1), QStringLiteral("Type a figure…"));
  EXPECT_EQ(Panel(0), QStringLiteral("\"twelve\" is not a number; the box keeps its value"));
  EXPECT_FALSE(LightingEnergyTyped(Ws()));
  Dialogs().ExpectChoice(1);
  Dialogs().ExpectText(QStringLiteral("650"));
  QTest::mouseClick(cost_box, Qt::RightButton);
  EXPECT_EQ(Ws().Vals[box::kLightingEnergy], 650);
  EXPECT_EQ(Ws().Vals[box::kLightingEnergyForCo2], 650);
  EXPECT_TRUE(LightingEnergyTyped(Ws()));

  // In Dutch: the tool tip follows the language, and so does the helper.
  auto* dutch = Form().Find<QAbstractButton>(QStringLiteral("SpDutch"));
  ASSERT_NE(dutch, nullptr);
  QTest::mouseClick(dutch, Qt::LeftButton);
  EXPECT_EQ(cost_box->toolTip(),
            QStringLiteral("Zelf ingevulde waarde, niet berekend uit het rekenblad; rechtsklik voor de berekende waarde"));
  Dialogs().ExpectChoice(std::nullopt);
  QTest::mouseClick(cost_box, Qt::RightButton);
  EXPECT_TRUE(Dialogs().Shown().back().text.startsWith(QStringLiteral("Energiegebruik voor verlichting, SAP bijlage L\nVloeroppervlak ")));
  EXPECT_TRUE(Dialogs().LastItems().value(1).startsWith(QStringLiteral("Zelf ingevulde waarde houden: 650")))
      << Dialogs().LastItems().value(1).toStdString();
  Dialogs().VerifyAllShown();
}

}  // namespace
}  // namespace wendrel::testing_gui
