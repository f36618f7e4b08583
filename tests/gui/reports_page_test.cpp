// The "Reports" page in the window: Preview builds the same report as the
// command line's view of the layout, Save writes the memo as it stands,
// and "PDF" writes it as a PDF; every dialog is answered by script.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <random>

#include "app/pages/reports_page.h"
#include "app/pages/widget_report_view.h"
#include "language/lang_file.h"
#include "persistence/data_file.h"
#include "persistence/project_data.h"
#include "report/layout_report_view.h"
#include "report/report_generator.h"
#include "layout/window_layout_text.h"
#include "settings/control_names.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::testing_gui {
namespace {

// The example's report: the longest report less the heating rows not in use
// (four of the main system) and the empty secondary system (nine lines).
constexpr std::size_t kExampleLineCount = report::kMaxLineCount - 13;


// The fixed clock every test's page starts with. In the UK locale its text is "23/05/2014
// 14:07:31", the same text LayoutReport passes as date_time_text.
const QDateTime kPreviewTime(QDate(2014, 5, 23), QTime(14, 7, 31));
// Differs from kPreviewTime in both date and time, so a report built at this time has a different
// second line.
const QDateTime kLaterTime(QDate(2015, 1, 2), QTime(9, 8, 7));

// The shipped files, placed beside the test program by the build.
QString Shipped(const QString& name) { return QCoreApplication::applicationDirPath() + QStringLiteral("/data/") + name; }

// Language 0 reads compe.lng and any other value reads compn.lng. A failed read is recorded with
// EXPECT, so the test goes on with whatever lines were gathered.
std::vector<std::string> LanguageLines(std::int32_t language) {
  std::vector<std::string> lines;
  const QString file = language == 0 ? QStringLiteral("compe.lng") : QStringLiteral("compn.lng");
  EXPECT_TRUE(ReadLanguageFile(Shipped(file).toStdString(), lines).ok) << "build the resources first";
  return lines;
}

// A missing or unreadable file gives an empty array, just as an empty file does. Tests that must
// tell these apart also check QFileInfo::exists.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT here ends only this helper; the calling test goes on with the failure recorded.
void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Converts each line with toStdString (UTF-8), so vectors of lines compare and print as plain
// strings in gtest messages.
std::vector<std::string> ToStd(const QStringList& lines) {
  std::vector<std::string> out;
  for (const QString& line : lines) out.push_back(line.toStdString());
  return out;
}

// The report with its two date lines (the second line and the last but one)
// taken out, the only lines in which two reports of one worksheet may differ.
std::vector<std::string> WithoutDateLines(std::vector<std::string> lines) {
  // With fewer than four lines, the second line and the last but one are too close to be two
  // separate date lines, so nothing is removed.
  if (lines.size() < 4) return lines;
  // For example, with 10 lines this removes index 8 and then index 1, leaving 8 lines. Counting
  // from end() keeps the first erase's target unaffected by the second.
  lines.erase(lines.end() - 2);
  lines.erase(lines.begin() + 1);
  return lines;
}

// The example dwelling as shipped, recalculated.
Worksheet ExampleDwelling() {
  Worksheet ws;
  const QByteArray bytes = FileBytes(Shipped(QStringLiteral("sapdata.dbl")));
  // This check is non-fatal: the worksheet is still decoded and recalculated, and the test reports
  // the missing file.
  EXPECT_FALSE(bytes.isEmpty()) << "build the resources first";
  DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                  ws);
  // Recalculating makes the derived boxes agree with what both the window and the command line
  // print.
  CalcWorksheet(ws);
  return ws;
}

// Anything a damaged or odd data file may hold: project texts in UTF-8
// with non-ASCII characters, bytes that are no UTF-8 and control characters,
// and a random set of rows left out.
Worksheet RandomWorksheet(std::mt19937& random) {
  // Values span -1e7 to 1e7, negatives included, so number formatting is tested at widths and
  // signs the example never reaches.
  std::uniform_real_distribution<double> value(-1e7, 1e7);
  std::uniform_int_distribution<int> option(-3, 8);
  const char* const words[] = {"Größe", "m²", "€ 12", "Brandstof", "Rue de l'Église", "  ", "x",
                               "\xFF\xFE", "\xE2\x82", "\xC3(", "tab\there", "\x01"};
  // uniform_int_distribution includes both ends, so the range is 0 to size-1, which covers every
  // word.
  std::uniform_int_distribution<std::size_t> word(0, std::size(words) - 1);
  Worksheet ws;
  // Boxes and options are indexed from 1 up to and including their counts; index 0 is left at its
  // default.
  for (int n = 1; n <= kBoxCount; ++n) ws.Vals[n] = value(random);
  for (int n = 1; n <= kOptCount; ++n) ws.Opts[n] = option(random);
  // Each of the 22 project rows gets four words, each followed by a space, so every text ends in a
  // space.
  for (int row = 1; row <= 22; ++row) {
    std::string text;
    for (int i = 0; i < 4; ++i) text += std::string(words[word(random)]) + " ";
    ws.ProjData[row].SetText(text);
  }
  // Keeps the engine's low 21 bits, so the value fits in int32_t and the set of rows left out
  // changes from worksheet to worksheet.
  SetProjectRowMask(ws, static_cast<std::int32_t>(random() & 0x1FFFFF));
  return ws;
}

// Every test starts with WindowTest's window and a page whose clock is fixed.
class ReportsPageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Runs after the base SetUp because Page() needs the window's Reports slot to exist.
    FixClock();
  }

  // The page is looked up again on each call, so after ShowWorksheet opens a fresh window this
  // returns that window's page.
  app::ReportsPage& Page() {
    auto* page = dynamic_cast<app::ReportsPage*>(Form().Slots().reports.get());
    EXPECT_NE(page, nullptr) << "the Reports page is not in its slot";
    return *page;
  }
  QPlainTextEdit* Memo() { return Page().Memo(); }
  // The lambda captures `when` by value, so the page keeps the time after this call returns.
  void FixClock(QDateTime when = kPreviewTime) {
    Page().Clock = [when] { return when; };
  }

  // A fresh window with the regional settings and the shipped language file
  // of `language` (0 English, 1 Dutch) showing `ws`.
  void ShowWorksheet(const Worksheet& ws, std::int32_t language) {
    // OpenWindow replaces the window, so the clock set in SetUp is gone and FixClock must run
    // again on the new page.
    OpenWindow(language == 0 ? kEnglish : kDutch);
    FixClock();
    // The language lines are applied before the worksheet is copied in, so the labels set next use
    // the chosen language.
    ASSERT_TRUE(Form().Language().ApplyLanguageLines(LanguageLines(language)));
    // The worksheet is copied first so the two project calls that follow work from the new
    // worksheet.
    Ws() = ws;
    Form().Project().SetProjectDims();
    Form().Project().SetProjectLabels();
  }

  // The button is looked up by object name, and the Reports page is shown before the click.
  void Click(const char* name) {
    auto* button = Form().Find<QAbstractButton>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ShowPage(QStringLiteral("Reports"));
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void Preview() { Click("Bu1501"); }
  std::vector<std::string> MemoLines() { return ToStd(Page().MemoLines()); }

  // The command line's report of the same worksheet in the same language.
  static std::vector<std::string> LayoutReport(const Worksheet& ws, std::int32_t language, bool tag_mode = false) {
    // Static and independent of the window: it builds its own controls from the built-in layout
    // and the same language file. Language 0 uses '.' as the decimal separator and any other
    // language uses ','.
    report::ReportControls controls(layout::BuiltInWindowLayout());
    EXPECT_TRUE(controls.ApplyLanguageLines(LanguageLines(language)).ok);
    report::LayoutViewSettings settings;
    settings.decimal_separator = language == 0 ? "." : ",";
    settings.date_time_text = "23/05/2014 14:07:31";
    settings.tag_mode = tag_mode;
    return report::BuildReport(report::LayoutReportView(controls, ws, settings));
  }

  QString Path(const char* name) const { return AppDir() + QString::fromLatin1(name); }
};

// --- Preview ------------------------------------------------------------------

struct LanguageCase {
  const char* name;
  std::int32_t language;  // Opts[12]; the Yes/No words follow it
};

class PreviewTest : public ReportsPageTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PreviewTest, TheWindowsReportIsTheCommandLinesApartFromTheDates) {
  const std::int32_t language = GetParam().language;
  // The seed differs per language, so the English and Dutch runs check different random
  // worksheets, yet each run repeats exactly.
  std::mt19937 random(20240523 + static_cast<unsigned>(language));
  // One example worksheet plus four random ones: five worksheets in each language.
  std::vector<Worksheet> worksheets = {ExampleDwelling()};
  for (int i = 0; i < 4; ++i) worksheets.push_back(RandomWorksheet(random));
  for (std::size_t i = 0; i < worksheets.size(); ++i) {
    SCOPED_TRACE(i == 0 ? std::string("example dwelling") : "random worksheet " + std::to_string(i));
    Worksheet& ws = worksheets[i];
    ws.Opts[opt::kLanguage] = language;
    // Only the example dwelling gets its Yes/No words set to match the language; the random
    // worksheets keep their random option values.
    if (i == 0) ws.Opts[opt::kReportYesNo] = language;
    ShowWorksheet(ws, language);
    Preview();
    const std::vector<std::string> window = MemoLines();
    const std::vector<std::string> layout = LayoutReport(ws, language);
    // This check is fatal so the indexed loop below never reads past the end of `layout`.
    ASSERT_EQ(window.size(), layout.size());
    for (std::size_t n = 0; n < window.size(); ++n) {
      // Index 1 and size-2 are the two date lines, which WithoutDateLines also removes.
      if (n == 1 || n == window.size() - 2) continue;  // the date lines
      EXPECT_EQ(window[n], layout[n]) << "line " << n + 1;
    }
  }
}

// The last argument names each instance after its case, for example English or Dutch.
INSTANTIATE_TEST_SUITE_P(BothLanguages, PreviewTest,
                         ::testing::Values(LanguageCase{"English", 0}, LanguageCase{"Dutch", 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// The date lines follow the locale (here a fixed one, not the machine's).
TEST_F(ReportsPageTest, DateLinesShowTheLocalesDateAndTime) {
  struct Case {
    QLocale locale;
    const char* date_time;
    const char* midnight;
  };
  for (const Case& c : {Case{QLocale(QLocale::English, QLocale::UnitedKingdom), "23/05/2014 14:07:31", "23/05/2014"},
                        Case{QLocale(QLocale::Dutch, QLocale::Netherlands), "23-05-2014 14:07:31", "23-05-2014"}}) {
    SCOPED_TRACE(c.date_time);
    // The default locale is changed before ShowWorksheet, so the fresh window is opened under it.
    QLocale::setDefault(c.locale);
    ShowWorksheet(ExampleDwelling(), 0);
    Preview();
    const std::vector<std::string> lines = MemoLines();
    // The second line carries a "Date:" label padded to a fixed width; the last line but one shows
    // the date and time alone.
    EXPECT_EQ(lines[1], std::string("Date:      ") + c.date_time);
    EXPECT_EQ(lines[lines.size() - 2], c.date_time);

    // At 00:00:00 the time part is dropped: the second line becomes "Date:      23/05/2014" in the
    // UK case.
    FixClock(QDateTime(QDate(2014, 5, 23), QTime(0, 0, 0)));
    Preview();
    EXPECT_EQ(MemoLines()[1], std::string("Date:      ") + c.midnight) << "midnight shows the date only";
  }
  // Restores the default locale so later tests in the same process are not affected by the last
  // case.
  QLocale::setDefault(QLocale::system());
}

TEST(ReportDateTimeText, TakesTheTimeZoneOutOfTheLongTimeFormat) {
  const struct {
    const char* format;
    const char* without_zone;
  } cases[] = {
      {"HH:mm:ss t", "HH:mm:ss"},      {"h:mm:ss AP t", "h:mm:ss AP"}, {"t HH:mm:ss", "HH:mm:ss"},
      {"HH:mm:ss tttt", "HH:mm:ss"},   {"H 'uur' mm t", "H 'uur' mm"}, {"HH'h'mm 'at' t", "HH'h'mm 'at'"},
      {"h:mm:ss t AP", "h:mm:ss AP"},  {"HH:mm:ss", "HH:mm:ss"},
  };
  // The zone field and the space beside it are removed; quoted text is kept. In "HH'h'mm 'at' t"
  // the t inside 'at' stays and only the bare trailing t goes; "tttt" goes as a whole; a format
  // without a zone comes back unchanged.
  for (const auto& c : cases)
    EXPECT_EQ(app::TimeFormatWithoutZone(QString::fromLatin1(c.format)), QString::fromLatin1(c.without_zone))
        << c.format;
  const QDateTime evening(QDate(2014, 5, 23), QTime(14, 7, 31));
  EXPECT_EQ(app::ReportDateTimeText(QLocale(QLocale::English, QLocale::UnitedKingdom), evening), "23/05/2014 14:07:31");
  EXPECT_EQ(app::ReportDateTimeText(QLocale(QLocale::Dutch, QLocale::Netherlands), evening), "23-05-2014 14:07:31");
  // At midnight only the date is given, matching the memo's date line.
  EXPECT_EQ(app::ReportDateTimeText(QLocale(QLocale::English, QLocale::UnitedKingdom),
                                    QDateTime(QDate(2014, 5, 23), QTime(0, 0))),
            "23/05/2014");
}

TEST_F(ReportsPageTest, ASecondPreviewReplacesTheFirst) {
  ShowWorksheet(ExampleDwelling(), 0);
  Preview();
  const std::vector<std::string> first = MemoLines();
  // This checks the example's line count, which Save and the PDF tests rely on too.
  EXPECT_EQ(first.size(), kExampleLineCount);
  FixClock(kLaterTime);
  // This text must be gone after the next preview, which shows that Preview replaces the memo
  // instead of appending to it.
  Memo()->appendPlainText(QStringLiteral("typed after the first preview"));
  Preview();
  const std::vector<std::string> second = MemoLines();
  EXPECT_EQ(WithoutDateLines(second), WithoutDateLines(first));
  // The later clock changes the date line, which shows that the report was rebuilt and not kept.
  EXPECT_NE(second[1], first[1]);
}

TEST_F(ReportsPageTest, PreviewShowsTheWorksheetNotTheStaleEdits) {
  ShowWorksheet(ExampleDwelling(), 0);
  // The value goes into the worksheet directly, so the edit still shows the old value until
  // something refreshes it.
  Ws().Vals[1] = 77.5;  // stored, not yet shown
  Preview();
  // The edit now shows 77.5 right-aligned in eight characters with two decimals, so Preview has
  // put the worksheet into the edits first.
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("   77.50"));
  EXPECT_EQ(WithoutDateLines(MemoLines()), WithoutDateLines(LayoutReport(Ws(), 0)));
}

// With the tag display on, the refresh only says so and the report prints
// what the edits show: their tag labels.
TEST_F(ReportsPageTest, TagModeBuildsTheReportFromTheTagTexts) {
  Worksheet ws = ExampleDwelling();
  // The same row mask is in the worksheet shown and in the one passed to LayoutReport below.
  SetProjectRowMask(ws, 0);
  ShowWorksheet(ws, 0);
  // The display is filled before TagMode is set; the loop below then overwrites each edit with its
  // tag text.
  Form().Display().ShowWorksheet();
  Form().Display().TagMode = true;
  for (QObject* component : Form().Components().InOrder())
    if (auto* edit = qobject_cast<QLineEdit*>(component); edit != nullptr && app::KindOf(edit) == app::ComponentKind::kEdit)
      edit->setText(QString::fromStdString(settings::TagText(edit->objectName().toStdString(), app::TagOf(edit))));
  // Exactly one message is announced; a second one would fail as unexpected in ScriptedDialogs.
  Dialogs().ExpectMessage();
  Preview();
  ASSERT_EQ(Dialogs().Shown().size(), 1u);
  EXPECT_TRUE(Dialogs().Shown().back().text.endsWith(QStringLiteral("In Tagmode")));
  const std::vector<std::string> lines = MemoLines();
  ASSERT_EQ(lines.size(), kExampleLineCount);
  // The project name row shows that edit's tag text instead of a value.
  EXPECT_EQ(lines[3], "Project Name: 1402: 2");
  // tag_mode=true makes the command line print tag texts as well, so the two reports can be
  // compared line by line.
  EXPECT_EQ(WithoutDateLines(lines), WithoutDateLines(LayoutReport(ws, 0, true)));
}

// --- The memo -----------------------------------------------------------------

TEST_F(ReportsPageTest, MemoIsAnEditableFixedPitchMemoWithoutWrapping) {
  QPlainTextEdit* memo = Memo();
  ASSERT_NE(memo, nullptr);
  EXPECT_FALSE(memo->isReadOnly());
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_NE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_NE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  const QFontMetrics metrics(memo->font());
  // Every character, including '²' and a space, must advance as far as '0', so report columns line
  // up in the memo.
  for (const QChar c : QStringLiteral("iW. m²0"))
    EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(u'0')) << "columns line up: " << QString(c).toStdString();
  EXPECT_EQ(memo->font().pixelSize(), 13);
  EXPECT_TRUE(memo->toPlainText().isEmpty()) << "empty until the first Preview";
}

// --- Save ---------------------------------------------------------------------

TEST_F(ReportsPageTest, SaveWritesTheMemoAsEditedWithCrLf) {
  ShowWorksheet(ExampleDwelling(), 0);
  Preview();
  // The cursor goes to the start, so the typed text becomes the beginning of the first line and
  // adds no new line.
  Memo()->moveCursor(QTextCursor::Start);
  QTest::keyClicks(Memo(), QStringLiteral("Checked by: J. Smit "));
  // The save dialog is used as the last use left it.
  Form().SaveDialog().title = QStringLiteral("Save the dimensions");
  Form().SaveDialog().filter = QStringLiteral("Dimension files|*.txt");
  Form().SaveDialog().filter_index = 1;
  const QString path = Path("report.txt");
  Dialogs().ExpectSaveFile(path);
  Click("Bu1502");
  EXPECT_EQ(Dialogs().LastFileDialog().title, QStringLiteral("Save the dimensions"));
  EXPECT_EQ(Dialogs().LastFileDialog().filter, QStringLiteral("Dimension files|*.txt"));

  const QByteArray bytes = FileBytes(path);
  QByteArray expected;
  // Every line, the last included, is UTF-8 followed by CRLF.
  for (const QString& line : Page().MemoLines()) expected += line.toUtf8() + "\r\n";
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(bytes.startsWith("Checked by: J. Smit ")) << "the typed text, no byte-order mark";
  // The count is unchanged because the typed text has no newline and joins the first line.
  EXPECT_EQ(Page().MemoLines().size(), static_cast<qsizetype>(kExampleLineCount));
  // The last line is empty, so the file ends in the previous line's CRLF followed by the empty
  // line's CRLF.
  EXPECT_TRUE(bytes.endsWith("\r\n\r\n")) << "the report's last line is blank";
}

TEST_F(ReportsPageTest, SaveBeforePreviewWritesAnEmptyFile) {
  const QString path = Path("report.txt");
  // The older content shows that the save truncates the file instead of leaving it in place.
  PutFile(path, "an older report\r\n");
  Dialogs().ExpectSaveFile(path);
  Click("Bu1502");
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(FileBytes(path), QByteArray());
}

TEST_F(ReportsPageTest, CancelWritesNothing) {
  ShowWorksheet(ExampleDwelling(), 0);
  Preview();
  const QString path = Path("report.txt");
  PutFile(path, "kept\r\n");
  // An empty answer cancels; both the Save and the PDF dialog are cancelled in turn.
  Dialogs().ExpectSaveFile(QString());
  Click("Bu1502");
  Dialogs().ExpectSaveFile(QString());
  Click("Bu1503");
  EXPECT_EQ(FileBytes(path), QByteArray("kept\r\n"));
  EXPECT_FALSE(QFileInfo::exists(Path("report.pdf")));
  // Hidden files are counted too, so the only file in the folder must be report.txt.
  EXPECT_EQ(QDir(AppDir()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "nothing else left behind";
}

// A file that can't be written: a box naming it and why, the memo and the
// file as they were.
struct UnwritableCase {
  const char* name;
  const char* button;
  const char* file;
};

class UnwritableTest : public ReportsPageTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTest, ShowsTheFileAndKeepsEverything) {
  ShowWorksheet(ExampleDwelling(), 0);
  Preview();
  Memo()->appendPlainText(QStringLiteral("an edit that must survive"));
  const QString memo_before = Memo()->toPlainText();
  const QString read_only = Path(GetParam().file);
  PutFile(read_only, "the client's copy\r\n");
  // Read permission only, for owner, group and others, so opening the file for writing fails.
  ASSERT_TRUE(QFile::setPermissions(read_only, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  // The folder does not exist, so no file can be created at this path.
  const QString missing_folder = Path("no such folder/report.txt");
  for (const QString& path : {read_only, missing_folder}) {
    SCOPED_TRACE(path.toStdString());
    Dialogs().ExpectSaveFile(path);
    // The error box is announced before each click; without it ScriptedDialogs would fail the test
    // as an unexpected dialog.
    Dialogs().ExpectMessage();
    Click(GetParam().button);
    const QString box = Dialogs().Shown().back().text;
    EXPECT_TRUE(box.contains(path)) << box.toStdString();
    // Longer than the path plus two characters, so the box holds a reason as well as the file
    // name.
    EXPECT_GT(box.size(), path.size() + 2) << "and why";
    // A failed write must leave the memo exactly as it was, including the appended edit.
    EXPECT_EQ(Memo()->toPlainText(), memo_before);
  }
  EXPECT_EQ(FileBytes(read_only), QByteArray("the client's copy\r\n"));
  // The failed save must not create the missing folder.
  EXPECT_FALSE(QFileInfo::exists(Path("no such folder")));
}

INSTANTIATE_TEST_SUITE_P(SaveAndPdf, UnwritableTest,
                         ::testing::Values(UnwritableCase{"Save", "Bu1502", "report.txt"},
                                           UnwritableCase{"Pdf", "Bu1503", "report.pdf"}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- PDF ----------------------------------------------------------------------

TEST_F(ReportsPageTest, PdfIsAValidPdfThroughTheSharedDialog) {
  ShowWorksheet(ExampleDwelling(), 0);
  Preview();
  // These shared dialog settings point to a .txt file and filter index 2; the PDF dialog must not
  // use them.
  Form().SaveDialog().file_name = Path("house.txt");
  Form().SaveDialog().filter = QStringLiteral("Dimension files|*.txt");
  Form().SaveDialog().filter_index = 2;
  // The answer has no extension; the checks below expect ".pdf" to be added.
  Dialogs().ExpectSaveFile(Path("house"));  // typed without an extension
  Click("Bu1503");
  EXPECT_EQ(Dialogs().LastFileDialog().filter, QStringLiteral("PDF files|*.pdf"));
  EXPECT_EQ(Dialogs().LastFileDialog().filter_index, 1);
  EXPECT_EQ(Dialogs().LastFileDialog().title, QStringLiteral("Save the worksheet report as"));
  // The proposed name is sapdata-report.pdf in the folder of the current data file, not house.txt
  // as set above.
  EXPECT_EQ(Dialogs().LastFileDialog().file_name,
            QFileInfo(Doc().DataFile).dir().filePath(QStringLiteral("sapdata-report.pdf")))
      << "the report's own name beside the data file, not the last name used";
  // Only the name with the added extension is written.
  EXPECT_FALSE(QFileInfo::exists(Path("house")));
  const QByteArray pdf = FileBytes(Path("house.pdf"));
  // A PDF starts with its "%PDF-" header and, once trailing whitespace is trimmed, ends with
  // "%%EOF".
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

// The text read back out of the PDF holds every line of the memo, in order,
// and every page its number.
TEST_F(ReportsPageTest, PdfHoldsEveryLinesText) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // Without pdftotext the test is skipped instead of failed.
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  for (const std::int32_t language : {0, 1}) {
    SCOPED_TRACE(language);
    Worksheet ws = ExampleDwelling();
    ws.Opts[opt::kReportYesNo] = language;
    ShowWorksheet(ws, language);
    Preview();
    // A tab and non-ASCII characters test how text that was typed by hand comes out in the PDF.
    Memo()->appendPlainText(QStringLiteral("Opmerking: tapwater\tgemeten, U-waarde ≤ 0,35"));
    const QString path = Path(language == 0 ? "report-en.pdf" : "report-nl.pdf");
    Dialogs().ExpectSaveFile(path);
    Click("Bu1503");

    QProcess process;
    // -layout keeps each line's words together, and "-" sends the text to standard output.
    process.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                              QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // simplified() turns every run of whitespace into one space, so page breaks and layout padding
    // do not affect the search.
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();

    qsizetype from = 0;
    for (const QString& line : Page().MemoLines()) {
      // Each line gets the same normalisation, with its tab made a space first; blank lines have
      // nothing to find and are skipped.
      const QString wanted = QString(line).replace(u'\t', u' ').simplified();
      if (wanted.isEmpty()) continue;
      // Searching from the end of the previous match makes the lines appear in memo order.
      const qsizetype at = text.indexOf(wanted, from);
      EXPECT_GE(at, 0) << "missing or out of order: [" << wanted.toStdString() << "]";
      // `from` moves on only after a hit, so one missing line does not hide the lines after it.
      if (at >= 0) from = at + wanted.size();
    }
    // Every page numbered: "1 / n" to "n / n", more than one page.
    const QRegularExpressionMatch first = QRegularExpression(QStringLiteral("\\b1 / (\\d+)\\b")).match(text);
    ASSERT_TRUE(first.hasMatch());
    const int pages = first.captured(1).toInt();
    EXPECT_GT(pages, 1);
    // Pages 2 to n must each show "k / n", for example "2 / 3" and "3 / 3" when there are three
    // pages.
    for (int page = 2; page <= pages; ++page)
      EXPECT_TRUE(text.contains(QStringLiteral("%1 / %2").arg(page).arg(pages))) << page;
  }
}

}  // namespace
}  // namespace wendrel::testing_gui
