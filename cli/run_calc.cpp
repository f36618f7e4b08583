#include "cli/run_calc.h"

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/worksheet_inputs.h"

namespace wendrel::cli {

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCalc(args, out, err, ProgramReportEnvironment());
}

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const ReportEnvironment& environment) {
  return RunCommandOf(ParseOptions(args), out, err, environment);
}

int RunCommandOf(const Options& o, std::ostream& out, std::ostream& err, const ReportEnvironment& environment) {
  int status = kStatusDone;
  // A bad argument stops the run before any output: a result without the
  // change asked for must not pass for the changed one.
  for (const std::string& e : o.errors) {
    err << e << "\n";
    status = kStatusFailed;
  }
  if (o.help) {
    out << UsageText();
    return status;
  }
  if (status != kStatusDone) return status;
  if (o.command == nullptr) return kStatusFailed;  // a table without the summary
  const Command& command = *o.command;
  if (command.run == nullptr) {
    err << "wendrel-calc: " << command.name << " needs wendrel-calc built with the window; this one was built without it\n";
    return kStatusFailed;
  }

  const std::vector<Input> inputs = InputsOf(o);
  bool can_write = false;
  if (command.takes & Bit(Arg::kDataFile)) {
    if (inputs.empty()) {
      err << "wendrel-calc: no input file (try --help)\n";
      return kStatusFailed;
    }
    can_write = CanWrite(o, inputs.size(), err, status);
    WarnComputedBoxes(o, err);
  }
  ReportMaker reports(environment);
  const Invocation run{o, out, err, environment, reports, inputs, can_write};
  return WorseStatus(status, command.run(run));
}

}  // namespace wendrel::cli
