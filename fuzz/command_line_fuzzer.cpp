// wendrel-calc's arguments: the input is cut into arguments at its zero
// bytes and run through RunCalc in a folder of its own, where a copy of the
// shipped example is "house.dbl". Arguments holding "/" are left out, so
// every file named stays inside that folder.
#include <unistd.h>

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
  fuzz::Require(status == 0 || status == 2, "the exit status is 0 or 2");
  fuzz::Require((status == 0) == errors.empty(), "a failure always says why, success never");
  fuzz::Require(errors.empty() || errors.back() == '\n', "every error ends its line");
  fuzz::Require(errors.find('\r') == std::string::npos, "no error holds a carriage return");
  // One line per message: each starts with the program's name.
  std::size_t start = 0;
  while (start < errors.size()) {
    fuzz::Require(errors.compare(start, 14, "wendrel-calc: ") == 0, "each error line is one message");
    start = errors.find('\n', start) + 1;
  }
  return 0;
}
