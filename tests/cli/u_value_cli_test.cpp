// Constructions on the command line: --u-value prints the working and the U
// of a constructions file (exit status 2 when it can't be used), --report
// adds the constructions section after the designed report and --json the
// constructions, both only for a dwelling with a constructions file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_run.h"
#include "tests/support/temp_folder.h"

namespace wendrel::cli {
namespace {

using run_support::Calc;
using run_support::CliRun;
using run_support::kExample;

// A plain masonry wall: Rse 0.04 + 0.2 + Rsi 0.13 = 0.37, U 2.7027.
constexpr char kMasonry[] =
    "Wendrel constructions 1\r\n"
    "construction Masonry wall\r\n"
    "element walls1\r\n"
    "layer 200 | 1.0 | Dense block\r\n"
    "end\r\n";

// Each case runs the calculator once on files written into a fresh temporary folder; the missing
// none.txt is never written, so that case exercises a file that is not there.
TEST(UValueCommandLine, PrintsTheWorkingAndTheUOrSaysWhyNot) {
  const test::TempFolder temp;
  test::WriteBytes(temp / "wall.txt", kMasonry);
  // These files end their lines with plain "\n" while kMasonry uses "\r\n", so both line endings
  // are read by the same --u-value path.
  test::WriteBytes(temp / "zero.txt",
                              "Wendrel constructions 1\nconstruction Thin\nelement none\nlayer 0 | 1.0 | x\nend\n");
  test::WriteBytes(temp / "bad.txt", "Wendrel constructions 1\nconstruction X\nbrick 100\nend\n");
  test::WriteBytes(temp / "other.txt", "not a constructions file\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* out;  // a part of standard output
  };
  // The Dutch case expects the decimal comma, 2,7027 rather than 2.7027, with the same four
  // decimals.
  const Case cases[] = {
      {"a wall", {"--u-value", temp / "wall.txt"}, 0, "2.7027 W/m²K"},
      {"in Dutch", {"--u-value", temp / "wall.txt", "--lang", "nl"}, 0, "2,7027 W/m²K"},
      {"a layer 0 mm thick", {"--u-value", temp / "zero.txt"}, 2, "layer 1: the thickness must be more than 0 mm"},
      {"a line it can't read", {"--u-value", temp / "bad.txt"}, 2, "bad.txt, line 3:"},
      {"no constructions file", {"--u-value", temp / "other.txt"}, 2, "not a constructions file"},
      {"no file", {"--u-value", temp / "none.txt"}, 2, "none.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun r = Calc(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    // Standard error is empty exactly when the status is 0, so every refused file must also write
    // something there, even though its reason is looked for on standard output.
    EXPECT_EQ(r.err.empty(), c.status == 0) << r.err;
  }
  // Giving --u-value together with a data file is refused outright: status 2 and nothing at all on
  // standard output.
  const CliRun refused = Calc({"--u-value", temp / "wall.txt", kExample});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
}

// The same copied dwelling is run twice, before and after a constructions file appears beside it,
// so any difference between the runs comes from that file alone.
TEST(UValueCommandLine, ReportAndJsonCarryTheConstructionsOfADwellingWithAFile) {
  const test::TempFolder temp;
  const std::string house = temp / "house.dbl";
  std::filesystem::copy_file(kExample, house);
  // These are lambdas rather than stored results so that the later calls read the folder again and
  // see the file written below.
  const auto report = [&] { return Calc({"--report", "--lang", "en", house}); };
  const auto json = [&] { return Calc({"--json", house}); };

  const CliRun plain_report = report();
  ASSERT_EQ(plain_report.status, 0) << plain_report.err;
  EXPECT_EQ(plain_report.out.find("Constructions and their U-values"), std::string::npos);
  const CliRun plain_json = json();
  ASSERT_EQ(plain_json.status, 0) << plain_json.err;
  EXPECT_FALSE(nlohmann::json::parse(plain_json.out).contains("constructions"));

  // The constructions file is found by the data file's stem, so house.dbl is paired with
  // house.constructions.txt in the same folder.
  test::WriteBytes(temp / "house.constructions.txt", kMasonry);
  const CliRun with_report = report();
  ASSERT_EQ(with_report.status, 0) << with_report.err;
  // The designed report stays as it was, the section follows it.
  EXPECT_EQ(with_report.out.rfind(plain_report.out, 0), 0u);
  const std::string added = with_report.out.substr(plain_report.out.size());
  EXPECT_NE(added.find("Constructions and their U-values"), std::string::npos) << added;
  EXPECT_NE(added.find("Masonry wall"), std::string::npos) << added;
  EXPECT_NE(added.find("2.7027"), std::string::npos) << added;

  const CliRun with_json = json();
  ASSERT_EQ(with_json.status, 0) << with_json.err;
  const nlohmann::json document = nlohmann::json::parse(with_json.out);
  ASSERT_TRUE(document.contains("constructions"));
  // kMasonry declares one construction, so exactly one entry is expected.
  ASSERT_EQ(document["constructions"].size(), 1u);
  EXPECT_EQ(document["constructions"][0]["name"], "Masonry wall");
  EXPECT_EQ(document["constructions"][0]["element"], "walls1");
}

}  // namespace
}  // namespace wendrel::cli
