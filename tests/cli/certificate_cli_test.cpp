// --certificate FILE.dbl --pdf OUT.pdf: the energy certificate's two-page
// PDF without a window, or, in a wendrel-calc built without the window, the
// line that says so; the combinations it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/run_calc.h"
#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::TempFolder;

struct CalcRun {
  int status;
  std::string out, err;
};
CalcRun Calc(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  // This environment gives the resource folder as the program folder and no clock function.
  const int status = cli::RunCalc(args, out, err, {WENDREL_RESOURCE_DIR, nullptr});
  return {status, out.str(), err.str()};
}

const std::string kExample = std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl";

// The command table has a run function for --certificate only when the window is built in; a null
// one means this build can't draw the PDF. If the table has no --certificate at all, a non-fatal
// failure is recorded and false returned.
bool BuiltWithWindow() {
  for (const cli::Command& c : cli::CommandTable())
    if (std::string(c.name) == "--certificate") return c.run != nullptr;
  ADD_FAILURE() << "no --certificate in the table";
  return false;
}

TEST(CommandLineCertificate, WritesTheTwoPagePdfInEitherLanguageOrSaysItNeedsTheWindow) {
  for (const char* language : {"en", "nl"}) {
    TempFolder folder;
    const std::string pdf = folder / "certificate.pdf";
    const CalcRun run = Calc({"--certificate", kExample, "--pdf", pdf, "--lang", language});
    // Without the window the command still parses, fails with status 2 and one explaining line,
    // and leaves no PDF behind.
    if (!BuiltWithWindow()) {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, "wendrel-calc: --certificate needs wendrel-calc built with the window; this one was built "
                         "without it\n");
      EXPECT_FALSE(std::filesystem::exists(pdf));
      continue;
    }
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u) << language;
    // [^s] keeps "/Pages" from counting, so only the page objects themselves count and there must
    // be exactly two.
    const std::regex page("/Type\\s*/Page[^s]");
    EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()), 2)
        << language;
  }
}

TEST(CommandLineCertificate, RefusesWhatItCannotWrite) {
  TempFolder folder;
  const std::string pdf = folder / "c.pdf";
  struct Case {
    std::vector<std::string> args;
    std::string err;
    bool needs_window;  // checked by the run, not by the table of commands
  };
  // Only the --csv refusal comes from the command table, so it is the one case checked in both
  // builds. The others are skipped in a build without the window.
  const Case cases[] = {
      {{"--certificate", kExample, "--pdf", pdf, "--csv"},
       "wendrel-calc: --certificate can't be combined with --csv", false},
      {{"--certificate", kExample}, "wendrel-calc: --certificate needs --pdf OUT.pdf\n", true},
      {{"--certificate", kExample, kExample, "--pdf", pdf}, "wendrel-calc: --certificate needs one data file\n", true},
      {{"--certificate", folder / "missing.dbl", "--pdf", pdf}, "missing.dbl", true},
      {{"--certificate", kExample, "--pdf", folder / "no/such/folder/c.pdf"}, "c.pdf: ", true},
  };
  for (const Case& c : cases) {
    if (c.needs_window && !BuiltWithWindow()) continue;
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // No refused run may leave a PDF; the missing-folder case aims at a different path, so only a
  // partial write to this path would show here.
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace wendrel
