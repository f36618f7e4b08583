/*
 * Tests the language-file layer. It checks how a "window.component:class;key=value" line splits
 * into its parts and how the message table is written as numbered TArray lines. It also checks the
 * index range and byte limit of MessageTable, which lines each component class yields, and how
 * whole files are read and written. File tests work in a TempFolder and compare raw bytes, so the
 * line ends written to disk are checked exactly.
 */
#include "language/lang_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(LangLine, SplitsAtTheFirstOfEachSeparator) {
  struct Case {
    std::string line;
    std::string window, component, class_name, key, value;
  };
  // Each part is cut at the first occurrence of its separator anywhere in the line. The first "."
  // ends the window, the first ":" ends the component, the first ";" starts the key and the first
  // "=" starts the value. When a separator is missing or out of order, the parts that depend on it
  // come out empty or run from the line start, as the last cases show. An "=" inside the component
  // even pulls the value out of it.
  const Case cases[] = {
      {"Form1.Lb0101:TLabel;1. Overall dwelling dimensions", "Form1", "Lb0101", "TLabel",
       "1. Overall dwelling dimensions", ""},
      {"Form1.Ed0601:TEdit;Hint=Rightclick to select shade factor", "Form1", "Ed0601", "TEdit",
       "Hint", "Rightclick to select shade factor"},
      {"Form1.Cb0203:TComboBox;Items[1]=Yes", "Form1", "Cb0203", "TComboBox", "Items[1]", "Yes"},
      {"Form1.Mn00Files:TMenuItem;Files", "Form1", "Mn00Files", "TMenuItem", "Files", ""},
      {"WnD.0012:TArray;Save the changes?", "WnD", "0012", "TArray", "Save the changes?", ""},
      // Separators inside the payload belong to it; "=" cuts a caption.
      {"Form1.Lb0101:TLabel;Ratio 1:2; see p. 3", "Form1", "Lb0101", "TLabel",
       "Ratio 1:2; see p. 3", ""},
      {"Form1.Lb0101:TLabel;U = 0.35 W/m2K", "Form1", "Lb0101", "TLabel", "U ", " 0.35 W/m2K"},
      {"Form1.Lb0101:TLabel;a=b=c", "Form1", "Lb0101", "TLabel", "a", "b=c"},
      {"Form1.Lb0101:TLabel;", "Form1", "Lb0101", "TLabel", "", ""},
      {"Form1.Lb0101:TLabel;=only value", "Form1", "Lb0101", "TLabel", "", "only value"},
      // Missing or misplaced separators give empty parts.
      {"", "", "", "", "", ""},
      {"no separators at all", "", "", "", "", ""},
      {"Lb0101:TLabel;Caption", "", "Lb0101", "TLabel", "Caption", ""},
      {"Form1.Lb0101;Caption", "Form1", "", "Form1.Lb0101", "Caption", ""},
      {"Form1.Lb0101:TLabel", "Form1", "Lb0101", "", "", ""},
      {"Form1:Lb0101.TLabel;Caption", "Form1:Lb0101", "", "Lb0101.TLabel", "Caption", ""},
      {"Form1.Lb=01:TLabel;Caption", "Form1", "Lb=01", "TLabel", "", "01:TLabel;Caption"},
  };
  for (const auto& c : cases) {
    // Each part is compared on its own and the message names the line, so a failure shows which
    // case and which part split wrongly.
    const LangLine parts = SplitLangLine(c.line);
    EXPECT_EQ(parts.window, c.window) << c.line;
    EXPECT_EQ(parts.component, c.component) << c.line;
    EXPECT_EQ(parts.class_name, c.class_name) << c.line;
    EXPECT_EQ(parts.key, c.key) << c.line;
    EXPECT_EQ(parts.value, c.value) << c.line;
  }
}

TEST(MessageLines, WrittenWithFourDigitsAndThePlaceholderOfTheLanguage) {
  MessageTable messages;
  messages.Set(1, "The first message");
  messages.Set(12, "Save the changes?");
  messages.Set(100, "Hundred");
  // The table is written once with setting 0 and once with setting 1. The Dutch copy is taken
  // before index 160 is added, so it still has exactly kMessageCount lines.
  const auto english = WriteMessageLines(messages, 0);
  const auto dutch = WriteMessageLines(messages, 1);
  // The size check together with the last line being "WnD.0143" ties kMessageCount to 143. Each
  // line is "WnD." plus the index padded to four digits, then ":TArray;" and the text.
  ASSERT_EQ(english.size(), static_cast<std::size_t>(kMessageCount));
  EXPECT_EQ(english[0], "WnD.0001:TArray;The first message");
  EXPECT_EQ(english[11], "WnD.0012:TArray;Save the changes?");
  // Index 20 was never set, so it gets the filler text: "For future use" in English.
  EXPECT_EQ(english[19], "WnD.0020:TArray;For future use");
  EXPECT_EQ(english[99], "WnD.0100:TArray;Hundred");
  EXPECT_EQ(english.back(), "WnD.0143:TArray;For future use");
  // A language file with more messages than the program's keeps them all.
  messages.Set(160, "Beyond");
  // Setting index 160 lengthens the output to 160 lines, and the unset indexes 144 to 159 between
  // the old end and the new message also get the filler.
  const auto longer = WriteMessageLines(messages, 0);
  ASSERT_EQ(longer.size(), 160u);
  EXPECT_EQ(longer[159], "WnD.0160:TArray;Beyond");
  EXPECT_EQ(longer[150], "WnD.0151:TArray;For future use");
  // Any setting other than 0, such as 7, writes the Dutch filler "Gereserveerd".
  EXPECT_EQ(dutch[19], "WnD.0020:TArray;Gereserveerd");
  EXPECT_EQ(WriteMessageLines(messages, 7)[19], "WnD.0020:TArray;Gereserveerd");
  // A CR LF inside a message becomes a single space, so every message stays on one line of the
  // file.
  EXPECT_EQ(FormatMessageLine(5, "two\r\nlines", 0), "WnD.0005:TArray;two lines");
}

TEST(MessageTable, KeepsIndexes1To9999CutTo127Bytes) {
  MessageTable messages;
  const MessageTable empty;
  // Set ignores indexes outside 1 to 9999, leaving the table equal to a fresh one, and Get returns
  // an empty string for them.
  for (const int outside : {-1, 0, 10000, 100000}) {
    messages.Set(outside, "x");
    EXPECT_EQ(messages, empty) << outside;
    EXPECT_EQ(messages.Get(outside), "");
  }
  std::string long_text;
  for (int i = 0; i < 100; ++i) long_text += "\xC3\xA9";  // é, 200 bytes
  messages.Set(7, long_text);
  // The cut is at 127 bytes, but 200 bytes of two-byte "é" come back as 126 bytes, so the cut
  // never splits a UTF-8 character. Plain ASCII is cut at exactly 127.
  EXPECT_EQ(messages.Get(7), long_text.substr(0, 126));
  messages.Set(8, std::string(300, 'm'));
  EXPECT_EQ(messages.Get(8), std::string(127, 'm'));
  messages.Set(500, "far");
  EXPECT_EQ(messages.Get(500), "far");
  // CountInUse is the highest index in use, 500 here, not the number of messages set.
  EXPECT_EQ(messages.CountInUse(), 500);
  messages.Set(500, "");
  // With index 500 emptied, the count drops to kMessageCount rather than to 8, the highest index
  // still set.
  EXPECT_EQ(messages.CountInUse(), kMessageCount) << "an emptied message is no line of its own";
}

TEST(ComponentLines, WrittenByExactClass) {
  struct Case {
    ComponentTexts component;
    std::vector<std::string> lines;
  };
  const std::vector<std::string> items = {"No", "Yes"};
  // The written lines depend on the exact class. Captions are written for labels, buttons, group
  // boxes, menu items, tab sheets and radio groups. Hints are written as "Hint=" lines, except for
  // group boxes, and only when not empty, except for memos, which always write one. An edit's text
  // and a memo's text are never written. Combo boxes write their hint, then one "Items[i]=" line
  // per item, while radio groups write caption and items. A newline in a hint becomes a space. A
  // speed button and a class derived from TLabel write nothing.
  const Case cases[] = {
      {{"Lb0101", "TLabel", "1. Dimensions", "", {}}, {"Form1.Lb0101:TLabel;1. Dimensions"}},
      {{"Bu1401", "TButton", "New", "Start a new project", {}},
       {"Form1.Bu1401:TButton;New", "Form1.Bu1401:TButton;Hint=Start a new project"}},
      {{"Ed0101", "TEdit", "48.5", "", {}}, {}},
      {{"Ed0601", "TEdit", "", "Rightclick", {}}, {"Form1.Ed0601:TEdit;Hint=Rightclick"}},
      {{"Gb1401", "TGroupBox", "Project Data", "ignored", {}}, {"Form1.Gb1401:TGroupBox;Project Data"}},
      {{"Mn00Files", "TMenuItem", "Files", "", {}}, {"Form1.Mn00Files:TMenuItem;Files"}},
      {{"Me1401", "TMemo", "text", "", {}}, {"Form1.Me1401:TMemo;Hint="}},
      {{"Cb0203", "TComboBox", "", "", items},
       {"Form1.Cb0203:TComboBox;Items[0]=No", "Form1.Cb0203:TComboBox;Items[1]=Yes"}},
      {{"Cb0203", "TComboBox", "", "Pick", items},
       {"Form1.Cb0203:TComboBox;Hint=Pick", "Form1.Cb0203:TComboBox;Items[0]=No",
        "Form1.Cb0203:TComboBox;Items[1]=Yes"}},
      {{"Rg0101", "TRadioGroup", "Kind", "", items},
       {"Form1.Rg0101:TRadioGroup;Kind", "Form1.Rg0101:TRadioGroup;Items[0]=No",
        "Form1.Rg0101:TRadioGroup;Items[1]=Yes"}},
      {{"Lb1631", "TLabel", "1 Forms", "Left click\nRight click", {}},
       {"Form1.Lb1631:TLabel;1 Forms", "Form1.Lb1631:TLabel;Hint=Left click Right click"}},
      {{"Ts15", "TTabSheet", "Reports", "", {}}, {"Form1.Ts15:TTabSheet;Reports"}},
      {{"Ts16", "TTabSheet", "Configuration", "Colours and fonts", {}},
       {"Form1.Ts16:TTabSheet;Configuration", "Form1.Ts16:TTabSheet;Hint=Colours and fonts"}},
      {{"SpDutch", "TSpeedButton", "", "Nederlands", {}}, {}},
      {{"Lb0101", "TLabelEx", "derived", "", {}}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    // The window name is passed separately and becomes the prefix of every line.
    AppendComponentLines("Form1", c.component, lines);
    EXPECT_EQ(lines, c.lines) << c.component.name << " " << c.component.class_name;
  }
}

TEST(LanguageFile, ReadsAnyLineEndAndWritesCrLf) {
  TempFolder folder;
  // The input starts with a UTF-8 byte order mark and mixes CR LF, a bare LF and a final bare CR.
  // The reader must drop the mark and treat all three as line ends.
  WriteBytes(folder / "in.lng", "\xEF\xBB\xBFWnD.0001:TArray;a\r\nWnD.0002:TArray;b\nWnD.0003:TArray;c\r");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadLanguageFile(folder / "in.lng", lines).ok);
  EXPECT_EQ(lines, (std::vector<std::string>{"WnD.0001:TArray;a", "WnD.0002:TArray;b",
                                             "WnD.0003:TArray;c"}));
  // The writer ends every line with CR LF, the last line included.
  ASSERT_TRUE(WriteLanguageFile(folder / "out.lng", lines).ok);
  EXPECT_EQ(ReadBytes(folder / "out.lng"),
            "WnD.0001:TArray;a\r\nWnD.0002:TArray;b\r\nWnD.0003:TArray;c\r\n");

  // The vector still holds three lines from the earlier read, so an empty result shows that a
  // failed read clears it.
  EXPECT_FALSE(ReadLanguageFile(folder / "missing.lng", lines).ok);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace wendrel
