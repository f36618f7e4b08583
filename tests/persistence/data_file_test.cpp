#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "persistence/data_file.h"
#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::ReadByteVector;
using test::TempFolder;
using test::WriteByteVector;

Worksheet Filled() {
  Worksheet ws;
  for (int n = 1; n <= kBoxCount; ++n) ws.Vals[n] = n * 1.25 - 100;
  for (int n = 1; n <= kOptCount; ++n) ws.Opts[n] = n % 2 ? n : -n;
  for (int n = 1; n <= kProjRowCount; ++n) ws.ProjData[n].SetText("row " + std::to_string(n));
  ws.ProjData[2].SetText("Maisonnette Zoë, Ōsaka-dōri");
  return ws;
}

TEST(DataFile, SaveThenLoadRestoresEverythingAndEndsWithZeroFontBlock) {
  TempFolder dir;
  const std::string path = dir.File("house.dbl");
  const Worksheet ws = Filled();
  ASSERT_TRUE(WriteDataFile(path, ws).ok);

  const auto bytes = ReadByteVector(path);
  ASSERT_EQ(bytes.size(), kDataFileSize);
  EXPECT_TRUE(std::all_of(bytes.end() - 36, bytes.end(), [](unsigned char b) { return b == 0; }));
  // Little-endian layout: box 1 at 0, Opts[1] at 3200, ProjData row 1 at 4000.
  Worksheet one;
  one.Vals[1] = 1.0;  // 0x3FF0000000000000
  EXPECT_EQ(EncodeDataImage(one)[7], 0x3F);
  EXPECT_EQ(EncodeDataImage(one)[6], 0xF0);
  EXPECT_EQ(bytes[3200], 1);
  EXPECT_EQ(bytes[3204 + 0], 0xFE);  // Opts[2] = -2
  EXPECT_EQ(bytes[4000], 5);         // "row 1"
  EXPECT_EQ(bytes[4001], 'r');

  Worksheet back;
  ASSERT_TRUE(ReadDataFile(path, back).ok);
  EXPECT_EQ(back, ws);
}

TEST(DataFile, ShortFileFillsWhatItHolds) {
  TempFolder dir;
  const std::string path = dir.File("short.dbl");
  const Worksheet source = Filled();
  const DataImage image = EncodeDataImage(source);
  WriteByteVector(path, {image.begin(), image.begin() + 4000});

  Worksheet ws;
  ws.ProjData[30].SetText("kept");
  ASSERT_TRUE(ReadDataFile(path, ws).ok);
  EXPECT_EQ(ws.Vals, source.Vals);
  EXPECT_EQ(ws.Opts, source.Opts);
  EXPECT_EQ(ws.ProjData[30].Text(), "kept");
  EXPECT_EQ(ws.ProjData[2].Text(), "");
}

TEST(DataFile, FileCutInsideAValueKeepsTheRestOfThatValue) {
  TempFolder dir;
  const std::string path = dir.File("cut.dbl");
  Worksheet source;
  source.Opts[1] = 0x01020304;
  const DataImage image = EncodeDataImage(source);
  WriteByteVector(path, {image.begin(), image.begin() + 3202});  // two bytes of Opts[1]

  Worksheet ws;
  ws.Opts[1] = 0x0A0B0C0D;
  ASSERT_TRUE(ReadDataFile(path, ws).ok);
  EXPECT_EQ(ws.Opts[1], 0x0A0B0304);
}

// An image cut anywhere, on a region's edge or inside an element of each
// region, reads as the whole image of the old worksheet with the bytes the
// cut image holds laid over it: an element the cut reaches only in part keeps
// its other bytes, and nothing beyond the cut changes.
TEST(DataFile, ImageCutAnywhereOverlaysTheOldWorksheet) {
  const DataImage cut_from = EncodeDataImage(Filled());
  Worksheet old_ws;
  for (int n = 1; n <= kBoxCount; ++n) old_ws.Vals[n] = -n * 0.5;
  for (int n = 1; n <= kOptCount; ++n) old_ws.Opts[n] = 1000 + n;
  for (int n = 1; n <= kProjRowCount; ++n) old_ws.ProjData[n].SetText("old " + std::to_string(n));
  for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{3199}, kOptsOffset, std::size_t{3203},
                                 kProjDataOffset, std::size_t{4100}, std::size_t{16799}, kFontBlockOffset,
                                 kDataFileSize}) {
    Worksheet ws = old_ws;
    DecodeDataImage(cut_from.data(), size, ws);
    DataImage overlaid = EncodeDataImage(old_ws);
    std::copy(cut_from.begin(), cut_from.begin() + static_cast<std::ptrdiff_t>(size), overlaid.begin());
    Worksheet expected;
    DecodeDataImage(overlaid.data(), overlaid.size(), expected);
    EXPECT_EQ(ws, expected) << "cut at " << size;
  }
}

TEST(DataFile, LongerFileIsReadTo16836BytesAndItsTailSurvivesASave) {
  TempFolder dir;
  const std::string path = dir.File("long.dbl");
  const DataImage image = EncodeDataImage(Filled());
  std::vector<unsigned char> bytes(image.begin(), image.end());
  bytes.insert(bytes.end(), {'T', 'A', 'I', 'L'});
  WriteByteVector(path, bytes);

  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(path, ws).ok);
  EXPECT_EQ(ws, Filled());
  ws.Vals[1] = 42;
  ASSERT_TRUE(WriteDataFile(path, ws).ok);
  const auto after = ReadByteVector(path);
  ASSERT_EQ(after.size(), kDataFileSize + 4);
  EXPECT_EQ(std::string(after.end() - 4, after.end()), "TAIL");
}

TEST(DataFile, MissingFileIsNotReadButIsCreatedOnSave) {
  TempFolder dir;
  const std::string path = dir.File("new.dbl");
  Worksheet ws = Filled();
  const FileResult read = ReadDataFile(path, ws);
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.reason.find("No such file"), std::string::npos);
  EXPECT_EQ(ws, Filled());  // nothing changed

  ASSERT_TRUE(WriteDataFile(path, ws).ok);
  EXPECT_EQ(ReadByteVector(path).size(), kDataFileSize);
}

TEST(DataFile, FileHeldByAnotherProgramIsNeitherReadNorReplaced) {
  TempFolder dir;
  const std::string path = dir.File("held.dbl");
  ASSERT_TRUE(WriteDataFile(path, Filled()).ok);
  const auto before = ReadByteVector(path);

  const int other = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);

  Worksheet ws;
  const FileResult read = ReadDataFile(path, ws);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, "the file is in use by another program");
  EXPECT_EQ(ws, Worksheet{});

  Worksheet changed = Filled();
  changed.Vals[1] = 7;
  EXPECT_FALSE(WriteDataFile(path, changed).ok);
  EXPECT_EQ(ReadByteVector(path), before);
  ::close(other);

  EXPECT_TRUE(WriteDataFile(path, changed).ok);
}

TEST(DataFile, ReadersShareTheFileWhileAWriterIsKeptOut) {
  TempFolder dir;
  const std::string path = dir.File("shared.dbl");
  ASSERT_TRUE(WriteDataFile(path, Filled()).ok);
  const int reader = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(::flock(reader, LOCK_SH), 0);

  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(path, ws).ok) << "another reader is no obstacle";
  EXPECT_EQ(ws, Filled());
  Worksheet changed = Filled();
  changed.Vals[1] = 7;
  const FileResult write = WriteDataFile(path, changed);
  EXPECT_FALSE(write.ok);
  EXPECT_EQ(write.reason, "the file is in use by another program");
  ::close(reader);
  EXPECT_TRUE(WriteDataFile(path, changed).ok);
}

// Reading never asks for write access: a file the user may only read (or one
// on a read-only medium) loads. Run as the administrator, the check runs as
// an ordinary user in a child process.
TEST(DataFile, FileTheUserMayOnlyReadIsRead) {
  TempFolder dir;
  const std::string path = dir.File("readonly.dbl");
  ASSERT_TRUE(WriteDataFile(path, Filled()).ok);
  ::chmod(path.c_str(), 0444);
  ::chmod(std::filesystem::path(path).parent_path().c_str(), 0755);
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    Worksheet ws;
    const bool ok = ReadDataFile(path, ws).ok && ws == Filled();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(DataFile, WriteIntoAMissingFolderFailsWithAReason) {
  TempFolder dir;
  const FileResult r = WriteDataFile(dir.File("no/such/folder/x.dbl"), Filled());
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.reason.empty());
}

TEST(DataFile, DamagedLengthByteIsReadAsAFullRow) {
  DataImage image = EncodeDataImage(Worksheet{});
  image[kProjDataOffset] = 200;
  Worksheet ws;
  DecodeDataImage(image.data(), image.size(), ws);
  EXPECT_EQ(ws.ProjData[1].Text().size(), 127u);
}

TEST(DataFile, NonFiniteBoxesOfADamagedFileReadAsZero) {
  Worksheet source;
  source.Vals[1] = std::numeric_limits<double>::quiet_NaN();
  source.Vals[2] = -std::numeric_limits<double>::infinity();
  source.Vals[3] = 2.5;
  const DataImage image = EncodeDataImage(source);
  Worksheet ws;
  DecodeDataImage(image.data(), image.size(), ws);
  EXPECT_EQ(ws.Vals[1], 0);
  EXPECT_EQ(ws.Vals[2], 0);
  EXPECT_EQ(ws.Vals[3], 2.5);
}

TEST(ProjectText, LongTextIsCutAt127BytesOnACharacterBoundary) {
  struct Case {
    std::string text;
    std::size_t kept;
  } cases[] = {
      {std::string(200, 'a'), 127},
      {std::string(126, 'a') + "\xC3\xA9", 126},              // é would straddle byte 127
      {std::string(125, 'a') + "\xC3\xA9" + "bc", 127},       // é fits exactly
      {std::string(125, 'a') + "\xE2\x82\xAC", 125},          // three-byte euro sign
      {std::string(124, 'a') + "\xF0\x9F\x8F\xA0", 124},      // four-byte character
      {"", 0},
  };
  for (const Case& c : cases) {
    ProjRecord record;
    record.SetText(c.text);
    EXPECT_EQ(record.Text(), c.text.substr(0, c.kept));
    EXPECT_EQ(record.raw[0], c.kept);
  }
}

}  // namespace
}  // namespace wendrel
