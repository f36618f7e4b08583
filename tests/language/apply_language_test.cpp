/*
 * Tests ApplyLanguage, which reads lines shaped "Window.Component:Class;Text" and writes captions,
 * hints and list items into components that a ComponentSink finds by name. Lines of class TArray
 * fill a MessageTable by numeric index instead. FakeComponent records every call it receives, and
 * FakeWindow finds components by case-insensitive name and compares whole windows through a
 * snapshot. A bad line stops the applying with a 1-based failed_line and a reason, while
 * everything applied before it stays. The program-wide message table, reached through free
 * functions, is shared state that tests must clear before and after use.
 */
#include "language/apply_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "language/messages.h"

namespace wendrel {
namespace {

// Each override only records what it receives. redraws counts ItemsChanged calls, so a test can
// see that a list was refreshed.
struct FakeComponent : LanguageComponent {
  std::string caption;
  std::string hint;
  std::vector<std::string> items;
  bool fixed_items = false;  // a radio group: items are only replaced
  int redraws = 0;

  void SetCaption(const std::string& text) override { caption = text; }
  void SetHint(const std::string& text) override { hint = text; }
  void ClearItems() override { items.clear(); }
  void AppendItem(const std::string& text) override { items.push_back(text); }
  // Both negative and past-the-end indexes are refused with false, which is how an out-of-range
  // radio item reaches ApplyLanguage as a failure.
  bool ReplaceItem(int index, const std::string& text) override {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
    items[static_cast<std::size_t>(index)] = text;
    return true;
  }
  void ItemsChanged() override { ++redraws; }
};

// A main window with a few components of each kind; names compare without
// regard to case.
class FakeWindow : public ComponentSink {
 public:
  // Indexing the map creates each named component with empty fields. Cb0203 and Rg0101 start with
  // three items, and Lb0101 and Ed0101 start with "old hint", so a test can tell whether a line
  // left the hint alone or cleared it.
  FakeWindow() {
    for (const char* name : {"Lb0101", "Ed0101", "Gb1401", "Mn00Files", "Me1401", "Bu1401",
                             "SpDutch", "St1631", "Ch0401", "Ts15"}) {
      components_[name];
    }
    components_["Cb0203"].items = {"Old 0", "Old 1", "Old 2"};
    components_["Rg0101"].items = {"A", "B", "C"};
    components_["Lb0101"].hint = "old hint";
    components_["Ed0101"].hint = "old hint";
  }

  // A linear scan compares lengths first and then each character lowered. The cast to unsigned
  // char keeps std::tolower defined for bytes above 127. An unknown name yields nullptr, and
  // ApplyLanguage must skip such lines.
  LanguageComponent* FindComponent(std::string_view name) override {
    for (auto& [known, component] : components_) {
      if (known.size() == name.size() &&
          std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
          })) {
        return &component;
      }
    }
    return nullptr;
  }

  // at() throws on a name the window lacks, so a misspelt component name in a test fails loudly
  // instead of creating a blank component.
  FakeComponent& operator[](const std::string& name) { return components_.at(name); }
  bool operator==(const FakeWindow& other) const { return Snapshot() == other.Snapshot(); }

 private:
  // Each component gives one "name|caption|hint" entry and one "name#item" entry per item, in map
  // order. Equality therefore covers captions, hints and items but not redraws.
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> all;
    for (const auto& [name, c] : components_) {
      all.push_back(name + "|" + c.caption + "|" + c.hint);
      for (const auto& item : c.items) all.push_back(name + "#" + item);
    }
    return all;
  }
  std::map<std::string, FakeComponent> components_;
};

TEST(ApplyLanguage, CaptionsAndHintsByClass) {
  struct Case {
    std::string line;
    std::string component;
    std::string caption;
    std::string hint;
  };
  // The text splits at its first "=" into key and value. For most classes a line without "=" sets
  // the caption, so "U = 0.35" leaves "U ". "Hint=..." sets only the hint, and a bare "Hint"
  // clears a label's hint. A group box instead takes the key as its caption, so "Hint=Project"
  // sets the caption "Hint".
  const Case cases[] = {
      {"Form1.Lb0101:TLabel;1. Overall dwelling dimensions", "Lb0101",
       "1. Overall dwelling dimensions", "old hint"},
      {"Form1.Lb0101:TLabel;U = 0.35", "Lb0101", "U ", "old hint"},  // "=" cuts the caption
      {"Form1.Lb0101:TLabel;Hint=Click here", "Lb0101", "", "Click here"},
      {"Form1.Lb0101:TLabel;Hint", "Lb0101", "", ""},
      {"Form1.Bu1401:TButton;New", "Bu1401", "New", ""},
      {"Form1.SpDutch:TSpeedButton;Hint=Nederlands", "SpDutch", "", "Nederlands"},
      {"Form1.St1631:TStaticText;Arial", "St1631", "Arial", ""},
      {"Form1.Ch0401:TCheckBox;Instantaneous", "Ch0401", "Instantaneous", ""},
      // A tab sheet's caption is the text on its page tab.
      {"Form1.Ts15:TTabSheet;Rapport", "Ts15", "Rapport", ""},
      {"Form1.Ts15:TTabSheet;Hint=Het rapport", "Ts15", "", "Het rapport"},
      {"Form1.Gb1401:TGroupBox;Hint=Project", "Gb1401", "Hint", ""},
      {"Form1.Mn00Files:TMenuItem;Bestanden", "Mn00Files", "Bestanden", ""},
      {"Form1.Me1401:TMemo;Caption", "Me1401", "", ""},
      {"Form1.Me1401:TMemo;Hint=Lines", "Me1401", "", "Lines"},
      // An edit takes only a hint, and a line without "=" clears it.
      {"Form1.Ed0101:TEdit;Hint=Ground floor area", "Ed0101", "", "Ground floor area"},
      {"Form1.Ed0101:TEdit;Hint", "Ed0101", "", ""},
      {"Form1.Ed0101:TEdit;48.5", "Ed0101", "", ""},
      // Classes are compared exactly; unknown classes do nothing.
      {"Form1.Lb0101:tlabel;lower case class", "Lb0101", "", "old hint"},
      {"Form1.Lb0101:TPanel;panel", "Lb0101", "", "old hint"},
      // The window part is not used, and component names ignore case.
      {"FAbout.Lb0101:TLabel;From the About window", "Lb0101", "From the About window", "old hint"},
      {"Form1.LB0101:TLabel;Upper case name", "Lb0101", "Upper case name", "old hint"},
  };
  for (const auto& c : cases) {
    // A fresh window and message table for each case keep the cases independent. Even lines that
    // change nothing must still report ok.
    FakeWindow window;
    MessageTable messages;
    const ApplyResult result = ApplyLanguage({c.line}, window, messages);
    EXPECT_TRUE(result.ok) << c.line;
    EXPECT_EQ(window[c.component].caption, c.caption) << c.line;
    EXPECT_EQ(window[c.component].hint, c.hint) << c.line;
  }
}

TEST(ApplyLanguage, UnknownComponentsAndMalformedLinesChangeNothing) {
  // untouched is never passed in, so comparing snapshots with it shows that none of these lines
  // changed any component.
  const FakeWindow untouched;
  FakeWindow window;
  MessageTable messages;
  // Unknown names, empty text, a missing colon, lines made only of separators and a lone CR are
  // all skipped without failing.
  const ApplyResult result = ApplyLanguage(
      {"FAbout.LbAboutOnly:TLabel;About text", "Form1.Xx9999:TEdit;Hint=x", "", "garbage",
       "Form1.Lb0101", "Form1.:TLabel;no name", ".Lb0101TLabel;no colon", "=====", ";;;;", "\r"},
      window, messages);
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(window == untouched);
  EXPECT_EQ(messages, MessageTable{});
}

TEST(ApplyLanguage, ComboItemsAreRebuiltFromItemsZero) {
  FakeWindow window;
  MessageTable messages;
  // An Items[0] line clears the list and starts it again; each later item line appends, whatever
  // the number in its brackets.
  ASSERT_TRUE(ApplyLanguage({"Form1.Cb0203:TComboBox;Hint=Lobby",
                             "Form1.Cb0203:TComboBox;Items[0]=Nee",
                             "Form1.Cb0203:TComboBox;Items[1]=Ja"},
                            window, messages)
                  .ok);
  EXPECT_EQ(window["Cb0203"].items, (std::vector<std::string>{"Nee", "Ja"}));
  EXPECT_EQ(window["Cb0203"].hint, "Lobby");
  // ItemsChanged must have been called at least once, so the combo box shows its new items.
  EXPECT_GT(window["Cb0203"].redraws, 0);

  // Item lines without an Items[0] line are appended, whatever their number.
  ASSERT_TRUE(ApplyLanguage({"Form1.Cb0203:TComboBox;Items[7]=Extra",
                             "Form1.Cb0203:TComboBox;Itemsfoo=More"},
                            window, messages)
                  .ok);
  EXPECT_EQ(window["Cb0203"].items, (std::vector<std::string>{"Nee", "Ja", "Extra", "More"}));

  // A second Items[0] starts the list again.
  ASSERT_TRUE(ApplyLanguage({"Form1.Cb0203:TComboBox;Items[0]=Only"}, window, messages).ok);
  EXPECT_EQ(window["Cb0203"].items, (std::vector<std::string>{"Only"}));
}

TEST(ApplyLanguage, RadioItemsAreReplacedInPlaceAndABadOneEndsTheApplying) {
  struct Case {
    std::vector<std::string> lines;
    bool ok;
    // failed_line stays 0 when the applying succeeds.
    std::size_t failed_line;
    std::vector<std::string> items;
    std::string caption;
  };
  const Case cases[] = {
      {{"Form1.Rg0101:TRadioGroup;Kind", "Form1.Rg0101:TRadioGroup;Items[1]=Bee"},
       true, 0, {"A", "Bee", "C"}, "Kind"},
      {{"Form1.Rg0101:TRadioGroup;Items[2]=Sea", "Form1.Rg0101:TRadioGroup;Items[3]=Dee",
        "Form1.Rg0101:TRadioGroup;Late"},
       false, 2, {"A", "B", "Sea"}, ""},
      {{"Form1.Rg0101:TRadioGroup;Items[-1]=x"}, false, 1, {"A", "B", "C"}, ""},
      {{"Form1.Rg0101:TRadioGroup;Items[x]=x"}, false, 1, {"A", "B", "C"}, ""},
      {{"Form1.Rg0101:TRadioGroup;Items[]=x"}, false, 1, {"A", "B", "C"}, ""},
      {{"Form1.Rg0101:TRadioGroup;Items[1=x"}, false, 1, {"A", "B", "C"}, ""},
      {{"Form1.Rg0101:TRadioGroup;Items]1[=x"}, false, 1, {"A", "B", "C"}, ""},
      {{"Form1.Rg0101:TRadioGroup;Items[99999999999999999999]=x"}, false, 1, {"A", "B", "C"}, ""},
  };
  for (const auto& c : cases) {
    FakeWindow window;
    MessageTable messages;
    const ApplyResult result = ApplyLanguage(c.lines, window, messages);
    EXPECT_EQ(result.ok, c.ok) << c.lines.back();
    EXPECT_EQ(result.failed_line, c.failed_line) << c.lines.back();
    EXPECT_EQ(window["Rg0101"].items, c.items) << c.lines.back();
    EXPECT_EQ(window["Rg0101"].caption, c.caption) << c.lines.back();
  }
}

TEST(ApplyLanguage, MessageLinesFillIndexes1To9999) {
  MessageTable before;
  before.Set(12, "old twelve");
  before.Set(13, "old thirteen");
  struct Case {
    std::string line;
    int index;  // the message that changes, 0 for none
    std::string text;
  };
  // The window part may be anything, and the key is the index in decimal, with or without leading
  // zeros. Only indexes 1 to 9999 store anything. Zero, five digits, a minus sign and an
  // overflowing number are skipped while the result stays ok. The text is cut at "=", and a
  // 300-byte text is cut to 127 bytes.
  const Case cases[] = {
      {"WnD.0012:TArray;Save the changes?", 12, "Save the changes?"},
      {"WnD.0001:TArray;First", 1, "First"},
      {"WnD.0100:TArray;Last", 100, "Last"},
      {"WnD.12:TArray;Short index", 12, "Short index"},
      {"XYZ.0012:TArray;Any window", 12, "Any window"},
      {"WnD.0012:TArray;Cost = price x amount", 12, "Cost "},
      {"WnD.0012:TArray;", 12, ""},
      {"WnD.0012:TArray;" + std::string(300, 'm'), 12, std::string(127, 'm')},
      {"WnD.0000:TArray;Zero", 0, ""},
      {"WnD.0101:TArray;Beyond the program's own", 101, "Beyond the program's own"},
      {"WnD.9999:TArray;Four digits", 9999, "Four digits"},
      {"WnD.10000:TArray;Five digits", 0, ""},
      {"WnD.-001:TArray;Negative", 0, ""},
      {"WnD.99999999999999999999:TArray;Huge", 0, ""},
      {"WnD.0012:tarray;Wrong class", 0, ""},
  };
  for (const auto& c : cases) {
    FakeWindow window;
    // Starting from the same two entries lets the comparison prove that only the tested index
    // changed.
    MessageTable messages = before;
    EXPECT_TRUE(ApplyLanguage({c.line}, window, messages).ok) << c.line;
    MessageTable expected = before;
    if (c.index != 0) expected.Set(c.index, c.text);
    EXPECT_EQ(messages, expected) << c.line;
  }
}

TEST(ApplyLanguage, ABadMessageIndexEndsTheApplyingButKeepsWhatWasApplied) {
  for (const std::string bad : {"WnD.12a:TArray;x", "WnD.:TArray;x", "WnD.$0C:TArray;x",
                                "WnD.1 2:TArray;x"}) {
    FakeWindow window;
    MessageTable messages;
    const ApplyResult result = ApplyLanguage(
        {"WnD.0004:TArray;Before", "Form1.Lb0101:TLabel;Applied", bad, "WnD.0005:TArray;After"},
        window, messages);
    EXPECT_FALSE(result.ok) << bad;
    EXPECT_EQ(result.failed_line, 3u) << bad;
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(messages.Get(4), "Before");
    EXPECT_EQ(window["Lb0101"].caption, "Applied");
    EXPECT_EQ(messages.Get(5), "") << bad;
  }
}

TEST(ApplyLanguage, GeneratedMessageLinesReadBack) {
  MessageTable source;
  source.Set(4, "The data file could not be written.");
  source.Set(37, "Cannot read the language file ");
  for (const std::int32_t language : {0, 1}) {
    FakeWindow window;
    MessageTable read;
    // WriteMessageLines must produce lines that ApplyLanguage reads back for every index up to
    // kMessageCount. An empty entry returns as that language's placeholder, and set entries return
    // unchanged.
    ASSERT_TRUE(ApplyLanguage(WriteMessageLines(source, language), window, read).ok);
    for (int i = 1; i <= kMessageCount; ++i) {
      const std::string expected =
          source.Get(i).empty() ? std::string(MessagePlaceholder(language)) : source.Get(i);
      EXPECT_EQ(read.Get(i), expected) << i;
    }
  }
}

TEST(ApplyLanguage, ProgramWideTableKeepsMessagesTheFileLacks) {
  // The two-argument ApplyLanguage writes the program-wide table, so it is cleared before and
  // after to keep other tests from seeing these entries.
  ClearMessages();
  SetLanguageMessage(11, "Quit the program?");
  SetLanguageMessage(12, "old");
  FakeWindow window;
  const ApplyResult result = ApplyLanguage({"WnD.0012:TArray;Save the changes?"}, window);
  EXPECT_TRUE(result.ok);
  // Message 11 is absent from the applied lines and must keep its earlier value.
  EXPECT_EQ(LanguageMessage(11), "Quit the program?");
  EXPECT_EQ(LanguageMessage(12), "Save the changes?");
  ClearMessages();
}

// Random, truncated and oversized lines: the applying may stop with a
// failure, but never crashes and never stores a message over 127 bytes.
TEST(ApplyLanguage, RandomAndTruncatedLinesNeverBreakIt) {
  // Each valid line is cut to every prefix length, from empty to whole, so the corpus holds every
  // truncation of a well-formed line.
  const std::vector<std::string> valid = {
      "Form1.Lb0101:TLabel;1. Overall dwelling dimensions",
      "Form1.Ed0101:TEdit;Hint=Ground floor area",
      "Form1.Cb0203:TComboBox;Items[0]=No",
      "Form1.Cb0203:TComboBox;Items[1]=Yes",
      "Form1.Rg0101:TRadioGroup;Items[2]=Third",
      "Form1.Mn00Files:TMenuItem;Files",
      "Form1.Me1401:TMemo;Hint=",
      "WnD.0012:TArray;Save the changes?",
  };
  std::vector<std::string> corpus;
  for (const auto& line : valid) {
    for (std::size_t n = 0; n <= line.size(); ++n) corpus.push_back(line.substr(0, n));
  }

  // Separators, digits, pieces of names and bytes above 127, including ones that do not form valid
  // UTF-8, make random lines likely to reach each parsing branch.
  const std::string alphabet = ".:;=[]0123456789-+ TabcLbEdCbRgWnDItemsHint\xC3\xA9\x80\xFF";
  const std::vector<std::string> words = {"Form1", "WnD", "Lb0101", "Cb0203", "Rg0101",
                                          "Ed0101", "TLabel", "TEdit", "TComboBox",
                                          "TRadioGroup", "TArray", "TMemo", "Items[", "Hint"};
  // A fixed seed makes any failing round reproducible.
  std::mt19937 random(6101);
  auto random_line = [&] {
    std::string line;
    // Each random line joins 0 to 11 pieces drawn from whole words, single alphabet characters,
    // raw bytes or corpus prefixes.
    const int pieces = static_cast<int>(random() % 12);
    for (int p = 0; p < pieces; ++p) {
      switch (random() % 4) {
        case 0: line += words[random() % words.size()]; break;
        case 1: line += alphabet[random() % alphabet.size()]; break;
        case 2: line += static_cast<char>(random()); break;
        default: line += corpus[random() % corpus.size()]; break;
      }
    }
    return line;
  };

  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines;
    const int count = static_cast<int>(random() % 8);
    for (int i = 0; i < count; ++i) {
      lines.push_back(random() % 3 == 0 ? corpus[random() % corpus.size()] : random_line());
    }
    // Once every 500 rounds a 1 MiB message line checks the 127-byte cut, and in the round after,
    // a 1 MiB run of "=" checks splitting at scale.
    if (round % 500 == 0) lines.push_back("WnD.0007:TArray;" + std::string(1 << 20, 'w'));
    if (round % 500 == 1) lines.push_back(std::string(1 << 20, '='));

    FakeWindow window;
    MessageTable messages;
    const ApplyResult result = ApplyLanguage(lines, window, messages);
    // A failure must point at one of this round's lines, counted from 1.
    if (!result.ok) {
      ASSERT_GE(result.failed_line, 1u);
      ASSERT_LE(result.failed_line, lines.size());
    }
    for (int i = 1; i <= kMessageCount; ++i) ASSERT_LE(messages.Get(i).size(), 127u);
    // These checks show that SplitLangLine splits at the first ".", the first "=" and the first
    // ";", so none of those characters can remain in the part before it.
    for (const auto& line : lines) {
      const LangLine parts = SplitLangLine(line);
      ASSERT_EQ(parts.window.find('.'), std::string::npos);
      ASSERT_EQ(parts.key.find('='), std::string::npos);
      ASSERT_EQ(parts.class_name.find(';'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace wendrel
