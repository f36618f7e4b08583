// What the commands reading worksheets share: reading a data file or
// starting --new's empty one, the --set, --opt and --text changes, and the
// run of an output over every input (on --jobs threads where it may).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch_runner.h"
#include "cli/commands.h"
#include "worksheet/worksheet.h"

namespace wendrel::cli {

// The data files and --new's empty worksheet (first) of a run.
std::vector<Input> InputsOf(const Options& o);
// The name an input goes by in the output.
std::string NameOf(const Input& input);
// The line that says why a file could not be used.
std::string FileFailureLine(const std::string& path, const std::string& reason);
// The --set, --opt and --text changes.
void ApplyChanges(const Options& o, Worksheet& ws);
// Reads one data file, applies the changes when asked and calculates; says
// why on `err` when the file can't be read. A `blank` input is --new's empty
// worksheet, read from no file.
bool ReadInput(const std::string& path, const Options& o, bool apply_changes, Worksheet& ws, std::ostream& err,
               bool blank = false);
// Whether --write may write: with exactly one input; says so on `err` and
// sets `status` to 2 otherwise.
bool CanWrite(const Options& o, std::size_t inputs, std::ostream& err, int& status);
// One warning line on standard error for each --set of a box the
// calculation writes ("the calculation replaces it"); none with --no-calc.
void WarnComputedBoxes(const Options& o, std::ostream& err);

// The output of one worksheet: appends to `output` and returns the status.
using WorksheetOutput = std::function<int(const std::string& name, const Worksheet& ws, OrderedOutput& output)>;
// Reads, changes and (unless --no-calc) calculates every input, gives it to
// `output` in the order of the inputs and writes it for --write. With
// `threads` (an output that is safe on several threads at once) the inputs
// run on --jobs threads and a batch of files is read ahead.
int RunEachWorksheet(const Invocation& run, bool threads, const WorksheetOutput& output);

}  // namespace wendrel::cli
