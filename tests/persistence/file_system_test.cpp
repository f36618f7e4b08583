#include "persistence/file_system.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "persistence/data_file.h"
#include "persistence/text_lines.h"
#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::Exists;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

bool SystemHasUnnamedFiles(const std::string& folder) {
#ifdef O_TMPFILE
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
#else
  (void)folder;
  return false;
#endif
}

Worksheet WithArea(double area) {
  Worksheet ws;
  ws.Vals[1] = area;
  return ws;
}

// A save that is ended at `step` as a crash would end it: the process is
// killed there. Returns whether it died of that signal.
bool SaveKilledAt(fs::ReplaceStep step, const std::string& path, const Worksheet& ws) {
  static fs::ReplaceStep kill_at;
  kill_at = step;
  const pid_t child = ::fork();
  if (child == 0) {
    fs::SetReplaceStepHook([](fs::ReplaceStep reached) {
      if (reached == kill_at) ::raise(SIGKILL);
    });
    (void)WriteDataFile(path, ws);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KilledSave : public ::testing::TestWithParam<fs::ReplaceStep> {};

TEST_P(KilledSave, LeavesTheOldFileAndTheNextSaveLeavesOnlyTheFile) {
  TempFolder folder;
  const std::string path = folder / "house.dbl";
  ASSERT_TRUE(WriteDataFile(path, WithArea(52.5)).ok);
  const std::string before = ReadBytes(path);

  for (int kill = 0; kill < 3; ++kill) {
    ASSERT_TRUE(SaveKilledAt(GetParam(), path, WithArea(80)));
    EXPECT_EQ(ReadBytes(path), before) << "the old file is whole";
  }
  if (GetParam() == fs::ReplaceStep::ContentWritten && SystemHasUnnamedFiles(folder / "")) {
    EXPECT_EQ(NamesIn(folder / ""), std::set<std::string>{"house.dbl"})
        << "the content had no name yet";
  }

  ASSERT_TRUE(WriteDataFile(path, WithArea(80)).ok);
  EXPECT_EQ(NamesIn(folder / ""), std::set<std::string>{"house.dbl"});
  Worksheet back;
  ASSERT_TRUE(ReadDataFile(path, back).ok);
  EXPECT_EQ(back.Vals[1], 80);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledSave,
                         ::testing::Values(fs::ReplaceStep::ContentWritten,
                                           fs::ReplaceStep::Named));

TEST(ReplaceFile, RemovesOnlyItsOwnStaleTemporariesOfThatFile) {
  TempFolder folder;
  const std::string path = folder / "cuProj.txt";
  const std::string prefix = fs::TemporaryNamePrefix(path);
  EXPECT_EQ(prefix, folder / ".cuProj.txt.wendrel-");
  WriteBytes(prefix + "a1B2c3", "stale");
  WriteBytes(prefix + "in0use", "a save that is still running");
  WriteBytes(prefix + "short", "not one of ours: five characters");
  WriteBytes(folder / ".other.txt.wendrel-a1B2c3", "a temporary of another file");
  WriteBytes(folder / "cuProj.bak", "backup");
  const int running = ::open((prefix + "in0use").c_str(), O_RDONLY);
  ASSERT_GE(running, 0);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);

  ASSERT_TRUE(WriteTextLines(path, {"Heading"}).ok);
  EXPECT_EQ(NamesIn(folder / ""),
            (std::set<std::string>{"cuProj.txt", "cuProj.bak", ".cuProj.txt.wendrel-in0use",
                                   ".cuProj.txt.wendrel-short", ".other.txt.wendrel-a1B2c3"}));
  ::close(running);
  ASSERT_TRUE(WriteTextLines(path, {"Heading"}).ok);
  EXPECT_FALSE(Exists(prefix + "in0use")) << "stale once no save holds it";
}

TEST(ReplaceFile, ATemporaryNameIsNoLongerThanAFileNameMayBe) {
  TempFolder folder;
  const std::string path = folder / (std::string(250, 'n') + ".txt");
  ASSERT_TRUE(WriteTextLines(path, {"x"}).ok);
  EXPECT_EQ(ReadBytes(path), "x\r\n");
  EXPECT_EQ(NamesIn(folder / "").size(), 1u);
}

// A read-only file is refused by every writer, also when the program runs as
// the administrator, whom the system itself would let write it.
TEST(ReplaceFile, ReadOnlyFileIsNeverReplaced) {
  TempFolder folder;
  const std::string data = folder / "house.dbl";
  const std::string text = folder / "cuFont.txt";
  ASSERT_TRUE(WriteDataFile(data, WithArea(52.5)).ok);
  WriteBytes(text, "kept\r\n");
  const std::string data_before = ReadBytes(data);
  for (const std::string& path : {data, text}) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  }
  const FileResult data_result = WriteDataFile(data, WithArea(80));
  const FileResult text_result = WriteTextLines(text, {"changed"});
  EXPECT_FALSE(data_result.ok);
  EXPECT_EQ(data_result.reason, "the file is read-only");
  EXPECT_FALSE(text_result.ok);
  EXPECT_EQ(text_result.reason, "the file is read-only");
  EXPECT_EQ(ReadBytes(data), data_before);
  EXPECT_EQ(ReadBytes(text), "kept\r\n");
  EXPECT_EQ(NamesIn(folder / "").size(), 2u);
}

TEST(ReplaceFile, KeepsThePermissionsOfTheFileItReplaces) {
  TempFolder folder;
  const std::string path = folder / "house.dbl";
  ASSERT_TRUE(WriteDataFile(path, WithArea(1)).ok);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write);
  ASSERT_TRUE(WriteDataFile(path, WithArea(2)).ok);
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AddSecondName, NeverReplacesAnExistingName) {
  TempFolder folder;
  WriteBytes(folder / "a.txt", "new");
  WriteBytes(folder / "a.bak", "old");
  EXPECT_FALSE(fs::AddSecondName(folder / "a.txt", folder / "a.bak"));
  EXPECT_EQ(ReadBytes(folder / "a.bak"), "old");
  EXPECT_TRUE(fs::AddSecondName(folder / "a.txt", folder / "b.bak"));
  EXPECT_EQ(ReadBytes(folder / "b.bak"), "new");
  EXPECT_EQ(ReadBytes(folder / "a.txt"), "new");
}

TEST(OpenForReading, RefusesWhatIsNoRegularFile) {
  TempFolder folder;
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, folder / ""}) {
    fs::OpenFile file;
    const fs::Status s = fs::OpenForReading(path, fs::Lock::Shared, file);
    EXPECT_FALSE(s.ok) << path;
    EXPECT_FALSE(file.is_open());
  }
  fs::OpenFile file;
  const fs::Status missing = fs::OpenForReading(folder / "none", fs::Lock::None, file);
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.missing);
}

}  // namespace
}  // namespace wendrel
