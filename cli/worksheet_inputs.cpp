#include "cli/worksheet_inputs.h"

#include <set>
#include <sstream>

#include "cli/one_line_text.h"
#include "persistence/data_file.h"
#include "persistence/data_file_block.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"

namespace wendrel::cli {

namespace {

// Reads one data file; says why on one line when it can't be read.
bool ReadOrSay(const std::string& path, Worksheet& ws, std::ostream& err) {
  const FileResult read = ReadDataFile(path, ws);
  if (!read.ok) err << FileFailureLine(path, read.reason);
  return read.ok;
}

// A batch of at least this many files reads each block of files together;
// for fewer, setting that up costs more than it saves.
constexpr std::size_t kFilesReadAheadFrom = 8;

// The block of files a thread of a batch has read ahead: inputs [first, end).
struct FilesAhead {
  DataFileBlock files;
  std::size_t first = 0;
  std::size_t end = 0;
};

FilesAhead& ThreadFilesAhead() {
  thread_local FilesAhead ahead;
  return ahead;
}

int WriteOrSay(const std::string& path, const Worksheet& ws, std::ostream& err) {
  const FileResult written = WriteDataFile(path, ws);
  if (written.ok) return 0;
  err << "wendrel-calc: " << OneLineText(path) << ": " << OneLineText(written.reason) << "\n";
  return 2;
}

}  // namespace

std::vector<Input> InputsOf(const Options& o) {
  std::vector<Input> inputs;
  if (o.new_worksheet) inputs.push_back({true, {}});
  for (const std::string& file : o.files) inputs.push_back({false, file});
  return inputs;
}

std::string NameOf(const Input& input) { return input.blank ? "(new worksheet)" : input.path; }

std::string FileFailureLine(const std::string& path, const std::string& reason) {
  return "wendrel-calc: " + OneLineText(path) + ": " + OneLineText(reason) + "\n";
}

void ApplyChanges(const Options& o, Worksheet& ws) {
  for (const BoxSetting& b : o.boxes) {
    ws.Vals[b.box] = b.value;
    NoteTypedBox(ws, b.box);  // a lighting energy set is a typed one
  }
  for (const OptSetting& s : o.opts) ws.Opts[s.index] = s.value;
  for (const TextSetting& t : o.texts) ws.ProjData[t.row].SetText(t.text);
}

bool ReadInput(const std::string& path, const Options& o, bool apply_changes, Worksheet& ws, std::ostream& err,
               bool blank) {
  if (blank) SetLightingEnergyTyped(ws, false);  // a new worksheet works it out
  if (!blank && !ReadOrSay(path, ws, err)) return false;
  if (apply_changes) ApplyChanges(o, ws);
  CalcWorksheet(ws);
  return true;
}

// (A bad argument stops the run before this, so a result without a change
// the user asked for is never written over a file.)
bool CanWrite(const Options& o, std::size_t inputs, std::ostream& err, int& status) {
  const bool can_write = !o.write_path.empty() && inputs == 1;
  if (!o.write_path.empty() && inputs != 1) {
    err << "wendrel-calc: --write takes exactly one input file\n";
    status = 2;
  }
  return can_write;
}

void WarnComputedBoxes(const Options& o, std::ostream& err) {
  if (!o.calculate) return;
  std::set<int> warned;
  for (const BoxSetting& b : o.boxes) {
    const BoxInfo& info = BoxInfoFor(b.box);
    if (info.kind != BoxKind::Computed || !warned.insert(b.box).second) continue;
    err << "wendrel-calc: warning: box " << b.box << " (" << info.label
        << ") is computed; the calculation replaces the value set\n";
  }
}

int RunEachWorksheet(const Invocation& run, bool threads, const WorksheetOutput& output) {
  const Options& o = run.options;
  const std::vector<Input>& inputs = run.inputs;
  const bool read_ahead = threads && inputs.size() >= kFilesReadAheadFrom;
  const BlockPrepare read_block = [&](std::size_t first, std::size_t end) {
    FilesAhead& ahead = ThreadFilesAhead();
    std::vector<const std::string*> paths;
    paths.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) paths.push_back(inputs[i].blank ? nullptr : &inputs[i].path);
    // The summary, CSV rows and boxes show boxes and options, never the
    // project rows, and a batch writes no file: the rows are not read.
    ahead.files.Read(paths, kProjDataOffset);
    ahead.first = first;
    ahead.end = end;
  };
  const auto run_one = [&](std::size_t i, OrderedOutput& ordered) {
    const Input& input = inputs[i];
    Worksheet ws;
    const auto read_before = [&] {
      const FilesAhead& ahead = ThreadFilesAhead();
      return read_ahead && ahead.first <= i && i < ahead.end && ahead.files.Take(i - ahead.first, ws);
    };
    if (input.blank) SetLightingEnergyTyped(ws, false);  // a new worksheet works it out
    if (!input.blank && !read_before()) {
      const FileResult read = ReadDataFile(input.path, ws);
      if (!read.ok) {
        ordered.Err() += FileFailureLine(input.path, read.reason);
        return 2;
      }
    }
    ApplyChanges(o, ws);
    if (o.calculate) CalcWorksheet(ws);
    int result = output(NameOf(input), ws, ordered);
    if (run.can_write) {
      std::ostringstream said;
      result |= WriteOrSay(o.write_path, ws, said);
      ordered.Err() += said.str();
    }
    return result;
  };
  return RunInOrder(inputs.size(), threads ? o.jobs : 1, run_one, run.out, run.err,
                    read_ahead ? read_block : BlockPrepare{});
}

}  // namespace wendrel::cli
