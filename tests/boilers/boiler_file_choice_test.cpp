// Which boiler data file is read: the one named, else the one remembered in
// the preferences, else the shipped made-up boilers; and the preferences
// file keeps what it does not know.
#include "boilers/boiler_file_choice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"
#include "settings/preferences.h"

namespace wendrel::boilers {
namespace {

TEST(BoilerFileChoice, NamedThenRememberedThenTheMadeUpFile) {
  test::TempFolder temp;
  std::filesystem::create_directories(temp / "data");
  const std::string app_dir = temp / "";

  BoilerFileChoice choice = ChooseBoilerFile(app_dir);
  EXPECT_EQ(choice.path, app_dir + "data/boilers_made_up.dat");
  EXPECT_TRUE(choice.made_up);
  EXPECT_FALSE(choice.remembered);
  EXPECT_EQ(RememberedBoilerFile(app_dir), "");

  ASSERT_TRUE(RememberBoilerFile(app_dir, temp / "real/../bedf2005.dat").ok);
  EXPECT_EQ(RememberedBoilerFile(app_dir), temp / "bedf2005.dat");
  choice = ChooseBoilerFile(app_dir);
  EXPECT_EQ(choice.path, temp / "bedf2005.dat");
  EXPECT_FALSE(choice.made_up);
  EXPECT_TRUE(choice.remembered);

  choice = ChooseBoilerFile(app_dir, "other.dat");
  EXPECT_EQ(choice.path, "other.dat");
  EXPECT_FALSE(choice.made_up || choice.remembered);

  ASSERT_TRUE(RememberBoilerFile(app_dir, "").ok) << "an empty path forgets the file";
  EXPECT_TRUE(ChooseBoilerFile(app_dir).made_up);
}

TEST(Preferences, AChangeKeepsTheOtherLinesAndTheLastOfAKeyCounts) {
  test::TempFolder temp;
  std::filesystem::create_directories(temp / "data");
  const std::string app_dir = temp / "";
  const std::string file = app_dir + std::string(settings::kPreferencesFile);
  test::WriteBytes(file, "# mine\r\nwindow.width=800\r\nboiler_data_file=/old.dat\nboiler_data_file=/new.dat\n");
  EXPECT_EQ(settings::ReadPreference(app_dir, "boiler_data_file"), "/new.dat");
  EXPECT_EQ(settings::ReadPreference(app_dir, "window.width"), "800");
  EXPECT_FALSE(settings::ReadPreference(app_dir, "window").has_value());
  EXPECT_FALSE(settings::ReadPreference(app_dir, "bad key").has_value());

  ASSERT_TRUE(settings::WritePreference(app_dir, "boiler_data_file", std::string("/a b/ketels.dat")).ok);
  EXPECT_EQ(test::ReadBytes(file), "# mine\r\nwindow.width=800\r\nboiler_data_file=/a b/ketels.dat\r\n");
  ASSERT_TRUE(settings::WritePreference(app_dir, "boiler_data_file", std::nullopt).ok);
  EXPECT_EQ(test::ReadBytes(file), "# mine\r\nwindow.width=800\r\n");

  EXPECT_FALSE(settings::WritePreference(app_dir, "k", std::string("two\nlines")).ok);
  EXPECT_FALSE(settings::WritePreference(app_dir, "a=b", std::string("x")).ok);
  EXPECT_EQ(test::ReadBytes(file), "# mine\r\nwindow.width=800\r\n") << "a refused change writes nothing";
}

}  // namespace
}  // namespace wendrel::boilers
