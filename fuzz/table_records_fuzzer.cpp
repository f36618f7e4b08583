// The value part of a Table 12 fuel record and of a Table 4 heating row.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "input/lookup_pick.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view value = fuzz::AsText(data, size);
  for (const NumberSeparators separators : {NumberSeparators{'.', ','}, NumberSeparators{',', '.'}}) {
    const FuelRecord record = ParseFuelRecord(value, separators);
    // Reading stops at the first field that is no number.
    fuzz::Require(record.price.has_value() <= record.standing_charge.has_value() &&
                      record.emission_factor.has_value() <= record.price.has_value() &&
                      record.primary_energy_factor.has_value() <=
                          record.emission_factor.has_value(),
                  "the fields after an absent one are absent");
    Worksheet ws;
    for (const int box : {220, 221, 222, 226, 229, 231, 233, 236, 240, 242}) {
      StoreFuelRecord(ws, box, record);
    }
    for (const auto& field : SplitHeatingValues(value)) {
      fuzz::Require(field.size() <= 16 * 4, "a heating field is short");
    }
    ws.Opts[7] = static_cast<std::int32_t>(size % 2);
    for (int row = 0; row <= 8; ++row) SetValues(ws, row, value, separators);
    for (int n = 1; n <= kBoxCount; ++n) {
      fuzz::Require(std::isfinite(ws.Vals[n]), "a record stores numbers");
    }
  }
  return 0;
}
