// Where the program works: its own folder when it may write there, the
// user's folder (filled from the shipped files, never overwritten) when not.
#include "persistence/app_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace wendrel::folders {
namespace {

namespace stdfs = std::filesystem;
using test::Exists;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

struct ChoiceCase {
  const char* name;
  std::string user_dir;
  bool writable;
  bool user_has_tables;
  std::string app_dir;
  std::string tables_parent;
  bool per_user;
};

class ChooseAppFoldersTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseAppFoldersTest, PicksTheFolders) {
  const ChoiceCase& c = GetParam();
  const AppFolders got = ChooseAppFolders("/opt/wendrel", c.user_dir, c.writable, c.user_has_tables);
  EXPECT_EQ(got.app_dir, c.app_dir);
  EXPECT_EQ(got.tables_parent, c.tables_parent);
  EXPECT_EQ(got.per_user, c.per_user);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseAppFoldersTest,
    testing::Values(
        ChoiceCase{"WritableProgramFolderStaysHome", "/home/u/.local/share/Wendrel", true, true, "/opt/wendrel/",
                   "/opt/wendrel/", false},
        ChoiceCase{"ReadOnlyGoesToTheUser", "/home/u/.local/share/Wendrel", false, false,
                   "/home/u/.local/share/Wendrel/", "/opt/wendrel/", true},
        ChoiceCase{"UserTablesWin", "/home/u/w/", false, true, "/home/u/w/", "/home/u/w/", true},
        ChoiceCase{"NoUserFolderStaysHome", "", false, false, "/opt/wendrel/", "/opt/wendrel/", false}),
    [](const testing::TestParamInfo<ChoiceCase>& param_info) { return std::string(param_info.param.name); });

// A shipped program folder and an empty place for the user's folder.
class AppFoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"program/data", "program/text", "program/docs/img", "program/tables"}) {
      stdfs::create_directories(temp_ / folder);
    }
    WriteBytes(Program("data/sapdata.dbl"), "shipped worksheet");
    WriteBytes(Program("data/compe.lng"), "shipped language");
    WriteBytes(Program("text/shcontente.txt"), "shipped contents");
    WriteBytes(Program("docs/E_01.rtf"), "shipped help");
    WriteBytes(Program("docs/img/pic.png"), "shipped picture");
    WriteBytes(Program("tables/t04e_01.txt"), "shipped table");
  }
  void TearDown() override {
    // Undo the read-only marks so the temporary folder can go.
    std::error_code ignored;
    for (const auto& entry : stdfs::recursive_directory_iterator(temp_ / "program", ignored)) {
      if (entry.is_directory()) ::chmod(entry.path().c_str(), 0755);
    }
    ::chmod((temp_ / "program").c_str(), 0755);
  }

  std::string Program(const std::string& relative = "") const { return temp_ / ("program/" + relative); }
  std::string User(const std::string& relative = "") const { return temp_ / ("user/Wendrel/" + relative); }

  // The program folder as an installed program has it: nobody may write.
  void MakeProgramReadOnly() {
    for (const char* folder : {"data", "text", "docs/img", "docs", "tables", ""}) {
      ::chmod(Program(folder).c_str(), 0555);
    }
  }

  Preparation Start(bool writable) {
    return PrepareAppFolders(Program(), User(), [writable](const std::string&) { return writable; });
  }

  TempFolder temp_;
};

TEST_F(AppFoldersTest, WritableProgramFolderIsUsedAndNothingIsCopied) {
  const Preparation got = Start(true);
  EXPECT_EQ(got.folders.app_dir, Program());
  EXPECT_EQ(got.folders.tables_parent, Program());
  EXPECT_FALSE(got.folders.per_user);
  EXPECT_TRUE(got.copy.copied.empty());
  EXPECT_TRUE(got.copy.problems.empty());
  EXPECT_FALSE(Exists(User()));
}

TEST_F(AppFoldersTest, FirstStartFromReadOnlyFolderCopiesDataTextAndDocsButNotTables) {
  MakeProgramReadOnly();
  const Preparation got = Start(false);
  EXPECT_EQ(got.folders.app_dir, User());
  EXPECT_EQ(got.folders.tables_parent, Program());
  EXPECT_TRUE(got.folders.per_user);
  EXPECT_TRUE(got.copy.problems.empty());
  const std::vector<std::string> expected = {"data/compe.lng", "data/sapdata.dbl", "docs/E_01.rtf",
                                             "docs/img/pic.png", "text/shcontente.txt"};
  EXPECT_EQ(got.copy.copied, expected);
  EXPECT_EQ(ReadBytes(User("data/sapdata.dbl")), "shipped worksheet");
  EXPECT_EQ(ReadBytes(User("docs/img/pic.png")), "shipped picture");
  EXPECT_FALSE(Exists(User("tables")));
  // The copies are files the user may change.
  EXPECT_EQ(::access(User("data/sapdata.dbl").c_str(), W_OK), 0);
}

TEST_F(AppFoldersTest, LaterStartAddsWhatIsMissingAndKeepsTheUsersFiles) {
  Start(false);
  WriteBytes(User("data/sapdata.dbl"), "the user's own worksheet");
  stdfs::remove(User("docs/E_01.rtf"));
  WriteBytes(Program("data/t11e.txt"), "a table added by an update");
  WriteBytes(Program("data/sapdata.dbl"), "an updated example");
  MakeProgramReadOnly();

  const Preparation got = Start(false);
  const std::vector<std::string> expected = {"data/t11e.txt", "docs/E_01.rtf"};
  EXPECT_EQ(got.copy.copied, expected);
  EXPECT_TRUE(got.copy.problems.empty());
  EXPECT_EQ(ReadBytes(User("data/sapdata.dbl")), "the user's own worksheet");
  EXPECT_EQ(ReadBytes(User("data/t11e.txt")), "a table added by an update");
}

TEST_F(AppFoldersTest, UsersOwnTablesFolderIsRead) {
  stdfs::create_directories(User("tables"));
  const Preparation got = Start(false);
  EXPECT_EQ(got.folders.tables_parent, User());
}

TEST_F(AppFoldersTest, LinksInTheShippedFoldersAreNotFollowed) {
  stdfs::create_symlink("/etc/passwd", Program("data/elsewhere.txt"));
  EXPECT_EQ(FilesToCopy(Program(), User()),
            (std::vector<std::string>{"data/compe.lng", "data/sapdata.dbl", "docs/E_01.rtf", "docs/img/pic.png",
                                      "text/shcontente.txt"}));
}

TEST_F(AppFoldersTest, UserFolderThatCannotBeMadeLeavesTheProgramInItsOwnFolder) {
  stdfs::create_directories(temp_ / "user");
  WriteBytes(User().substr(0, User().size() - 1), "a file where the folder should be");
  const Preparation got = Start(false);
  EXPECT_EQ(got.folders.app_dir, Program());
  EXPECT_FALSE(got.folders.per_user);
  ASSERT_EQ(got.copy.problems.size(), 1u);
}

TEST_F(AppFoldersTest, CopyNeverReplacesAFileAndLeavesNoScratchFiles) {
  stdfs::create_directories(User("data"));
  WriteBytes(User("data/sapdata.dbl"), "mine");
  const CopyOutcome got = CopyWithoutOverwriting(Program(), User(), {"data/sapdata.dbl", "data/compe.lng"});
  EXPECT_EQ(got.copied, std::vector<std::string>{"data/compe.lng"});
  ASSERT_EQ(got.problems.size(), 1u);
  EXPECT_EQ(got.problems[0].rfind("data/sapdata.dbl: ", 0), 0u) << got.problems[0];
  EXPECT_EQ(ReadBytes(User("data/sapdata.dbl")), "mine");
  std::vector<std::string> names;
  for (const auto& entry : stdfs::directory_iterator(User("data"))) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"compe.lng", "sapdata.dbl"}));
}

TEST_F(AppFoldersTest, MissingShippedFileIsAProblemNotACrash) {
  const CopyOutcome got = CopyWithoutOverwriting(Program(), User(), {"data/none.txt"});
  EXPECT_TRUE(got.copied.empty());
  EXPECT_EQ(got.problems.size(), 1u);
}

// The command line copies nothing: it reads the user's folder once the
// window has filled it, and the shipped files before.
TEST_F(AppFoldersTest, TheCommandLineReadsWhereTheWindowWorks) {
  const auto find = [this](bool writable) {
    return FindAppFolders(Program(), User(), [writable](const std::string&) { return writable; });
  };
  EXPECT_EQ(find(true).app_dir, Program());
  EXPECT_EQ(find(false).app_dir, Program()) << "the window has not started yet";
  Start(false);
  const AppFolders after_window = find(false);
  EXPECT_EQ(after_window.app_dir, User());
  EXPECT_EQ(after_window.tables_parent, Program());
  EXPECT_TRUE(after_window.per_user);
  EXPECT_EQ(find(true).app_dir, Program()) << "a writable program folder is the program's own";
}

TEST_F(AppFoldersTest, WritableCheckMakesAndRemovesAProbe) {
  EXPECT_TRUE(ProgramFolderWritable(Program()));
  const auto entries = stdfs::directory_iterator(Program("text"));
  EXPECT_EQ(std::distance(stdfs::begin(entries), stdfs::end(entries)), 1);
  MakeProgramReadOnly();
  // The administrator writes through any permission bits.
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not stop writes";
  EXPECT_FALSE(ProgramFolderWritable(Program()));
}

}  // namespace
}  // namespace wendrel::folders
