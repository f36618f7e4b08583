#include "variants/vary.h"

#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"

namespace wendrel::variants {

std::vector<VaryRow> VaryBox(Worksheet ws, const VaryRange& range) {
  std::vector<VaryRow> rows;
  rows.reserve(static_cast<std::size_t>(range.count));
  for (long long i = 0; i < range.count; ++i) {
    // Each value from FROM, not by adding STEP again and again, so rounding
    // errors don't pile up over a long range.
    const double value = range.from + static_cast<double>(i) * range.step;
    ws.Vals[range.box] = value;
    NoteTypedBox(ws, range.box);  // varying the lighting energy types it
    CalcWorksheet(ws);
    rows.push_back({value, OutcomeOf(ws)});
  }
  return rows;
}

}  // namespace wendrel::variants
