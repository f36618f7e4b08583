// The window program's command line.
#include "app/shell/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wendrel::app {
namespace {

using Action = ProgramOptions::Action;

struct LineCase {
  const char* name;
  std::vector<std::string> args;
  Action action;
  std::string data_file;
  std::string render_pages_dir;
};

class ProgramOptionsTest : public testing::TestWithParam<LineCase> {};

TEST_P(ProgramOptionsTest, ReadsTheLine) {
  const LineCase& c = GetParam();
  const ProgramOptions got = ParseProgramOptions(c.args);
  EXPECT_EQ(got.action, c.action);
  EXPECT_EQ(got.data_file, c.data_file);
  EXPECT_EQ(got.render_pages_dir, c.render_pages_dir);
  EXPECT_EQ(got.problem.empty(), c.action != Action::BadArguments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOptionsTest,
    testing::Values(
        LineCase{"Nothing", {}, Action::RunWindow, "", ""},
        LineCase{"DataFile", {"house.dbl"}, Action::RunWindow, "house.dbl", ""},
        LineCase{"DataFileAfterDoubleDash", {"--", "-odd.dbl"}, Action::RunWindow, "-odd.dbl", ""},
        LineCase{"Version", {"--version"}, Action::PrintVersion, "", ""},
        LineCase{"Help", {"--help"}, Action::PrintHelp, "", ""},
        LineCase{"ShortHelp", {"-h"}, Action::PrintHelp, "", ""},
        // Window-system arguments are still on the line before it starts.
        LineCase{"VersionBesideWindowSystemArguments", {"-platform", "offscreen", "--version"},
                 Action::PrintVersion, "", ""},
        LineCase{"RenderPages", {"--render-pages", "out"}, Action::RunWindow, "", "out"},
        LineCase{"RenderPagesWithoutFolder", {"--render-pages"}, Action::BadArguments, "", ""},
        LineCase{"UnknownOption", {"--colour"}, Action::BadArguments, "", ""},
        LineCase{"TwoDataFiles", {"a.dbl", "b.dbl"}, Action::BadArguments, "", ""},
        LineCase{"EmptyFileName", {""}, Action::BadArguments, "", ""}),
    [](const testing::TestParamInfo<LineCase>& param_info) { return std::string(param_info.param.name); });

TEST(ProgramOptionsTexts, NameTheProgramAndItsVersion) {
  EXPECT_EQ(VersionText("1.2.3"), "Wendrel 1.2.3 (SAP worksheet version 9.80)\n");
  const std::string help = HelpText();
  EXPECT_EQ(help.rfind("Usage: wendrel [FILE.dbl]\n", 0), 0u);
  EXPECT_NE(help.find("--version"), std::string::npos);
}

}  // namespace
}  // namespace wendrel::app
