// Language files in the window: the switch between English and Dutch,
// applying lines of every kind, the language tools of the Debug tools menu,
// broken files, and the two files the program ships.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "app/frame/status_bar.h"
#include "language/lang_file.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

// Both the Load and the Save tool must hand this filter to the file dialog (checked at 385 and
// 459), while the form's own open and save dialogs keep their own filters, which the same tests
// check stay unchanged.
const QString kLanguageFilter = QStringLiteral("Sap Language files|*.lng|All files|*.*");

// The shipped files, placed beside the test program by the build.
QString Shipped(const QString& name) { return QCoreApplication::applicationDirPath() + QStringLiteral("/data/") + name; }

// A failed read records a non-fatal failure naming the path but still returns what was collected,
// so callers go on with a possibly empty list. The shipped-file tests compare whole lists, so an
// empty one shows up there as missing lines.
std::vector<std::string> FileLines(const QString& path) {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadLanguageFile(path.toStdString(), lines).ok) << path.toStdString();
  return lines;
}

// A file that cannot be opened gives an empty array, so a missing file and an empty file compare
// alike; the save test relies on this to express "not written" as an empty QByteArray.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every line, the last included, ends in CR LF, so {"a", "b"} gives "a\r\nb\r\n", the same line
// ends the memo save is expected to write at 462.
QByteArray CrLf(std::initializer_list<const char*> lines) {
  QByteArray bytes;
  for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
  return bytes;
}

class LanguageTest : public WindowTest {
 protected:
  // DataDir ends in a slash so file names can be appended directly. It lies under AppDir, while
  // Shipped reads from the test program's own folder.
  QString DataDir() { return AppDir() + QStringLiteral("data/"); }

  // A fatal assertion here only leaves this helper, not the calling test, so a failed write still
  // lets the test run on and fail later on the missing text.
  void PutFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // The copy is removed first because QFile::copy does not overwrite an existing file. The folder
  // argument must end in a slash, since the name is appended to it as is.
  void Ship(const QString& name, const QString& folder) {
    ASSERT_TRUE(QFile::exists(Shipped(name))) << "build the resources first";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::remove(folder + name);
    ASSERT_TRUE(QFile::copy(Shipped(name), folder + name));
  }
  void ShipLanguageFiles() {
    Ship(QStringLiteral("compe.lng"), DataDir());
    Ship(QStringLiteral("compn.lng"), DataDir());
  }

  // A real mouse click, so the button's clicked handlers run as they would for a user.
  void Click(const char* button) {
    auto* widget = Form().Find<QAbstractButton>(QString::fromLatin1(button));
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  // The text a language line's caption sets, whatever kind of control.
  QString Caption(const char* name) {
    // The casts are tried in order: label, button, group box, action. The first match decides. Any
    // other kind adds a failure and returns an empty string, so the caller's comparison cannot
    // pass silently.
    QObject* component = Form().FindComponent(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(component)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(component)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(component)) return group->title();
    if (auto* action = qobject_cast<QAction*>(component)) return action->text();
    ADD_FAILURE() << name << " has no caption";
    return {};
  }
  // When Combo finds no combo box the list stays empty, which then fails the caller's comparison.
  QStringList Items(const char* name) {
    QStringList items;
    if (QComboBox* combo = Combo(name))
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  QString Panel0() { return Form().Status()->PanelText(0); }

  // The worksheet still takes input and calculates: 10 m² at 2.5 m.
  void ExpectWorkingWorksheet() {
    // Return is pressed after each value so the box takes it. 10 × 2.5 gives 25, shown with three
    // decimals as 25.000. The trim ignores any padding around the number.
    Type(Edit("Ed0101"), QStringLiteral("10"), Qt::Key_Return);
    Type(Edit("Ed0102"), QStringLiteral("2.5"), Qt::Key_Return);
    EXPECT_EQ(Edit("Ed0103")->text().trimmed(), QStringLiteral("25.000"));
  }
};

TEST_F(LanguageTest, SwitchingToDutchAndBackReplacesCaptionsItemsHintsAndMessages) {
  ShipLanguageFiles();
  // Three choices are set away from their defaults and the document is marked modified, so each
  // language step can show that rebuilding items keeps both the choices and Modified.
  Worksheet& ws = Ws();
  ws.Opts[21] = 2;  // Cb0201
  ws.Opts[23] = 1;  // Cb0203
  ws.Opts[37] = 3;  // Cb1301
  Doc().MarkModified();

  // The Dutch texts hold non-ASCII letters such as the ë in kopiëren, hence the fromUtf8 at 138.
  struct Text {
    const char* name;
    const char* english;
    const char* dutch;
  };
  const Text captions[] = {
      {"Lb0101", "1. Overall dwelling dimensions", "1. Afmetingen van de woning"},
      {"Gb0202", "Infiltration", "Infiltratie"},
      {"Ch0401", "Instantanious water heating at point", "Doorstroomtoestel bij het tappunt"},
      {"Bu0702", "Secundary", "Bijverwarming"},
      {"St1690", "Leftclick to copy color. Rightclick to set selected color.",
       "Klik om de kleur te kopiëren. Rechtsklik om de gekozen kleur in te stellen."},
      {"Mn00Files", "Files", "Bestand"},
      {"Mp06Tx1", "Single glazed", "Enkel glas"},
      {"Lb0728", "Main system", "Hoofdverwarming"},  // message 38 through ShowWorksheet
  };
  struct Step {
    const char* button;
    bool dutch;
    const char* file;
  };
  // Dutch comes first, so the English step has to bring every text back from compe.lng rather than
  // find it still in place from before.
  for (const Step& step : {Step{"SpDutch", true, "compn.lng"}, Step{"SpEnglish", false, "compe.lng"}}) {
    SCOPED_TRACE(step.button);
    Click(step.button);
    for (const Text& c : captions) EXPECT_EQ(Caption(c.name), QString::fromUtf8(step.dutch ? c.dutch : c.english)) << c.name;
    // Cb0203 holds two items in either language. Its choice, set through Opts[23] = 1, is still
    // index 1 after the rebuild.
    EXPECT_EQ(Items("Cb0203"), step.dutch ? QStringList({"Nee", "Ja"}) : QStringList({"No", "Yes"}));
    EXPECT_EQ(Combo("Cb0203")->currentIndex(), 1);
    // Opts[37] = 3 selects the fourth item, whose text must follow the language.
    EXPECT_EQ(Combo("Cb1301")->currentText(),
              step.dutch ? QStringLiteral("Vlakke plaat, onafgedekt") : QStringLiteral("Flat plate, unglazed"));
    // Rebuilding the items ran no choice handler: the choices and Modified
    // are as they were.
    EXPECT_EQ(Combo("Cb0201")->currentIndex(), 2);
    EXPECT_EQ(ws.Opts[21], 2);
    EXPECT_EQ(Doc().Modified(), 1);
    const QString hint = step.dutch ? QStringLiteral("Rechtsklik om de belemmeringsfactor te kiezen")
                                    : QStringLiteral("Rightclick to select shade factor");
    // The hint is checked both as the control's hint and as its tooltip, so the two must always be
    // set together.
    EXPECT_EQ(app::HintOf(Edit("Ed0601")), hint);
    EXPECT_EQ(Edit("Ed0601")->toolTip(), hint);
    EXPECT_TRUE(app::HintOf(Combo("Cb0201")).isEmpty()) << "the layout names the edit it switches, no hint";
    EXPECT_TRUE(Combo("Cb0201")->toolTip().isEmpty());
    EXPECT_EQ(app::MesText(11), step.dutch ? QStringLiteral("Programma afsluiten?") : QStringLiteral("Quit the program?"));
    // The language option is 1 for Dutch and 0 for English, and kReportYesNo is expected to follow
    // it in both steps.
    EXPECT_EQ(ws.Opts[opt::kLanguage], step.dutch ? 1 : 0);
    EXPECT_EQ(ws.Opts[opt::kReportYesNo], step.dutch ? 1 : 0);
    EXPECT_EQ(Panel0(), DataDir() + QString::fromLatin1(step.file));
    // Me0001 must stay hidden through both switches.
    EXPECT_FALSE(Form().Find<QWidget>(u"Me0001")->isVisible());
  }
}

TEST_F(LanguageTest, AnApplicationFolderWithAPointStillFindsTheDutchFile) {
  // The folder name holds a point. The Dutch switch must still find data/compn.lng beneath it.
  const QString dotted = AppDir() + QStringLiteral("wendrel-9.80/");
  Ship(QStringLiteral("compn.lng"), dotted + QStringLiteral("data/"));
  // The new folder is set before PrepareStartup, so the startup work and the later switch both use
  // the dotted path.
  Form().SetAppDir(dotted);
  Form().PrepareStartup();
  Click("SpDutch");  // a file not found would show a message the script does not expect
  EXPECT_EQ(Panel0(), dotted + QStringLiteral("data/compn.lng"));
  EXPECT_EQ(Caption("Lb0101"), QStringLiteral("1. Afmetingen van de woning"));
}

TEST_F(LanguageTest, LinesChangeTheWindowByTheirClass) {
  struct Expect {
    const char* name;
    // Each expectation reads one thing from the component: its caption, its hint (hint and
    // tooltip), its item list, or a message text.
    enum { Caption, Hint, ItemList, Message } what;
    const char* text;  // items joined by "|"; for Message the index is in `name`
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<Expect> expect;
  };
  // Each case's lines become the whole compe.lng. For example, "Heat = loss" leaves the caption
  // "Heat " with the blank before '=' kept, and WnD.0020 sets message 20 to "Twenty ".
  const Case cases[] = {
      {"an '=' in a caption or message cuts it",
       {"Form1.Lb0101:TLabel;Heat = loss", "WnD.0020:TArray;Twenty = 20"},
       {{"Lb0101", Expect::Caption, "Heat "}, {"20", Expect::Message, "Twenty "}}},
      {"the window part is not used",
       {"FHelp.Lb0101:TLabel;Through another window", "FAbout.Gb0101:TGroupBox;Also"},
       {{"Lb0101", Expect::Caption, "Through another window"}, {"Gb0101", Expect::Caption, "Also"}}},
      {"a combo box is rebuilt from its Items[0] line",
       {"Form1.Cb0203:TComboBox;Items[0]=Nee", "Form1.Cb0203:TComboBox;Items[1]=Ja",
        "Form1.Cb0203:TComboBox;Items[2]=Misschien"},
       {{"Cb0203", Expect::ItemList, "Nee|Ja|Misschien"}}},
      {"item lines without Items[0] are added to the items there are",
       {"Form1.Cb0203:TComboBox;Items[1]=Ja"},
       {{"Cb0203", Expect::ItemList, "No|Yes|Ja"}}},
      {"an edit line without '=' clears the hint",
       {"Form1.Ed0601:TEdit;Rightclick to select"},
       {{"Ed0601", Expect::Hint, ""}}},
      {"hints of labels, check boxes and memos",
       {"Form1.Lb0105:TLabel;Hint=Begane grond", "Form1.Ch0401:TCheckBox;Hint=Tappunt",
        "Form1.Me0101:TMemo;Hint=Afmetingen", "Form1.Me0101:TMemo;No caption for a memo"},
       {{"Lb0105", Expect::Hint, "Begane grond"}, {"Lb0105", Expect::Caption, "Ground floor 1"},
        {"Ch0401", Expect::Hint, "Tappunt"}, {"Me0101", Expect::Hint, "Afmetingen"}}},
      {"component names match in any case",
       {"Form1.lb0101:TLabel;lower case", "Form1.MN00FILES:TMenuItem;Bestanden"},
       {{"Lb0101", Expect::Caption, "lower case"}, {"Mn00Files", Expect::Caption, "Bestanden"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh window for each case keeps texts applied in one case from leaking into the next.
    OpenWindow(kEnglish);
    // Choice 2 only exists once a case has given Cb0203 a third item (Misschien, or Ja after No
    // and Yes); the ItemList check then expects it back at 230.
    Ws().Opts[23] = 2;
    QByteArray bytes;
    // The lines are joined with CR LF, as CrLf does.
    for (const std::string& line : c.lines) bytes += QByteArray::fromStdString(line) + "\r\n";
    PutFile(DataDir() + QStringLiteral("compe.lng"), bytes);
    // SetLang reads the compe.lng just written and applies it to the window and the messages.
    Form().Language().SetLang();
    for (const Expect& e : c.expect) {
      SCOPED_TRACE(e.name);
      const QString text = QString::fromUtf8(e.text);
      // The component is looked up once. The Hint case casts it to QWidget to read the tooltip, so
      // hint expectations are only used for widget controls.
      QObject* component = Form().FindComponent(QString::fromLatin1(e.name));
      switch (e.what) {
        case Expect::Caption: EXPECT_EQ(Caption(e.name), text); break;
        case Expect::Hint:
          EXPECT_EQ(app::HintOf(component), text);
          EXPECT_EQ(qobject_cast<QWidget*>(component)->toolTip(), text);
          break;
        case Expect::ItemList:
          EXPECT_EQ(Items(e.name).join(u'|'), text);
          // ShowWorksheet fills the controls from the worksheet again, which puts the Opts[23]
          // choice back into the rebuilt list.
          Form().Display().ShowWorksheet();
          EXPECT_EQ(Combo(e.name)->currentIndex(), 2) << "the choice comes back from Opts";
          break;
        // For messages, name holds the index as decimal text: atoi("20") gives 20.
        case Expect::Message: EXPECT_EQ(app::MesText(std::atoi(e.name)), text); break;
      }
    }
  }
}

TEST_F(LanguageTest, LinesForNoComponentOrNoMessageChangeNothing) {
  // Every message gets a known text first, so any line that touched a message would show.
  for (int i = 1; i <= kMessageCount; ++i) SetLanguageMessage(i, "message " + std::to_string(i));
  // The generated lines stand for every text the window carries. Comparing them before and after
  // covers all captions, items and hints at once.
  const std::vector<std::string> before = Form().Language().LanguageLines();
  // The lines cover message indices 0, 10000 and -001, a component found on no window, an unknown
  // name, a class that does not match the control, and classes that set nothing.
  PutFile(DataDir() + QStringLiteral("compe.lng"),
          CrLf({"WnD.0000:TArray;zero", "WnD.10000:TArray;ten thousand", "WnD.-001:TArray;minus one",
                "FAbout.Lb9901:TLabel;Only on the About window", "Form1.Xx0101:TLabel;No such control",
                "Form1.Ed0101:TRadioGroup;Caption of a radio group that is an edit",
                "Form1.Lb0101:TImage;A class that sets nothing", "Form1.Tv0301:TTreeView;Nothing either"}));
  Form().Language().SetLang();
  EXPECT_EQ(Form().Language().LanguageLines(), before);
  for (int i = 1; i <= kMessageCount; ++i) EXPECT_EQ(LanguageMessage(i), "message " + std::to_string(i)) << i;
}

TEST_F(LanguageTest, GenerateWritesTheWindowAndAPlaceholderForEmptyMessages) {
  // The data folder has to exist before Generate writes its file there.
  ASSERT_TRUE(QDir().mkpath(DataDir()));
  SetLanguageMessage(16, "Save as: ");
  SetLanguageMessage(38, "Main system");
  struct Case {
    int language;
    const char* file;
    const char* placeholder;
  };
  for (const Case& c : {Case{0, "compe.lng", "For future use"}, Case{1, "compn.lng", "Gereserveerd"}}) {
    SCOPED_TRACE(c.file);
    // The language option decides both the file name Generate writes and the placeholder it puts
    // into empty messages.
    Ws().Opts[opt::kLanguage] = c.language;
    SetLanguageMessage(20, "");  // the file read back last time gave it the placeholder
    const QString name = DataDir() + QString::fromLatin1(c.file);
    // The confirmation is answered yes, so the file is written.
    Dialogs().ExpectQuestion(true);
    Action("MnLnGenerate")->trigger();
    EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Save as: ") + name);
    EXPECT_FALSE(Form().Find<QWidget>(u"Me0001")->isVisible());
    // The lines are put into a set so each expected line can be checked for wherever it stands.
    const std::vector<std::string> lines = FileLines(name);
    const std::set<std::string> written(lines.begin(), lines.end());
    for (const std::string& line : {std::string("WnD.0020:TArray;") + c.placeholder, std::string("WnD.0016:TArray;Save as: "),
                                    std::string("Form1.Cb0203:TComboBox;Items[1]=Yes"),
                                    std::string("Form1.Mn00Files:TMenuItem;Files")})
      EXPECT_TRUE(written.count(line)) << line;

    // What was generated puts the window back as it was.
    Label("Lb0101")->setText(QStringLiteral("changed"));
    // In the Dutch pass, the generated compn.lng still holds the window's English texts, so
    // applying it brings back English captions, items and message 38, just as in the English pass.
    Combo("Cb0203")->clear();
    SetLanguageMessage(38, "changed");
    Form().Language().SetLang();
    EXPECT_EQ(Caption("Lb0101"), QStringLiteral("1. Overall dwelling dimensions"));
    EXPECT_EQ(Items("Cb0203"), QStringList({"No", "Yes"}));
    EXPECT_EQ(LanguageMessage(38), "Main system");
  }

  // The language option is still 1 from the last pass, so Generate targets compn.lng. Removing it
  // first means its absence proves the No answer wrote nothing.
  QFile::remove(DataDir() + QStringLiteral("compn.lng"));
  Dialogs().ExpectQuestion(false);
  Action("MnLnGenerate")->trigger();
  EXPECT_FALSE(QFile::exists(DataDir() + QStringLiteral("compn.lng"))) << "No writes nothing";
}

TEST_F(LanguageTest, ABrokenOrMissingFileNeverStopsTheStartUp) {
  // A fixed seed makes the noise the same on every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  QByteArray noise(200000, '\0');
  for (char& byte : noise) byte = static_cast<char>(random() & 0xFF);
  noise.replace("TArray", "TArrax");  // no accidental message line
  struct Case {
    const char* what;
    std::optional<QByteArray> bytes;  // nothing: no file
    bool reported;
  };
  // Only a missing file and a non-numeric message index are reported. An empty file, random bytes,
  // huge lines and lines without separators pass without a message.
  const Case cases[] = {
      {"no file", std::nullopt, true},
      {"an empty file", QByteArray(), false},
      {"random bytes", noise, false},
      {"a 5 MB line", "Form1.Lb0101:TLabel;" + QByteArray(5'000'000, 'x') + "\r\nForm1.Lb0102:TLabel;" +
                          QByteArray(3'000'000, '=') + "\n",
       false},
      {"missing separators", "Form1Lb0101TLabel\n.\n:\n;\n=\n.:;=\nForm1.Lb0101\nForm1.Lb0101:TLabel\r;x\r\n:TLabel;x\n", false},
      {"lines cut anywhere", "Form1.Cb0203:TComboBox;Items[\nForm1.Cb0203:TComboBox;Items[0\nWnD.00", false},
      {"a message index that is no number", CrLf({"Form1.Lb0101:TLabel;Kept", "WnD.12x:TArray;x", "Form1.Lb0102:TLabel;Never"}),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh window for each case, since the last case's applied lines are checked after the
    // loop.
    OpenWindow(kEnglish);
    SetLanguageMessage(37, "Cannot read the language file: ");
    // Every pass copies sapdata.dbl into the data folder before the startup ticks run.
    Ship(QStringLiteral("sapdata.dbl"), DataDir());
    const QString name = DataDir() + QStringLiteral("compe.lng");
    // The "no file" case comes first, so no earlier pass has left a compe.lng behind.
    if (c.bytes) PutFile(name, *c.bytes);
    if (c.reported) Dialogs().ExpectMessage();
    // The language option is reset between the second and third tick, so the file read is
    // compe.lng whatever the data file set.
    Form().StartupTick();
    Form().StartupTick();
    Ws().Opts[opt::kLanguage] = 0;  // whatever language the data file chose
    Form().StartupTick();
    if (c.reported) {
      EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Cannot read the language file: ") + name);
    }
    // After three ticks the startup must be at stage 3 and not terminating, whatever the file
    // held.
    EXPECT_EQ(static_cast<int>(Form().Stage()), 3);
    EXPECT_FALSE(Form().Terminating());
    // Panel 0 names the file even when it was missing or broken.
    EXPECT_EQ(Panel0(), name);
    // Applying language lines is never a change to the worksheet, so Modified stays 0.
    EXPECT_EQ(Doc().Modified(), 0);
    ExpectWorkingWorksheet();
  }
  // Lines before a bad one stay applied, lines after it are not.
  EXPECT_EQ(Caption("Lb0101"), QStringLiteral("Kept"));
  EXPECT_EQ(Caption("Lb0102"), QStringLiteral("Area m²"));
}

TEST_F(LanguageTest, RandomAndTruncatedLinesNeverBreakTheWindow) {
  // The shipped Dutch lines give realistic material to cut short. The assertion guarantees pick
  // never gets a zero range.
  const std::vector<std::string> shipped = FileLines(Shipped(QStringLiteral("compn.lng")));
  ASSERT_FALSE(shipped.empty());
  std::mt19937 random(7);
  // The result lies in [0, n). n is never 0 here: shipped is non-empty, whole.size() + 1 is at
  // least 1, and pieces has entries.
  auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  // The pieces mix real names, separators, class names, numbers too large for an int, stray
  // non-ASCII bytes and whitespace.
  const std::vector<std::string> pieces = {"Form1.", "WnD.", "Cb0203", "Cb0201", "Lb0101", "Ed0601", "Mn00Files",
                                           "Mp06Tx1", "Me0001", "Tv0301", "Sg0701", ":TComboBox;", ":TRadioGroup;",
                                           ":TLabel;", ":TArray;", ":TEdit;", ":TMemo;", "Items[", "Items[0]=", "]",
                                           "Hint=", "=", ";", ":", ".", "0042", "-7", "99999999999999999999",
                                           "\xC3", "\xA9", "\xFF\xFE", "\t", " "};
  // 100 batches of 100 lines each: even lines are a random-length prefix of a shipped line, from
  // empty to whole, and odd lines join zero to seven random pieces.
  for (int batch = 0; batch < 100; ++batch) {
    std::vector<std::string> lines;
    for (int n = 0; n < 100; ++n) {
      const std::string& whole = shipped[pick(shipped.size())];
      if (n % 2 == 0) {
        lines.push_back(whole.substr(0, pick(whole.size() + 1)));
      } else {
        std::string line;
        for (std::size_t k = pick(8); k > 0; --k) line += pieces[pick(pieces.size())];
        lines.push_back(line);
      }
    }
    // The lines go straight to ApplyLanguageLines with no file, and its result is not checked.
    // Only the window's later state matters.
    Form().Language().ApplyLanguageLines(lines);
  }
  // ShowWorksheet refreshes the controls after all batches, so the working check sees whatever the
  // lines left.
  Form().Display().ShowWorksheet();
  ExpectWorkingWorksheet();
}

TEST_F(LanguageTest, LoadLangFileOpensAFileInTheGuideMemoWithoutApplyingIt) {
  const QString name = AppDir() + QStringLiteral("edit.lng");
  PutFile(name, CrLf({"Form1.Lb0101:TLabel;1. Totale afmetingen", "WnD.0011:TArray;Afsluiten?"}));
  // The guide memo is where Load shows a language file's text for editing.
  auto* memo = Form().Find<QTextEdit>(ctl::kMe1701);
  ASSERT_NE(memo, nullptr);
  struct Case {
    const char* what;
    QString answer;
    QString memo_text;
  };
  // With OK the memo shows the file's lines joined by line feeds, with the CR LF gone. Cancel is
  // expected to leave the memo empty, not with the guide text.
  for (const Case& c : {Case{"OK", name, QStringLiteral("Form1.Lb0101:TLabel;1. Totale afmetingen\nWnD.0011:TArray;Afsluiten?")},
                        Case{"Cancel", QString(), QString()}}) {
    SCOPED_TRACE(c.what);
    memo->setPlainText(QStringLiteral("guide text"));
    Doc().MarkModified();  // the user changed the worksheet before
    Dialogs().ExpectOpenFile(c.answer);
    Action("MnLnLoad")->trigger();
    EXPECT_EQ(Dialogs().LastFileDialog().filter, kLanguageFilter);
    // The language dialog starts in the data folder, given without a trailing slash.
    EXPECT_EQ(Dialogs().LastFileDialog().initial_dir, AppDir() + QStringLiteral("data"));
    // Afterwards, the form's open dialog still has the data-file filter and AppDir, so loading a
    // language file leaves it as it was.
    EXPECT_EQ(Form().OpenDialog().filter, QStringLiteral("Sap Data Files|*.dbl|All files|*.*"));
    EXPECT_EQ(Form().OpenDialog().initial_dir, AppDir());
    EXPECT_EQ(memo->toPlainText(), c.memo_text);
    EXPECT_FALSE(memo->isHidden());
    EXPECT_FALSE(Form().LanguageEditor().MemoModified) << "a file just opened has no edits";
    EXPECT_EQ(Doc().Modified(), 1) << "opening a language file keeps the worksheet's changes unsaved";
    // Nothing from the loaded file is applied: the caption stays English and message 11 stays
    // empty.
    EXPECT_EQ(Caption("Lb0101"), QStringLiteral("1. Overall dwelling dimensions"));
    EXPECT_TRUE(LanguageMessage(11).empty());
  }
}

// Opening a language file for editing once cleared the worksheet's Modified,
// so a later Quit no longer offered to save the user's worksheet changes.
TEST_F(LanguageTest, QuitAfterLoadLangFileStillOffersToSaveTheWorksheet) {
  const QString name = AppDir() + QStringLiteral("edit.lng");
  PutFile(name, CrLf({"Form1.Lb0101:TLabel;x"}));
  // Typing a value with Return marks the worksheet modified before the language file is loaded.
  Type(Edit("Ed0101"), QStringLiteral("48.5"), Qt::Key_Return);
  Dialogs().ExpectOpenFile(name);
  Action("MnLnLoad")->trigger();
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);  // the changes must be offered
  Action("Mn00Quit")->trigger();
  // The save prompt must be the second dialog shown, carrying message kSaveChangesTo filled with
  // the data file's name.
  ASSERT_EQ(Dialogs().Shown().size(), 2U);
  EXPECT_EQ(Dialogs().Shown()[1].text, app::MesText(Msg::kSaveChangesTo).arg(QStringLiteral("sapdata.dbl")));
}

// The guide memo takes typing only while it holds a language file.
TEST_F(LanguageTest, EditingTheGuideMemoMarksOnlyTheMemoModified) {
  auto* memo = Form().Find<QTextEdit>(ctl::kMe1701);
  ASSERT_NE(memo, nullptr);
  const QString name = AppDir() + QStringLiteral("edit.lng");
  PutFile(name, CrLf({"Form1.Lb0101:TLabel;x"}));
  Dialogs().ExpectOpenFile(name);
  Action("MnLnLoad")->trigger();
  // The memo only takes typing once Load has put a file into it, so the load comes first.
  memo->setFocus();
  QTest::keyClicks(memo, QStringLiteral("x"));
  EXPECT_TRUE(Form().LanguageEditor().MemoModified);
  // Typing sets only the memo's own flag. The document's Modified stays 0 because nothing else
  // changed it in this test.
  EXPECT_EQ(Doc().Modified(), 0);
}

TEST_F(LanguageTest, SaveLangFileWritesTheGuideMemoOnlyAfterAnEditAndAYes) {
  SetLanguageMessage(12, "Save the changes?");
  const QString name = AppDir() + QStringLiteral("saved.lng");
  auto* memo = Form().Find<QTextEdit>(ctl::kMe1701);
  ASSERT_NE(memo, nullptr);
  struct Case {
    const char* what;
    bool modified;
    std::optional<bool> yes;        // nothing: not asked
    std::optional<QString> answer;  // nothing: no save dialog; empty: Cancel
    bool written;
  };
  // Only an edited memo leads to the question. Only Yes leads to the save dialog. Only a chosen
  // file leads to a write.
  const Case cases[] = {
      {"not edited", false, std::nullopt, std::nullopt, false},
      {"No", true, false, std::nullopt, false},
      {"Yes, then Cancel", true, true, QString(), false},
      {"Yes, then a file", true, true, name, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing the target each pass means FileBytes is empty unless this very pass wrote it.
    QFile::remove(name);
    // The memo is shown first, so the isHidden check at 465 proves every path of the save hides
    // it.
    memo->setVisible(true);
    // The memo holds a non-ASCII letter, which the expected bytes at 462 show written as UTF-8,
    // with CR LF after each line.
    memo->setPlainText(QStringLiteral("Form1.Lb0101:TLabel;Eén\nWnD.0001:TArray;x"));
    Form().LanguageEditor().MemoModified = c.modified;
    Doc().MarkModified();  // the worksheet has changes of its own
    if (c.yes) Dialogs().ExpectQuestion(*c.yes);
    if (c.answer) Dialogs().ExpectSaveFile(*c.answer);
    // The count before the save gives the index of the first dialog this save shows, the question
    // checked at 456.
    const std::size_t shown_before = Dialogs().Shown().size();
    Action("MnLgSave")->trigger();
    if (c.yes) {
      EXPECT_EQ(Dialogs().Shown()[shown_before].text, QStringLiteral("Save the changes?"));
    }
    if (c.answer) {
      EXPECT_EQ(Dialogs().LastFileDialog().filter, kLanguageFilter);
      EXPECT_EQ(Dialogs().LastFileDialog().initial_dir, AppDir() + QStringLiteral("data"));
    }
    EXPECT_EQ(FileBytes(name), c.written ? QByteArray("Form1.Lb0101:TLabel;E\xC3\xA9n\r\nWnD.0001:TArray;x\r\n") : QByteArray());
    // MemoModified ends up cleared on every path, including No and Cancel.
    EXPECT_FALSE(Form().LanguageEditor().MemoModified);
    EXPECT_EQ(Doc().Modified(), 1) << "saving a language file is no save of the worksheet";
    EXPECT_TRUE(memo->isHidden());
    // The form's own save dialog keeps its filter, in its own order with a trailing '|', and its
    // AppDir start folder.
    EXPECT_EQ(Form().SaveDialog().filter, QStringLiteral("All files|*.*|Sap Language files|*.lng|"));
    EXPECT_EQ(Form().SaveDialog().initial_dir, AppDir());
  }
}

// --- The shipped files ------------------------------------------------------

// A line's place: window, component, class and what of it the line sets
// (the caption, the hint or item i).
std::string Slot(const LangLine& line) {
  std::string what = line.key;
  // Message lines are told apart by window and index alone. A line without '=' sets the caption.
  // Otherwise the part before '=' names the slot: a line whose key is Items[1] gives
  // "...:TComboBox;Items[1]".
  if (line.class_name == "TArray") what.clear();
  else if (!line.has_equals) what = "caption";
  return line.window + "." + line.component + ":" + line.class_name + ";" + what;
}

TEST_F(LanguageTest, ShippedFilesNameTheWindowsControlsAndCoverEveryText) {
  // The font samples of the configuration page show their font's name, which
  // the program writes: a language line would put a wrong name there.
  const auto program_text = [](const LangLine& parts) { return parts.component.rfind("St163", 0) == 0; };
  // The window's own texts, as generated from it, each with text.
  std::set<std::string> window_slots;
  // Only slots whose text is not empty must be covered by the shipped files, and program-written
  // font samples are left out.
  for (const std::string& line : Form().Language().LanguageLines()) {
    const LangLine parts = SplitLangLine(line);
    const std::string& text = parts.has_equals ? parts.value : parts.key;
    if (!text.empty() && !program_text(parts)) window_slots.insert(Slot(parts));
  }
  // Lines for FAbout and FHelp are looked up in those windows' own component lists, the rest in
  // the main form.
  const app::ComponentList* about = Form().Slots().about->LanguageComponents();
  ASSERT_NE(about, nullptr);
  const app::ComponentList* help = Form().Slots().help->LanguageComponents();
  ASSERT_NE(help, nullptr);
  std::map<std::string, std::vector<std::string>> slots_by_file;
  for (const char* file : {"compe.lng", "compn.lng"}) {
    SCOPED_TRACE(file);
    std::set<std::string> covered;
    // Each shipped line's slot is recorded before the TArray skip, so the order comparison at 517
    // includes message lines.
    for (const std::string& line : FileLines(Shipped(QString::fromLatin1(file)))) {
      const LangLine parts = SplitLangLine(line);
      slots_by_file[file].push_back(Slot(parts));
      if (parts.class_name == "TArray") continue;
      const QString name = QString::fromStdString(parts.component);
      QObject* component = parts.window == "FAbout"  ? about->Find(name)
                           : parts.window == "FHelp" ? help->Find(name)
                                                     : Form().FindComponent(name);
      EXPECT_NE(component, nullptr) << line;
      // The class named in the line must be the control's actual class, so a line cannot silently
      // set nothing.
      EXPECT_EQ(app::ClassOf(component).toStdString(), parts.class_name) << line;
      EXPECT_TRUE(parts.window == "Form1" || parts.window == "FAbout" || parts.window == "FHelp") << line;
      EXPECT_FALSE(program_text(parts)) << line;
      covered.insert(Slot(parts));
    }
    // Every non-empty text of the window must have a line in each file.
    for (const std::string& slot : window_slots) EXPECT_TRUE(covered.count(slot)) << "no line for " << slot;
  }
  // Equal slot lists mean both files have the same lines in the same order, and only their texts
  // differ.
  EXPECT_EQ(slots_by_file["compe.lng"], slots_by_file["compn.lng"]) << "both files have the same lines in the same order";
}

// The About and Help windows speak the language of the main window.
TEST_F(LanguageTest, TheOtherWindowsFollowTheLanguage) {
  // The lines are generated anew on each call, so every check sees the state after the last apply.
  const auto has_line = [this](const char* line) {
    const std::vector<std::string> lines = Form().Language().LanguageLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // The generated lines include FAbout and FHelp entries, so finding Dutch texts there shows that
  // applying compn.lng reached those windows.
  ASSERT_TRUE(Form().Language().ApplyLanguageLines(FileLines(Shipped(QStringLiteral("compn.lng")))));
  EXPECT_TRUE(has_line("FAbout.Ts1801:TTabSheet;Versie"));
  EXPECT_TRUE(has_line("FAbout.MnAbBack:TMenuItem;Terug naar het hoofdvenster"));
  EXPECT_TRUE(has_line("FHelp.MnHpFont:TMenuItem;Lettertype"));
  ASSERT_TRUE(Form().Language().ApplyLanguageLines(FileLines(Shipped(QStringLiteral("compe.lng")))));
  EXPECT_TRUE(has_line("FAbout.Ts1801:TTabSheet;Version"));
  EXPECT_TRUE(has_line("FHelp.MnHpFont:TMenuItem;Fonts"));
}

TEST_F(LanguageTest, TheEnglishFileKeepsTheDesignedTexts) {
  const std::vector<std::string> designed = Form().Language().LanguageLines();
  // Unchanged generated lines after applying compe.lng mean the English file holds exactly the
  // window's designed texts.
  Form().Language().ApplyLanguageLines(FileLines(Shipped(QStringLiteral("compe.lng"))));
  EXPECT_EQ(Form().Language().LanguageLines(), designed);
}

TEST_F(LanguageTest, ShippedMessagesFitHowTheProgramComposesThem) {
  // Texts joined to a file name or line number: the blank or colon between
  // them is the message's own.
  struct Joined {
    int index;
    bool name_follows;  // else the name comes first
  };
  // For example, message 37 is followed by a file name ("Cannot read the language file: " at 327),
  // so it must end in a blank. Message 29 follows the name (" is no valid table"), so it must
  // start with a blank or a colon.
  const Joined joined[] = {{4, true},   {7, true},   {9, true},   {16, true},  {29, false}, {32, false},
                           {37, true},  {50, false}, {52, true},  {53, true},  {54, false}, {55, false},
                           {59, true},  {62, true},  {63, true},  {64, true},  {65, true},  {91, true},
                           {92, true},  {93, true},  {94, true},  {95, true},  {97, true},  {98, true},
                           {19, true},  {20, true},  {23, true},  {28, true},  {40, true},  {69, true},
                           {100, true}, {132, true}, {135, true}};

  // 50 to 67: texts the window composes itself; 70 to 82: what a held-value
  // prompt asks for; 83 to 90 and 49: the plausibility warnings; 91 to 99: undo,
  // the rating badge and the warnings' heading; 100 to 108: the comparison
  // window; 121 to 143: the improvements and the energy label.

  // 1 to 8, 17 to 36, 40, 68 and 69 (where free): a new assessment, the
  // missing basics, the recovery copy, input feedback and the lighting helper.
  const int in_use[] = {1,  2,  3,  6,  8,  17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 30, 31, 33, 34, 35,
                        36, 40, 68, 69,
                        4,  5,  7,  9,  10, 11, 12, 13, 14, 15, 16, 24, 29, 32, 37, 38, 39, 41, 49, 50, 51, 52,
                        53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72, 73, 74, 75,
                        76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95,
                        96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108,
                        121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137,
                        138, 139, 140, 141, 142, 143};

  // Every index from 1 to kMessageCount that is not in in_use must hold the file's placeholder,
  // and every listed one a real text.
  struct File {
    const char* name;
    const char* placeholder;
  };
  for (const File& file : {File{"compe.lng", "For future use"}, File{"compn.lng", "Gereserveerd"}}) {
    SCOPED_TRACE(file.name);
    // Clearing first means a message a file lacks stays empty and fails the used check, instead of
    // keeping a text from the other file.
    ClearMessages();
    Form().Language().ApplyLanguageLines(FileLines(Shipped(QString::fromLatin1(file.name))));
    for (int i = 1; i <= kMessageCount; ++i) {
      const bool used = std::find(std::begin(in_use), std::end(in_use), i) != std::end(in_use);
      if (used) {
        EXPECT_FALSE(LanguageMessage(i).empty()) << i;
        EXPECT_NE(LanguageMessage(i), file.placeholder) << i;
      } else {
        EXPECT_EQ(LanguageMessage(i), file.placeholder) << i;
      }
    }
    for (const Joined& j : joined) {
      const std::string& text = LanguageMessage(j.index);
      // A fatal check here keeps back() and front() from ever reading an empty string.
      ASSERT_FALSE(text.empty()) << j.index;
      if (j.name_follows) {
        EXPECT_TRUE(text.back() == ' ') << j.index << ": \"" << text << '"';
      } else {
        EXPECT_TRUE(text.front() == ' ' || text.front() == ':') << j.index << ": \"" << text << '"';
      }
    }
    // Messages 38 and 39 name the main and the secondary system, so the same text in both would
    // make them indistinguishable.
    EXPECT_NE(LanguageMessage(38), LanguageMessage(39)) << "the main and the secondary system";
  }
}

}  // namespace
}  // namespace wendrel::testing_gui
