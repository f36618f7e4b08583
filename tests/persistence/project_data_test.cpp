#include "persistence/project_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "persistence/data_file.h"
#include "persistence/text_lines.h"
#include "tests/support/temp_folder.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

using test::Exists;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(ProjectFile, SavedRowsGiveBackTheFileByteForByte) {
  std::vector<std::string> lines = {"SAP 9.80 rating", "", "Rue de l'\xC3\x89glise 5",
                                    "  padded  ", "tab\there", "3 \xC2\xBD M\xC3\xBChlenweg",
                                    "a;b:c.d=e", std::string(127, 'z')};
  while (lines.size() < 22) lines.push_back("row " + std::to_string(lines.size() + 1));
  lines[21] = "";
  std::string original;
  for (const auto& line : lines) original += line + "\r\n";

  TempFolder folder;
  WriteBytes(folder / "in.txt", original);
  Worksheet ws;
  ASSERT_TRUE(LoadProjectRows(folder / "in.txt", ws).ok);
  ASSERT_TRUE(SaveProjectRows(folder / "out.txt", ws).ok);
  EXPECT_EQ(ReadBytes(folder / "out.txt"), original);
}

// Found by fuzzing: a heading that starts with an invisible U+FEFF lost it
// on the way through the file, because the reader takes it for a byte order
// mark.
TEST(ProjectFile, RowStartingWithAByteOrderMarkSurvivesSaveAndLoad) {
  const std::string bom = "\xEF\xBB\xBF";
  TempFolder folder;
  for (const std::string& heading : {bom + "Heading", bom + bom + "x", bom, std::string("plain")}) {
    Worksheet ws;
    ws.ProjData[1].SetText(heading);
    ws.ProjData[2].SetText(bom + "field");
    ASSERT_TRUE(SaveProjectRows(folder / "p.txt", ws).ok);
    Worksheet back;
    ASSERT_TRUE(LoadProjectRows(folder / "p.txt", back).ok);
    EXPECT_EQ(back.ProjData[1].Text(), heading);
    EXPECT_EQ(back.ProjData[2].Text(), bom + "field");
    EXPECT_EQ(SplitTextLines(JoinLinesCrLf({heading, "b"})),
              (std::vector<std::string>{heading, "b"}));
  }
}

TEST(ProjectFile, ShippedProjectFileHas22RowsAndRoundTrips) {
  const std::string shipped = std::string(WENDREL_TEST_RESOURCE_DIR) + "/data/cuProj.txt";
  const std::string bytes = ReadBytes(shipped);
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(shipped, lines).ok);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_FALSE(lines[0].empty()) << "the heading line";
  EXPECT_FALSE(lines[1].empty()) << "the project name";

  TempFolder folder;
  Worksheet ws;
  ASSERT_TRUE(LoadProjectRows(shipped, ws).ok);
  ASSERT_TRUE(SaveProjectRows(folder / "copy.txt", ws).ok);
  EXPECT_EQ(ReadBytes(folder / "copy.txt"), bytes);
}

TEST(ProjectFile, ReadsEveryKindOfLineEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> rows;  // rows 1.. as read; the rest empty
  };
  const Case cases[] = {
      {"one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
      {"one\ntwo\nthree", {"one", "two", "three"}},
      {"one\rtwo\rthree\r", {"one", "two", "three"}},
      {"one\r\n\r\nthree", {"one", "", "three"}},
      {"one\n\rthree", {"one", "", "three"}},
      {"one\r\r\nthree\n", {"one", "", "three"}},
      {"\xEF\xBB\xBFheading\r\nname", {"heading", "name"}},
      {"", {}},
      {"\r\n", {""}},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    WriteBytes(folder / "p.txt", c.bytes);
    Worksheet ws;
    for (int n = 1; n <= 22; ++n) ws.ProjData[n].SetText("old");
    ASSERT_TRUE(LoadProjectRows(folder / "p.txt", ws).ok);
    for (int n = 1; n <= 22; ++n) {
      const auto i = static_cast<std::size_t>(n - 1);
      EXPECT_EQ(ws.ProjData[n].Text(), i < c.rows.size() ? c.rows[i] : "")
          << "row " << n << " of " << testing::PrintToString(c.bytes);
    }
  }
}

TEST(ProjectFile, LongTextKeeps127BytesOnACharacterBoundary) {
  struct Case {
    std::string text;
    std::string kept;
  };
  const Case cases[] = {
      {std::string(200, 'x'), std::string(127, 'x')},
      {Repeat("\xC3\xA9", 200), Repeat("\xC3\xA9", 63)},                       // é: 126 bytes
      {"a" + Repeat("\xE2\x82\xAC", 66), "a" + Repeat("\xE2\x82\xAC", 42)},    // €: exactly 127
      {"ab" + Repeat("\xE2\x82\xAC", 66), "ab" + Repeat("\xE2\x82\xAC", 41)},  // 125
      {"abc" + Repeat("\xF0\x9F\x8F\xA0", 50), "abc" + Repeat("\xF0\x9F\x8F\xA0", 31)},
      {std::string(127, 'y'), std::string(127, 'y')},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    // The long text is row 2; the rows after it must stay in their places.
    WriteBytes(folder / "p.txt", "heading\r\n" + c.text + "\r\nclient\r\nstreet\r\n");
    Worksheet ws;
    ASSERT_TRUE(LoadProjectRows(folder / "p.txt", ws).ok);
    EXPECT_EQ(ws.ProjData[2].Text(), c.kept);
    EXPECT_EQ(ws.ProjData[3].Text(), "client");
    EXPECT_EQ(ws.ProjData[4].Text(), "street");
  }
}

TEST(ProjectFile, MissingShortOrLongFilesAtLoad) {
  TempFolder folder;
  Worksheet filled;
  for (int n = 1; n <= 100; ++n) filled.ProjData[n].SetText("kept " + std::to_string(n));

  // Start-up with no project file: rows 1..22 empty, the data file's rows
  // 23..100 untouched, and the caller told the file is missing.
  Worksheet ws = filled;
  const auto missing = LoadProjectRows(folder / "none.txt", ws);
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.missing);
  for (int n = 1; n <= 22; ++n) EXPECT_EQ(ws.ProjData[n].Text(), "") << n;
  for (int n = 23; n <= 100; ++n) EXPECT_EQ(ws.ProjData[n], filled.ProjData[n]) << n;

  // A folder in place of the file is refused the same way.
  ws = filled;
  EXPECT_FALSE(LoadProjectRows(folder / "", ws).ok);
  EXPECT_EQ(ws.ProjData[1].Text(), "");

  // A short file empties the rows it lacks; lines beyond 22 are not read.
  std::string many;
  for (int n = 1; n <= 30; ++n) many += "line " + std::to_string(n) + "\n";
  WriteBytes(folder / "many.txt", many);
  WriteBytes(folder / "short.txt", "h\nname\n");
  ws = filled;
  ASSERT_TRUE(LoadProjectRows(folder / "many.txt", ws).ok);
  EXPECT_EQ(ws.ProjData[22].Text(), "line 22");
  EXPECT_EQ(ws.ProjData[23], filled.ProjData[23]);
  ASSERT_TRUE(LoadProjectRows(folder / "short.txt", ws).ok);
  EXPECT_EQ(ws.ProjData[2].Text(), "name");
  EXPECT_EQ(ws.ProjData[3].Text(), "");
  EXPECT_EQ(ws.ProjData[22].Text(), "");
}

TEST(ProjectFile, PageLoadKeepsRowOneAndIgnoresMissingFiles) {
  TempFolder folder;
  Worksheet ws;
  for (int n = 1; n <= 22; ++n) ws.ProjData[n].SetText("row " + std::to_string(n));
  WriteBytes(folder / "other.txt", "Other heading\r\nOther project\r\nOther client\r\n");

  Worksheet unchanged = ws;
  const auto missing = LoadProjectFields(folder / "none.txt", unchanged);
  EXPECT_TRUE(missing.missing);
  EXPECT_EQ(unchanged, ws);

  ASSERT_TRUE(LoadProjectFields(folder / "other.txt", ws).ok);
  EXPECT_EQ(ws.ProjData[1].Text(), "row 1");
  EXPECT_EQ(ws.ProjData[2].Text(), "Other project");
  EXPECT_EQ(ws.ProjData[3].Text(), "Other client");
  EXPECT_EQ(ws.ProjData[4].Text(), "");
}

TEST(ProjectFile, SaveKeepsTheFirstBackup) {
  TempFolder folder;
  const std::string file = folder / "proj.txt";
  const std::string bak = folder / "proj.bak";
  Worksheet ws;
  auto save_with_name = [&](const std::string& name) {
    ws.ProjData[2].SetText(name);
    return SaveProjectFileWithBackup(file, ws).ok;
  };

  ASSERT_TRUE(save_with_name("first"));
  EXPECT_FALSE(Exists(bak)) << "nothing to keep on a first save";
  const std::string first = ReadBytes(file);

  ASSERT_TRUE(save_with_name("second"));
  EXPECT_EQ(ReadBytes(bak), first);

  ASSERT_TRUE(save_with_name("third"));
  EXPECT_EQ(ReadBytes(bak), first) << "an existing .bak is never replaced";
  Worksheet back;
  ASSERT_TRUE(LoadProjectRows(file, back).ok);
  EXPECT_EQ(back.ProjData[2].Text(), "third");

  // Saving to a ".bak" file itself overwrites it.
  ASSERT_TRUE(SaveProjectFileWithBackup(bak, ws).ok);
  EXPECT_EQ(ReadBytes(bak), ReadBytes(file));
}

TEST(ProjectFile, BackupNameReplacesTheExtension) {
  const std::pair<std::string, std::string> cases[] = {
      {"proj.txt", "proj.bak"},
      {"/home/a/proj.txt", "/home/a/proj.bak"},
      {"proj", "proj.bak"},
      {"/data/v1.2/proj", "/data/v1.2/proj.bak"},
      {"/data/v1.2/proj.old.txt", "/data/v1.2/proj.old.bak"},
      {"proj.bak", "proj.bak"},
  };
  for (const auto& [path, backup] : cases) EXPECT_EQ(BackupPath(path), backup) << path;
}

TEST(ProjectFile, SaveToAnUnwritablePlaceFails) {
  TempFolder folder;
  Worksheet ws;
  EXPECT_FALSE(SaveProjectRows(folder / "no/such/folder/p.txt", ws).ok);
  EXPECT_FALSE(SaveProjectFileWithBackup(folder / "", ws).ok);

  // A folder of the chosen name is neither replaced nor moved aside.
  std::filesystem::create_directory(folder / "proj");
  EXPECT_FALSE(SaveProjectFileWithBackup(folder / "proj", ws).ok);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "proj"));
  EXPECT_FALSE(Exists(folder / "proj.bak"));
}

TEST(ProjectFile, RandomBytesGiveTheCutLinesOfTheText) {
  TempFolder folder;
  std::mt19937 random(20240301);
  const char pieces[] = {'\r', '\n', 'a', '\0', '\x80', '\xBF', '\xC3', '\xE2', '\xF0', '\xFF'};
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    const int length = static_cast<int>(random() % 4000);
    for (int i = 0; i < length; ++i) {
      bytes.push_back(random() % 4 == 0 ? static_cast<char>(random())
                                        : pieces[random() % sizeof pieces]);
      if (random() % 50 == 0) bytes.append(random() % 300, 'x');
    }
    WriteBytes(folder / "r.txt", bytes);
    Worksheet ws;
    ASSERT_TRUE(LoadProjectRows(folder / "r.txt", ws).ok);
    // The file reader keeps only the start of each line; it must agree with
    // cutting the whole lines of the text.
    const std::vector<std::string> lines = SplitTextLines(bytes);
    for (int n = 1; n <= 22; ++n) {
      const auto i = static_cast<std::size_t>(n - 1);
      const std::string whole = i < lines.size() ? lines[i] : std::string();
      ASSERT_EQ(ws.ProjData[n].Text(), CutUtf8(whole, 127)) << "round " << round << " row " << n;
    }
  }
}

TEST(ProjectRowMask, BitsAndStatusText) {
  struct Case {
    std::vector<int> grey_rows;
    const char* hex;
  };
  const Case cases[] = {
      {{}, "00000000"},
      {{2}, "00100000"},
      {{22}, "00000001"},
      {{2, 22}, "00100001"},
      {{3, 4, 16}, "000C0040"},
      {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, "001FFFFF"},
  };
  for (const auto& c : cases) {
    std::int32_t mask = 0;
    for (const int row : c.grey_rows) mask = WithProjectRowHidden(mask, row, true);
    EXPECT_EQ(ProjectRowMaskHex(mask), c.hex);
    for (int row = 2; row <= 22; ++row) {
      const bool grey = std::find(c.grey_rows.begin(), c.grey_rows.end(), row) != c.grey_rows.end();
      EXPECT_EQ(ProjectRowHidden(mask, row), grey) << c.hex << " row " << row;
    }
  }
  // A left click clears only its own row; rows outside 2..22 have no bit.
  const std::int32_t two_and_22 = WithProjectRowHidden(WithProjectRowHidden(0, 2, true), 22, true);
  EXPECT_EQ(ProjectRowMaskHex(WithProjectRowHidden(two_and_22, 2, false)), "00000001");
  EXPECT_EQ(WithProjectRowHidden(0, 1, true), 0);
  EXPECT_EQ(WithProjectRowHidden(0, 23, true), 0);
  EXPECT_FALSE(ProjectRowHidden(-1, 1));
  EXPECT_EQ(ProjectRowMaskHex(-1), "FFFFFFFF");
}

TEST(ProjectRowMask, SurvivesCalculationAndTheDataFile) {
  TempFolder folder;
  Worksheet ws;
  ws.Vals[1] = 42.5;
  ws.Vals[2] = 2.4;
  const std::int32_t mask = WithProjectRowHidden(WithProjectRowHidden(0, 5, true), 17, true);
  SetProjectRowMask(ws, mask);
  CalcWorksheet(ws);
  EXPECT_EQ(ProjectRowMask(ws), mask);

  ASSERT_TRUE(WriteDataFile(folder / "a.dbl", ws).ok);
  Worksheet back;
  ASSERT_TRUE(ReadDataFile(folder / "a.dbl", back).ok);
  EXPECT_EQ(ProjectRowMask(back), mask);
}

}  // namespace
}  // namespace wendrel
