// The boiler efficiency data file reader: every field of a few of the shipped
// made-up boilers, both line ends, and what it says about broken lines and
// files that are no boiler data file.
#include "boilers/boiler_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "language/lang_file.h"
#include "language/messages.h"
#include "persistence/text_lines.h"

namespace wendrel::boilers {
namespace {

const std::string kMadeUp = std::string(WENDREL_RESOURCE_DIR) + "/data/boilers_made_up.dat";

const BoilerRecord* Find(const BoilerFile& file, int index) {
  for (const BoilerRecord& b : file.boilers)
    if (b.index == index) return &b;
  return nullptr;
}

// A small file: a comment and a header block, another table, the boiler
// table with two good records and whatever `more` adds, and the end line.
std::string SmallFile(const std::string& more, const std::string& end = "$999\n") {
  return "#   A header block\n"
         "#   of comments\n"
         "$001,1,2026,12,17\n"
         "$102,202,1,2026,12,17\n"
         "900001,Exemplar Heating Ltd,,,1 Nowhere Street,,Anytown,,,,,,2026/Dec/01 10:00\n"
         "$103,206,1,2026,12,17\n"
         "# Table 103 follows\n"
         "000101,000001,Maker,Brand,Model A,,GC 1,2001,2003,1,0,0,1,1,1,1,10,10,C,,80.5,2,,0,0,0,,,0,,,,,,,,,,,2026/Dec/01\n"
         "000102,000001,Maker,Brand,Model B,,GC 2,2004,current,1,2,1,2,2,2,2,24,24,A,,90.5,2,,104,1,2,,,0,,,,,,,,,,,2026/Dec/01\n" +
         more + end;
}

BoilerFile ParseText(const std::string& text) { return ParseBoilerLines(SplitTextLines(text), "boilers.dat"); }

std::string Record(const std::string& index, const std::string& efficiency = "88.0") {
  return index + ",000001,Maker,Brand,Model,,,2005,2006,4,0,0,1,1,1,1,20,20,B," + "," + efficiency +
         ",2,,0,0,0,,,0,,,,,,,,,,,2026/Dec/01\n";
}

TEST(BoilerFile, TheMadeUpFileReadsEveryFieldOfItsRecords) {
  const BoilerFile file = ReadBoilerFile(kMadeUp);
  EXPECT_TRUE(file.problems.empty()) << ProblemText(file.path, file.problems.front());
  ASSERT_EQ(file.boilers.size(), 12u);
  EXPECT_EQ(file.revision, "$103,206,1,2026,12,17");

  const BoilerRecord* combi = Find(file, 900001);
  ASSERT_NE(combi, nullptr);
  EXPECT_EQ(combi->line, 27);
  EXPECT_EQ(combi->manufacturer, "Exemplar Heating Ltd");
  EXPECT_EQ(combi->brand, "Exemplar");
  EXPECT_EQ(combi->model, "Aurora Combi");
  EXPECT_EQ(combi->qualifier, "28");
  EXPECT_EQ(combi->gc_number, "GC No 47-900-01");
  EXPECT_EQ(combi->first_year, 2005);
  EXPECT_EQ(combi->last_year, 0);
  EXPECT_TRUE(combi->current);
  EXPECT_EQ(combi->fuel, BoilerFuel::MainsGas);
  EXPECT_EQ(combi->type, BoilerType::Combi);
  EXPECT_EQ(combi->condensing, true);
  EXPECT_EQ(combi->output_min_kw, 28.0);
  EXPECT_EQ(combi->output_max_kw, 28.0);
  EXPECT_EQ(combi->sedbuk_band, "A");
  EXPECT_EQ(combi->sedbuk_efficiency, 90.1);
  EXPECT_EQ(BoilerDescription(*combi), "Exemplar Aurora Combi 28 (SEDBUK 90.1 %, database index 900001)");
  EXPECT_EQ(BoilerDescription(*combi, ','), "Exemplar Aurora Combi 28 (SEDBUK 90,1 %, database index 900001)");

  const BoilerRecord* oil = Find(file, 900005);
  ASSERT_NE(oil, nullptr);
  EXPECT_EQ(oil->fuel, BoilerFuel::Oil);
  EXPECT_EQ(oil->fuel_code, 4);
  EXPECT_EQ(oil->type, BoilerType::Regular);
  EXPECT_EQ(oil->condensing, false);
  EXPECT_EQ(oil->first_year, 1998);
  EXPECT_EQ(oil->last_year, 2004);
  EXPECT_FALSE(oil->current);
  EXPECT_EQ(oil->output_min_kw, 15.0);
  EXPECT_EQ(oil->output_max_kw, 20.5);
  EXPECT_EQ(oil->sedbuk_band, "D");
  EXPECT_EQ(oil->qualifier, "50/70 Kitchen");

  // An old boiler: no first year, band or output.
  const BoilerRecord* old = Find(file, 900006);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->first_year, 0);
  EXPECT_EQ(old->last_year, 1985);
  EXPECT_FALSE(old->output_min_kw.has_value());
  EXPECT_FALSE(old->output_max_kw.has_value());
  EXPECT_EQ(old->sedbuk_band, "");
  EXPECT_EQ(old->sedbuk_efficiency, 65.0);
  EXPECT_EQ(EfficiencyText(old->sedbuk_efficiency), "65.0");

  const BoilerRecord* cpsu = Find(file, 900004);
  ASSERT_NE(cpsu, nullptr);
  EXPECT_EQ(cpsu->type, BoilerType::Cpsu);
  EXPECT_EQ(cpsu->gc_number, "");
  EXPECT_EQ(BoilerDescription(*cpsu), "Fictitia Stowaway 30 CPSU (SEDBUK 87.3 %, database index 900004)");

  const BoilerRecord* lpg = Find(file, 900009);
  ASSERT_NE(lpg, nullptr);
  EXPECT_EQ(lpg->fuel, BoilerFuel::Lpg);
  EXPECT_EQ(lpg->manufacturer, "Brænderi Møller A/S");
  EXPECT_EQ(lpg->model, "Varmeøkonom");
}

TEST(BoilerFile, BothLineEndsAndWindowsTextReadAlike) {
  const std::string lf = test::ReadBytes(kMadeUp);
  ASSERT_NE(lf.find('\n'), std::string::npos);
  std::string crlf;
  for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  test::TempFolder temp;
  test::WriteBytes(temp / "lf.dat", lf);
  test::WriteBytes(temp / "crlf.dat", crlf);
  const BoilerFile a = ReadBoilerFile(temp / "lf.dat");
  const BoilerFile b = ReadBoilerFile(temp / "crlf.dat");
  EXPECT_TRUE(b.problems.empty());
  ASSERT_EQ(a.boilers.size(), b.boilers.size());
  for (std::size_t i = 0; i < a.boilers.size(); ++i) {
    EXPECT_EQ(a.boilers[i].index, b.boilers[i].index);
    EXPECT_EQ(a.boilers[i].line, b.boilers[i].line);
    EXPECT_EQ(a.boilers[i].qualifier, b.boilers[i].qualifier) << "no carriage return left in the last name";
    EXPECT_EQ(a.boilers[i].sedbuk_efficiency, b.boilers[i].sedbuk_efficiency);
  }

  // The published file is Windows-1252 text: its names come out as UTF-8.
  const BoilerFile latin = ParseText(SmallFile(
      "000103,000001,Br\xe6nderi,M\xf8ller,Varme\x80,,,2005,2006,1,0,0,1,1,1,1,20,20,B,,88,2,,0,0,0,,,0,,,,,,,,,,,x\n"));
  ASSERT_EQ(latin.boilers.size(), 3u);
  EXPECT_EQ(latin.boilers[2].manufacturer, "Brænderi");
  EXPECT_EQ(latin.boilers[2].brand, "Møller");
  EXPECT_EQ(latin.boilers[2].model, "Varme€");
}

TEST(BoilerFile, ABrokenLineIsNamedAndTheOthersStillCount) {
  struct Case {
    const char* what;
    std::string line;
    BoilerFault fault;
    int field;
  };
  std::string cut = Record("000103");
  cut = cut.substr(0, 40) + "\n";
  const Case cases[] = {
      {"a line cut short", cut, BoilerFault::FieldCount, 0},
      {"one field too many", Record("000103").insert(7, "x,"), BoilerFault::FieldCount, 0},
      {"an index that is no number", Record("00A103"), BoilerFault::BadField, 1},
      {"an efficiency that is no number", Record("000103", "ninety"), BoilerFault::BadField, 21},
      {"an empty efficiency", Record("000103", ""), BoilerFault::BadField, 21},
      {"an efficiency above 100 %", Record("000103", "190"), BoilerFault::BadField, 21},
      {"a fuel that is no number",
       "000103,000001,Maker,Brand,Model,,,2005,2006,gas,0,0,1,1,1,1,20,20,B,,88,2,,0,0,0,,,0,,,,,,,,,,,x\n",
       BoilerFault::BadField, 10},
      {"a year that is no number",
       "000103,000001,Maker,Brand,Model,,,2005,soon,1,0,0,1,1,1,1,20,20,B,,88,2,,0,0,0,,,0,,,,,,,,,,,x\n",
       BoilerFault::BadField, 9},
      {"an output that is no number",
       "000103,000001,Maker,Brand,Model,,,2005,2006,1,0,0,1,1,1,1,20,big,B,,88,2,,0,0,0,,,0,,,,,,,,,,,x\n",
       BoilerFault::BadField, 18},
      {"a band beyond G", Record("000103").replace(Record("000103").find(",B,"), 3, ",Q,"), BoilerFault::BadField, 19},
      {"an index used before", Record("000101"), BoilerFault::DuplicateIndex, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BoilerFile file = ParseText(SmallFile(c.line + Record("000104")));
    ASSERT_EQ(file.problems.size(), 1u);
    const BoilerProblem& p = file.problems[0];
    EXPECT_EQ(p.fault, c.fault);
    EXPECT_EQ(p.line, 10);
    EXPECT_EQ(p.field, c.field);
    ASSERT_EQ(file.boilers.size(), 3u) << "the lines before and after still count";
    EXPECT_EQ(file.boilers[2].index, 104);
    EXPECT_EQ(file.boilers[2].line, 11);
    if (c.fault == BoilerFault::DuplicateIndex) {
      EXPECT_EQ(p.earlier_line, 8);
      EXPECT_EQ(file.boilers[0].model, "Model A") << "the first use of an index counts";
    }
  }
}

TEST(BoilerFile, WhatIsNoBoilerDataFileIsSaidOnce) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<BoilerFault> faults;
    std::size_t boilers;
  };
  const Case cases[] = {
      {"an empty file", "", {BoilerFault::NotBoilerFile}, 0},
      {"a text file", "Dear assessor,\r\nplease find attached\r\n", {BoilerFault::NotBoilerFile}, 0},
      {"only comments", "# a comment\n#\n", {BoilerFault::NotBoilerFile}, 0},
      {"a product characteristics data file", "$001,1,2015,1,1\n$104,310,1,2015,1,1\n1,2,3\n$999\n",
       {BoilerFault::ProductDataFile}, 0},
      {"a boiler table of another format", "$103,207,1,2026,1,1\n" + Record("000101") + "$999\n",
       {BoilerFault::UnknownFormat, BoilerFault::NoBoilers}, 0},
      {"a boiler table without records", "$103,206,1,2026,1,1\n#\n$999\n", {BoilerFault::NoBoilers}, 0},
      {"a file cut short inside a record", SmallFile(Record("000103").substr(0, 30), ""),
       {BoilerFault::FieldCount, BoilerFault::NoEndLine}, 2},
      {"a file cut short after a record", SmallFile(Record("000103"), ""), {BoilerFault::NoEndLine}, 3},
      {"lines after the end line are not read", SmallFile("", "$999\nnot a record\n"), {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BoilerFile file = ParseText(c.text);
    std::vector<BoilerFault> faults;
    for (const BoilerProblem& p : file.problems) faults.push_back(p.fault);
    EXPECT_EQ(faults, c.faults);
    EXPECT_EQ(file.boilers.size(), c.boilers);
    EXPECT_EQ(file.usable(), c.boilers > 0);
  }

  // A worksheet data file and a missing file, read from disk.
  const BoilerFile binary = ReadBoilerFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl");
  ASSERT_EQ(binary.problems.size(), 1u);
  EXPECT_EQ(binary.problems[0].fault, BoilerFault::NotBoilerFile);
  test::TempFolder temp;
  const BoilerFile missing = ReadBoilerFile(temp / "nowhere.dat");
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_EQ(missing.problems[0].fault, BoilerFault::Unreadable);
  EXPECT_FALSE(missing.problems[0].text.empty());
  EXPECT_FALSE(missing.usable());
}

TEST(BoilerFile, AProblemNamesFileLineAndDetail) {
  ClearMessages();
  const BoilerFile file =
      ParseText(SmallFile(Record("000103", "ninety") + Record("000101") + Record("000105").substr(0, 20) + "\n"));
  ASSERT_EQ(file.problems.size(), 3u);
  EXPECT_EQ(ProblemText("b.dat", file.problems[0]), "b.dat:10: a field that can't be read: 21 'ninety'");
  EXPECT_EQ(ProblemText("b.dat", file.problems[1]), "b.dat:11: an index number already used: 000101 (line 8)");
  EXPECT_EQ(ProblemText("b.dat", file.problems[2]), "b.dat:12: a boiler line has 40 fields, this one has 4");
  EXPECT_EQ(ProblemText("c.dat", {BoilerFault::NotBoilerFile, 0, 0, 0, {}}),
            "c.dat: not a boiler efficiency data file: it has no gas and oil boiler table (Table 103)");
  // The message table, filled from the Dutch file, speaks Dutch.
  SetLanguageMessage(static_cast<int>(Msg::kBoilerDuplicateIndex), "een indexnummer dat al eerder voorkomt");
  SetLanguageMessage(static_cast<int>(Msg::kBoilerLine), "regel");
  EXPECT_EQ(ProblemText("b.dat", file.problems[1]), "b.dat:11: een indexnummer dat al eerder voorkomt: 000101 (regel 8)");
  ClearMessages();
}

// The texts of the boiler file in both shipped language files, the English
// one as compiled in.
TEST(BoilerFile, ItsMessagesAreInBothLanguageFiles) {
  const auto messages = [](const char* name) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadLanguageFile(std::string(WENDREL_RESOURCE_DIR) + "/data/" + name, lines).ok);
    MessageTable table;
    for (const std::string& line : lines) {
      const LangLine parts = SplitLangLine(line);
      if (parts.class_name == "TArray") table.Set(std::stoi(parts.component), parts.key);
    }
    return table;
  };
  const MessageTable english = messages("compe.lng");
  const MessageTable dutch = messages("compn.lng");
  for (int i = static_cast<int>(Msg::kBoilerFileUnreadable); i <= static_cast<int>(Msg::kBoilersMadeUp); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(DefaultMessage(i).empty());
    EXPECT_EQ(english.Get(i), DefaultMessage(i));
    EXPECT_FALSE(dutch.Get(i).empty());
    EXPECT_NE(dutch.Get(i), english.Get(i));
  }
}

}  // namespace
}  // namespace wendrel::boilers
