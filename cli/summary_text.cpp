// The summary: the key figures of each worksheet, one under another.
#include <string>

#include "cli/commands.h"
#include "cli/key_figures.h"
#include "cli/one_line_text.h"
#include "cli/run_calc.h"
#include "cli/text_fields.h"
#include "cli/worksheet_inputs.h"

namespace wendrel::cli {

namespace {

// A summary line is cut to this many characters, as its first 160-byte buffer cut it.
constexpr std::size_t kSummaryLineMax = 159;

}  // namespace

void AppendSummary(std::string& out, std::string_view name, const Worksheet& ws) {
  out += name;
  out += '\n';
  for (const Figure& f : kFigures) {
    // "  %-27s %14s %s" cut to 159 characters, without trailing blanks.
    const std::size_t start = out.size();
    out += "  ";
    out += f.title;
    const std::size_t title_length = std::char_traits<char>::length(f.title);
    if (title_length < 27) out.append(27 - title_length, ' ');
    out += ' ';
    const std::size_t value_start = out.size();
    AppendFixed3(out, ws.Vals[f.box]);
    const std::size_t value_length = out.size() - value_start;
    if (value_length < 14) out.insert(value_start, 14 - value_length, ' ');
    out += ' ';
    if (f.box == box::kSapRating) {
      out += "band ";
      out += Band(ws);
    } else {
      out += f.unit;
    }
    if (out.size() - start > kSummaryLineMax) out.resize(start + kSummaryLineMax);
    while (out.size() > start && out.back() == ' ') out.pop_back();
    out += '\n';
  }
}

std::string SummaryText(const std::string& name, const Worksheet& ws) {
  std::string text;
  AppendSummary(text, name, ws);
  return text;
}

int RunSummary(const Invocation& run) {
  return RunEachWorksheet(run, true, [](const std::string& name, const Worksheet& ws, OrderedOutput& output) {
    AppendSummary(output.Out(), OneLineText(name), ws);
    return 0;
  });
}

}  // namespace wendrel::cli
