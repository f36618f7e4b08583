// The "Configuration" page: the settings tree, the nine category colours and
// fonts, how they reach the window, and how they are kept.
#include <QAbstractButton>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTreeWidget>

#include "app/widgets/appearance.h"
#include "app/pages/configuration_page.h"
#include "app/frame/status_bar.h"
#include "settings/colours.h"
#include "tests/gui/data_folder.h"

namespace wendrel::testing_gui {
namespace {

// Drives the Configuration page of a started window with mouse presses on its settings tree,
// colour labels, swatches and font samples. It checks what reaches the window's other controls,
// the document's modified flag, the font file and a restarted window. The fixture ships the data
// files and the settings tree file, starts up and shows the page. Its helpers press named widgets,
// click tree nodes by their text and gather components by class. The colour of label or swatch
// 162n is Opts[79 + n], so Lb1623 is Opts[82]. A colour is held with red in the low byte, so in
// kNavy only blue is set, at 0x80.
constexpr std::uint32_t kNavy = 0x800000;

// Asks settings::IsDark about the colour's 8-bit red, green and blue; the alpha channel plays no
// part.
bool Dark(const QColor& colour) {
  return settings::IsDark({static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                           static_cast<std::uint8_t>(colour.blue())});
}

class ConfigurationTest : public DataWindowTest {
 protected:
  // ShipAll comes first, so the settings tree and language files of the second Ship call are in
  // place before StartUp reads the data folder; ShowPage then picks the page by its caption.
  void SetUp() override {
    DataWindowTest::SetUp();
    ShipAll();
    Ship({"s16settings.txt", "compe.lng", "compn.lng"});
    StartUp();
    ShowPage(QStringLiteral("Configuration"));
  }

  // The configuration slot is cast down without a check and dereferenced, so it must hold the
  // ConfigurationPage and must not be null.
  app::ConfigurationPage& Page() { return static_cast<app::ConfigurationPage&>(*Form().Slots().configuration); }
  Worksheet& Ws() { return Doc().Ws(); }
  app::WorksheetDocument& Doc() { return Form().Document(); }
  QWidget* Widget(const QString& name) { return Form().Find<QWidget>(name); }

  // Sends a separate press and release at (2, 2) inside the named widget, with no modifiers. A
  // missing widget fails with its name instead of crashing; ASSERT_NE returns only from this
  // helper, so the calling test goes on.
  void Press(const QString& name, Qt::MouseButton button) {
    QWidget* widget = Widget(name);
    ASSERT_NE(widget, nullptr) << name.toStdString();
    QTest::mousePress(widget, button, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(widget, button, Qt::NoModifier, QPoint(2, 2));
  }

  QTreeWidget* Tree() { return Form().Find<QTreeWidget>(ctl::kTv1601); }

  // The text must match exactly one node anywhere in the tree. The click lands on the middle of
  // the node's row in the viewport, so the node has to be laid out where it can be hit, with its
  // parents expanded.
  void ClickNode(const QString& text) {
    const QList<QTreeWidgetItem*> found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QRect place = Tree()->visualItemRect(found.front());
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
  }

  // Returns, in rising order, the numbers 1 to 5 of the group boxes Gb1601 to Gb1605 that would
  // show with the window. isVisibleTo ignores whether the window itself is on screen. Each box is
  // dereferenced, so all five must exist.
  std::vector<int> VisibleGroups() {
    std::vector<int> visible;
    for (int i = 1; i <= 5; ++i) {
      if (Form().Find<QGroupBox>(QStringLiteral("Gb160%1").arg(i))->isVisibleTo(&Form())) visible.push_back(i);
    }
    return visible;
  }

  // Every component of exactly this class.
  std::vector<QWidget*> AllOfClass(const char* class_name) {
    // Walks the components in their own order and compares app::ClassOf rather than the Qt class,
    // so only that exact class name matches.
    std::vector<QWidget*> found;
    for (QObject* component : Form().Components().InOrder()) {
      if (app::ClassOf(component) == QLatin1String(class_name)) found.push_back(qobject_cast<QWidget*>(component));
    }
    return found;
  }

  // The computed boxes are taken to be the disabled TEdit components, each cast to QLineEdit.
  std::vector<QLineEdit*> ComputedEdits() {
    std::vector<QLineEdit*> found;
    for (QWidget* widget : AllOfClass("TEdit"))
      if (!widget->isEnabled()) found.push_back(qobject_cast<QLineEdit*>(widget));
    return found;
  }

  // Replaces line k, counted from 1, of the font file, which must already have at least k lines.
  // Splitting on '\n' leaves each line's '\r', so the new line gets one back and the CRLF endings
  // stay.
  void WriteFontLine(int k, const QByteArray& line) {
    QList<QByteArray> lines = FileBytes(FontPath()).split('\n');
    lines[k - 1] = line + "\r";
    PutFile(FontPath(), lines.join('\n'));
  }
};

// One tree node by its text, and the group box numbers expected to show after it is clicked.
struct TreeCase {
  const char* node;
  std::vector<int> groups;
};

TEST_F(ConfigurationTest, TreeClickShowsTheGroupOfTheSection) {
  // Both the English sections and the Dutch-named one map to their group. General is last, so
  // group 1 is what the root click below must leave shown.
  const TreeCase cases[] = {{"Colors", {2}},         {"Data", {4}},    {"Files and maps", {1}},
                            {"Fonts", {3}},          {"Project", {5}}, {"Configuratie", {4}},
                            {"General", {1}}};
  // Each section's click must leave the second status panel empty; the root click is then checked
  // for putting its notice there.
  for (const TreeCase& c : cases) {
    ClickNode(QString::fromLatin1(c.node));
    EXPECT_EQ(VisibleGroups(), c.groups) << c.node;
    EXPECT_EQ(Form().Status()->PanelText(1), QString()) << c.node;
  }
  // The root: the notice, and the group shown stays.
  ClickNode(QStringLiteral("Settings"));
  EXPECT_EQ(Form().Status()->PanelText(1), app::MesText(Msg::kSelectSettingsGroup));
  EXPECT_EQ(VisibleGroups(), std::vector<int>{1});
  // The groups are in one spot.
  ClickNode(QStringLiteral("Colors"));
  // Backup shows group 4, whose top-left corner, mapped into the window, must match that of the
  // colours group, so switching sections does not move the content.
  const QPoint colours = Widget(QStringLiteral("Gb1602"))->mapTo(&Form(), QPoint());
  ClickNode(QStringLiteral("Backup"));
  EXPECT_EQ(Widget(QStringLiteral("Gb1604"))->mapTo(&Form(), QPoint()), colours);
}

// Under Dutch the tree comes from the Dutch file beside the designed one;
// its sections lie in the same places.
TEST_F(ConfigurationTest, UnderDutchTheTreeComesFromTheDutchFile) {
  // The Dutch tree file is shipped only after start-up, so it must be read when the language
  // changes.
  Ship({"s16settingsn.txt"});
  auto* dutch = Form().Find<QAbstractButton>(u"SpDutch");
  auto* english = Form().Find<QAbstractButton>(u"SpEnglish");
  ASSERT_TRUE(dutch != nullptr && english != nullptr);
  QTest::mouseClick(dutch, Qt::LeftButton);
  ShowPage(QStringLiteral("Configuration"));
  ASSERT_EQ(Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(Tree()->topLevelItem(0)->text(0), QStringLiteral("Instellingen"));
  const TreeCase cases[] = {{"Kleuren", {2}}, {"Gegevens", {4}}, {"Bestanden en mappen", {1}}, {"Project", {5}}};
  for (const TreeCase& c : cases) {
    ClickNode(QString::fromUtf8(c.node));
    EXPECT_EQ(VisibleGroups(), c.groups) << c.node;
  }
  QTest::mouseClick(english, Qt::LeftButton);
  ShowPage(QStringLiteral("Configuration"));
  EXPECT_EQ(Tree()->topLevelItem(0)->text(0), QStringLiteral("Settings"));
  // Without a Dutch file, Dutch keeps the designed tree.
  QFile::remove(DataDir() + QStringLiteral("s16settingsn.txt"));
  QTest::mouseClick(dutch, Qt::LeftButton);
  // No ShowPage here: the tree is checked right after the language click, and the designed root
  // must still be there.
  EXPECT_EQ(Tree()->topLevelItem(0)->text(0), QStringLiteral("Settings"));
}

TEST_F(ConfigurationTest, UnreadableSettingsFileKeepsTheBuiltInTree) {
  // A node two tabs under the root skips a level, so the file can't be read. SetLayout rereads it,
  // and the built-in tree with its five sections must stay.
  PutFile(DataDir() + QStringLiteral("s16settings.txt"), QByteArray("Settings\r\n\t\tToo deep\r\n"));
  Page().SetLayout();
  ShowPage(QStringLiteral("Configuration"));
  EXPECT_EQ(Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(Tree()->topLevelItem(0)->childCount(), 5);
  ClickNode(QStringLiteral("Data"));
  EXPECT_EQ(VisibleGroups(), std::vector<int>{4});
}

TEST_F(ConfigurationTest, GeneralShowsTheProgramFolder) {
  ClickNode(QStringLiteral("General"));
  // The program folder box shows AppDir and can't be edited; the other four folder boxes of the
  // group are hidden.
  auto* folder = Form().Find<QLineEdit>(ctl::kDe1601);
  EXPECT_EQ(folder->text(), AppDir());
  EXPECT_FALSE(folder->isEnabled());
  for (const char* unused : {"De1602", "De1603", "De1604", "De1605"})
    EXPECT_FALSE(Widget(QString::fromLatin1(unused))->isVisibleTo(&Form())) << unused;
}

TEST_F(ConfigurationTest, CopiedColourGoesToEveryPlainMemoAndAsksToSave) {
  ClickNode(QStringLiteral("Colors"));
  // Only the low 24 bits are kept, as a colour option holds; SetColors pushes the option to the
  // page before it is copied.
  Ws().Opts[82] = 0x00C0FFEE & 0xFFFFFF;
  Page().SetColors();
  // A left press on colour label Lb1623 copies Opts[82] without marking the document; the right
  // press on Lb1625 pastes it into Opts[84] and marks it.
  Press(QStringLiteral("Lb1623"), Qt::LeftButton);
  EXPECT_EQ(Doc().Modified(), 0);
  Press(QStringLiteral("Lb1625"), Qt::RightButton);
  EXPECT_EQ(Ws().Opts[84], Ws().Opts[82]);
  EXPECT_EQ(Doc().Modified(), 1);
  // Category 5 colours its swatch Sh1625 and the base of every TMemo, each memo checked by name.
  const QColor expected = app::QColorOf(static_cast<std::uint32_t>(Ws().Opts[82]));
  EXPECT_EQ(Widget(QStringLiteral("Sh1625"))->palette().color(QPalette::Window), expected);
  for (QWidget* memo : AllOfClass("TMemo")) EXPECT_EQ(memo->palette().color(QPalette::Base), expected) << memo->objectName().toStdString();

  // Quitting asks to save; Don't save ends without writing.
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);
  Form().Quit();
  // The save question names the data file by its file name alone.
  EXPECT_EQ(Dialogs().Shown().back().text, app::MesText(Msg::kSaveChangesTo).arg(QStringLiteral("sapdata.dbl")));
}

TEST_F(ConfigurationTest, RightClickBeforeAnyCopySetsBlack) {
  // With nothing copied yet, the pasted colour is 0, black.
  Press(QStringLiteral("Lb1622"), Qt::RightButton);
  EXPECT_EQ(Ws().Opts[81], 0);
  // Labels keep readable text on black.
  EXPECT_EQ(Form().Find<QLabel>(ctl::kLb0105)->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(ConfigurationTest, SwatchRightClickOffersTheCustomColours) {
  // Sh1627 is the swatch of Opts[86].
  const std::int32_t before = Ws().Opts[86];
  Press(QStringLiteral("Sh1627"), Qt::LeftButton);  // nothing
  // The cancelled answer is queued only after the left press, so that press must not open the
  // colour dialog.
  Dialogs().ExpectColour(std::nullopt);
  Press(QStringLiteral("Sh1627"), Qt::RightButton);
  EXPECT_EQ(Ws().Opts[86], before);
  EXPECT_EQ(Doc().Modified(), 0);
  // The dialog opens on the current colour and offers twenty custom colours.
  EXPECT_EQ(Dialogs().LastInitialColour(), app::QColorOf(static_cast<std::uint32_t>(before)));
  const QList<QColor>& offered = Dialogs().LastOfferedColours();
  ASSERT_EQ(offered.size(), 20);
  EXPECT_EQ(offered[0], QColor(Qt::black));
  EXPECT_EQ(offered[1], QColor(0x80, 0, 0));      // ColorB=000080
  EXPECT_EQ(offered[17], QColor(0xA6, 0xCA, 0xF0));  // ColorR=F0CAA6

  Dialogs().ExpectColour(QColor(0x12, 0x34, 0x56));
  Press(QStringLiteral("Sh1627"), Qt::RightButton);
  // The chosen 0x12, 0x34, 0x56 is stored with red in the low byte, as 0x563412; the check box
  // Ch0401 takes that category's colour as its background.
  EXPECT_EQ(Ws().Opts[86], 0x563412);
  EXPECT_EQ(Doc().Modified(), 1);
  EXPECT_EQ(Form().Find<QCheckBox>(ctl::kCh0401)->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
}

TEST_F(ConfigurationTest, ColoursAndFontsSurviveSaveAndRestart) {
  // Both dialogs are answered ahead: a colour for Sh1625 (Opts[84]), and a 14-pixel italic face
  // for the font sample St1632, category 2.
  Dialogs().ExpectColour(QColor(0x20, 0x40, 0x60));
  Press(QStringLiteral("Sh1625"), Qt::RightButton);
  QFont chosen(QStringLiteral("Liberation Serif"));
  chosen.setPixelSize(14);
  chosen.setItalic(true);
  Dialogs().ExpectFont(chosen);
  Press(QStringLiteral("St1632"), Qt::RightButton);
  const QByteArray line2 = FileBytes(FontPath()).split('\n')[1];
  QuitAndSave();
  EXPECT_NE(FileBytes(FontPath()).split('\n')[1], line2);
  EXPECT_TRUE(FileBytes(FontPath()).split('\n')[1].startsWith("Liberation Serif;"));

  // After the restart the colour 0x20, 0x40, 0x60 is back as Opts[84] 0x604020 on the memo Me0101,
  // and the label Lb0105 carries category 2's italic 14-pixel font.
  Restart();
  EXPECT_EQ(Ws().Opts[84], 0x604020);
  EXPECT_EQ(Form().Find<QPlainTextEdit>(ctl::kMe0101)->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));
  EXPECT_EQ(Form().Find<QLabel>(ctl::kSt1632)->text(), QStringLiteral("Liberation Serif"));
  EXPECT_TRUE(Form().Find<QLabel>(ctl::kLb0105)->font().italic());
  EXPECT_EQ(Form().Find<QLabel>(ctl::kLb0105)->font().pixelSize(), 14);
}

TEST_F(ConfigurationTest, FontLineReadAndWrittenBackIdentically) {
  WriteFontLine(2, "Arial;10;0;-13;clBlack;[BI]");
  WriteFontLine(4, "Courier New;9;900;-12;$00123456;[SU]");
  Page().LoadFonts();
  const FontSpec& labels = Page().CategoryFonts()[1];
  EXPECT_EQ(labels.name, "Arial");
  EXPECT_TRUE(labels.bold && labels.italic);
  auto* sample = Form().Find<QLabel>(ctl::kSt1632);
  EXPECT_EQ(sample->text(), QStringLiteral("Arial"));
  EXPECT_TRUE(sample->font().bold() && sample->font().italic());
  EXPECT_EQ(sample->font().pixelSize(), 13);
  const QByteArray before = FileBytes(FontPath());
  ASSERT_TRUE(Page().SaveFonts());
  EXPECT_EQ(FileBytes(FontPath()), before);
}

TEST_F(ConfigurationTest, PlainStyleTakesAwayTheBold) {
  WriteFontLine(6, "Arial;9;0;-12;clBlack;[B]");
  Page().LoadFonts();
  EXPECT_TRUE(Form().Find<QLabel>(ctl::kSt1636)->font().bold());
  WriteFontLine(6, "Arial;9;0;-12;clBlack;[]");
  Page().LoadFonts();
  Page().SetFonts();
  EXPECT_FALSE(Form().Find<QLabel>(ctl::kSt1636)->font().bold());
  EXPECT_FALSE(Form().Find<QGroupBox>(ctl::kGb1601)->font().bold());
}

TEST_F(ConfigurationTest, MissingOrShortFontFileKeepsTheDesignedFonts) {
  // Two cases: no font file, and one whose second line can't be read. In both the start-up
  // finishes and categories 2 to 9 keep the designed fonts; category 1 takes Tahoma only when the
  // file's first line gives it.
  for (const QByteArray& contents : {QByteArray(), QByteArray("Tahoma;8;0;-11;clBlack;[U]\r\nnonsense\r\n")}) {
    // Each round opens a fresh window and starts up, so the file is read as at a real start.
    QFile::remove(FontPath());
    if (!contents.isEmpty()) PutFile(FontPath(), contents);
    OpenWindow(kEnglish);
    StartUp();
    EXPECT_EQ(Form().Stage(), app::StartupStage::kDone);
    const auto designed = settings::DesignedFonts();
    for (std::size_t k = 1; k < designed.size(); ++k) EXPECT_EQ(Page().CategoryFonts()[k], designed[k]) << k + 1;
    EXPECT_EQ(Page().CategoryFonts()[0].name, contents.isEmpty() ? designed[0].name : "Tahoma");
    // The next save writes all nine lines.
    ASSERT_TRUE(Page().SaveFonts());
    // Nine '\n' means one line per category, however few lines were read.
    EXPECT_EQ(FileBytes(FontPath()).count('\n'), 9);
  }
}

TEST_F(ConfigurationTest, FontCopiedByReferenceAndChosenPerCategory) {
  QFont first(QStringLiteral("Liberation Serif"));
  first.setPixelSize(15);
  QFont second(QStringLiteral("Liberation Mono"));
  second.setPixelSize(11);
  // Each right press on a font sample takes the next queued font: category 2 gets the first,
  // category 3 the second.
  Dialogs().ExpectFont(first);
  Press(QStringLiteral("St1632"), Qt::RightButton);
  Dialogs().ExpectFont(second);
  Press(QStringLiteral("St1633"), Qt::RightButton);
  EXPECT_EQ(Page().CategoryFonts()[1].name, "Liberation Serif");
  EXPECT_EQ(Page().CategoryFonts()[2].name, "Liberation Mono");

  // Right click with nothing copied does nothing.
  Doc().MarkUnmodified();
  Press(QStringLiteral("Lb1637"), Qt::RightButton);
  EXPECT_EQ(Doc().Modified(), 0);
  // Picked up from category 2, which then changes: category 7 gets the new one.
  Press(QStringLiteral("Lb1632"), Qt::LeftButton);
  QFont third(QStringLiteral("Liberation Sans"));
  third.setPixelSize(17);
  Dialogs().ExpectFont(third);
  Press(QStringLiteral("St1632"), Qt::RightButton);
  Press(QStringLiteral("Lb1637"), Qt::RightButton);
  EXPECT_EQ(Page().CategoryFonts()[6], Page().CategoryFonts()[1]);
  // The pasted font keeps 17 pixels as height -17, and Ch0401 shows category 7's font.
  EXPECT_EQ(Page().CategoryFonts()[6].height, -17);
  EXPECT_EQ(Doc().Modified(), 1);
  EXPECT_EQ(Form().Find<QCheckBox>(ctl::kCh0401)->font().pixelSize(), 17);
}

TEST_F(ConfigurationTest, PageTitlesKeepTheirFont) {
  // The page title Lb0101 and the window title Lb0001 are kept before the change. A new category 2
  // font reaches Lb0102 but neither title.
  const QFont title = Form().Find<QLabel>(ctl::kLb0101)->font();
  const QFont window_title = Form().Find<QLabel>(u"Lb0001")->font();
  QFont big(QStringLiteral("Liberation Serif"));
  big.setPixelSize(20);
  Dialogs().ExpectFont(big);
  Press(QStringLiteral("St1632"), Qt::RightButton);
  EXPECT_EQ(Form().Find<QLabel>(ctl::kLb0101)->font(), title);
  EXPECT_EQ(Form().Find<QLabel>(u"Lb0001")->font(), window_title);
  EXPECT_EQ(Form().Find<QLabel>(ctl::kLb0102)->font().pixelSize(), 20);
}

struct BoldCase {
  const char* edits_line;
  bool bold_after_start;
};

class ComputedBoxBoldTest : public ConfigurationTest, public ::testing::WithParamInterface<BoldCase> {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    ShipAll();
    Ship({"compe.lng", "compn.lng"});
    WriteFontLine(3, GetParam().edits_line);
    StartUp();
  }
};

TEST_P(ComputedBoxBoldTest, BoldOnlyWhenFontThreeIsBoldUntilAColourChange) {
  // Right after start-up the computed boxes follow the bold of font 3. Copying colour 1 and
  // pasting it back onto itself makes every computed box bold.
  const std::vector<QLineEdit*> computed = ComputedEdits();
  ASSERT_FALSE(computed.empty());
  for (QLineEdit* edit : computed) EXPECT_EQ(edit->font().bold(), GetParam().bold_after_start) << edit->objectName().toStdString();
  Press(QStringLiteral("Lb1621"), Qt::LeftButton);
  Press(QStringLiteral("Lb1621"), Qt::RightButton);
  for (QLineEdit* edit : computed) EXPECT_TRUE(edit->font().bold()) << edit->objectName().toStdString();
  // Only the enabled edits are checked here; they keep the bold of font 3.
  for (QWidget* edit : AllOfClass("TEdit")) {
    if (edit->isEnabled()) {
      EXPECT_EQ(edit->font().bold(), GetParam().bold_after_start);
    }
  }
}

// The two lines differ only in the style field, so the bold of font 3 is the only thing that
// changes.
INSTANTIATE_TEST_SUITE_P(FontThree, ComputedBoxBoldTest,
                         ::testing::Values(BoldCase{"Arial;9;0;-12;clNavy;[]", false},
                                           BoldCase{"Arial;9;0;-12;clNavy;[B]", true}));

TEST_F(ConfigurationTest, ComputedBoxesReadWellOnAnyResultsColour) {
  // Covers a light colour, mid grey, navy, black and white. For each, every computed box must have
  // the results colour Opts[83] as its disabled base, and disabled text that is dark on a light
  // base and light on a dark one.
  for (const std::uint32_t results : {0xD8F8FFu, 0xC0C0C0u, kNavy, 0x000000u, 0xFFFFFFu}) {
    Ws().Opts[83] = static_cast<std::int32_t>(results);
    Page().SetColors();
    for (QLineEdit* edit : ComputedEdits()) {
      const QPalette palette = edit->palette();
      const QColor base = palette.color(QPalette::Disabled, QPalette::Base);
      const QColor text = palette.color(QPalette::Disabled, QPalette::Text);
      ASSERT_EQ(base, app::QColorOf(results)) << edit->objectName().toStdString();
      ASSERT_NE(Dark(base), Dark(text)) << edit->objectName().toStdString() << " on " << std::hex << results;
    }
  }
  // On the designed light results colour the text is the edits' font colour.
  Ws().Opts[83] = 0xD8F8FF;
  Page().SetColors();
  // On the light designed colour the text keeps the colour of category 3's font.
  EXPECT_EQ(ComputedEdits().front()->palette().color(QPalette::Disabled, QPalette::Text),
            app::QColorOf(Page().CategoryFonts()[2].colour));
}

TEST_F(ConfigurationTest, DesignedFontNamesFindTheirFreeStandIns) {
  struct StandIn {
    const char* designed;
    const char* free;
  };
  // QFont::substitutes must list the free face for each designed name, compared without case.
  for (const StandIn& s : {StandIn{"Arial", "Liberation Sans"}, StandIn{"Courier New", "Liberation Mono"},
                           StandIn{"Arial Narrow", "Liberation Sans Narrow"}, StandIn{"Calibri", "Carlito"},
                           StandIn{"Calibri Light", "Carlito"}}) {
    EXPECT_TRUE(QFont::substitutes(QString::fromLatin1(s.designed)).contains(QString::fromLatin1(s.free), Qt::CaseInsensitive))
        << s.designed << ": " << QFont::substitutes(QString::fromLatin1(s.designed)).join(u',').toStdString();
  }
  // A face nobody has: the sample still names it, and the window goes on.
  WriteFontLine(5, "No Such Face At All;9;0;-12;clBlack;[]");
  // Loading and applying a face no installed font has must keep its name on the sample St1635, and
  // the memo's font must still give a '0' some width.
  Page().LoadFonts();
  Page().SetFonts();
  EXPECT_EQ(Form().Find<QLabel>(ctl::kSt1635)->text(), QStringLiteral("No Such Face At All"));
  const QFontMetrics metrics(Form().Find<QPlainTextEdit>(ctl::kMe0101)->font());
  EXPECT_GT(metrics.horizontalAdvance(QStringLiteral("0")), 0);
}

}  // namespace
}  // namespace wendrel::testing_gui
