// wendrel-calc's arguments: the input is cut into arguments at its zero
// bytes and run through RunCalc in a folder of its own, where a copy of the
// shipped example is "house.dbl". Arguments holding "/" are left out, so
// every file named stays inside that folder.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_calc.h"
#include "fuzz/fuzz_support.h"

using namespace wendrel;

namespace {

constexpr std::size_t kMaxArguments = 64;

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder;
  static const bool entered = [] {
    std::filesystem::copy_file(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl",
                               folder.File("house.dbl"));
    return ::chdir(folder.path().c_str()) == 0;
  }();
  fuzz::Require(entered, "the scratch folder is entered");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)Folder();
  std::vector<std::string> args(1);
  for (const char c : fuzz::AsText(data, size)) {
    if (c == '\0') {
      if (args.size() == kMaxArguments) return -1;
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  for (const std::string& arg : args) {
    if (arg.find('/') != std::string::npos) return -1;
  }

  std::ostringstream out, err;
  const int status = cli::RunCalc(args, out, err);
  const std::string errors = err.str();
  // 1 is an answer, not a failure: a file --check finds incomplete, or one
  // --compliance finds failing.
  const bool answers_yes_no = std::find(args.begin(), args.end(), "--check") != args.end() ||
                              std::find(args.begin(), args.end(), "--compliance") != args.end();
  fuzz::Require(status == 0 || status == 2 || (status == 1 && answers_yes_no),
                "the exit status is 0, 2, or 1 for --check and --compliance");
  const bool failed = status == 2;
  fuzz::Require(!failed || !errors.empty(), "a failure always says why");
  fuzz::Require(errors.empty() || errors.back() == '\n', "every error ends its line");
  fuzz::Require(errors.find('\r') == std::string::npos, "no error holds a carriage return");
  // One line per message: each starts with the program's name.
  // A run that did not fail may warn (a computed box set by --set), but says
  // nothing else. (A failure's line can look like a warning too: it begins
  // with the file's name, and a file may be called "warning: x".)
  static const std::string kPrefix = "wendrel-calc: ";
  static const std::string kWarning = "wendrel-calc: warning: ";
  std::size_t start = 0;
  while (start < errors.size()) {
    fuzz::Require(errors.compare(start, kPrefix.size(), kPrefix) == 0, "each error line is one message");
    fuzz::Require(failed || errors.compare(start, kWarning.size(), kWarning) == 0,
                  "a run that did not fail says nothing but warnings");
    start = errors.find('\n', start) + 1;
  }
  return 0;
}
