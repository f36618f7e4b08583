// Row 4a of a heating system filled from a product's own data instead of a
// line of the shipped Table 4 file: a boiler's SEDBUK seasonal efficiency
// with the product's name as the row's description. The dialog of the
// window, a line of the user's own heating table and a boiler database
// picker all fill the row through FillEfficiencyRow. No window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "input/number_input.h"
#include "worksheet/worksheet.h"

namespace wendrel {

// A heating product as row 4a takes it.
struct HeatingProduct {
  std::string name;           // the row's description; no colon, at most 127 bytes
  double efficiency = 0;      // seasonal efficiency in %, 1 to 150
  int heating_type = 1;       // 1 to 5
  double responsiveness = 1;  // 0 to 1
  bool operator==(const HeatingProduct&) const = default;
};

// The limits a product's figures are checked against.
inline constexpr double kMinProductEfficiency = 1;
inline constexpr double kMaxProductEfficiency = 150;
inline constexpr int kMinHeatingType = 1;
inline constexpr int kMaxHeatingType = 5;

// Where the figures of row 4a came from, as Opts[102] (main system) and
// Opts[103] (secondary system) keep it. Every file made before the choice
// existed holds 0.
enum class EfficiencySource : std::int32_t {
  kTable = 0,        // a line of the shipped table, or nothing picked
  kProductData = 1,  // typed from the product's data (SEDBUK)
  kMyTable = 2,      // picked from the user's own heating table
  kBoilerDatabase = 3,  // picked from the boiler database (the boiler's type and index kept beside)
};

EfficiencySource EfficiencySourceOf(const Worksheet& ws, int system);

// What is wrong with a product; kNone when row 4a may take it.
enum class ProductFault {
  kNone,
  kNoName,                  // the name is empty (or blanks only)
  kColonInName,             // a colon would end the name in a table line
  kEfficiencyNoNumber,
  kEfficiencyOutOfRange,    // not within 1 to 150 %
  kHeatingType,             // no whole number 1 to 5
  kResponsiveness,          // no number 0 to 1
};

ProductFault CheckHeatingProduct(const HeatingProduct& product);

// The four typed texts as a product: the name trimmed (control characters
// become blanks; cut to 127 bytes), the numbers read with the regional
// separators (a point is also taken as the decimal mark). The product only
// when the fault is kNone.
struct ProductReading {
  std::optional<HeatingProduct> product;
  ProductFault fault = ProductFault::kNone;
};
ProductReading ReadHeatingProduct(std::string_view name, std::string_view efficiency,
                                  std::string_view heating_type, std::string_view responsiveness,
                                  NumberSeparators separators);

// Fills row 4a of `system` (0 main, 1 secondary), whichever system page 7
// shows: its three boxes (efficiency, heating type, responsiveness), its
// description (ProjData row 87 or 94) and the marker of its source; for a
// source other than the boiler database the boiler's type and index
// (heating::BoilerTypeOptOf, BoilerIndexOptOf) are cleared, the caller sets
// them for a boiler picked from the database. False,
// and nothing changed, for a system other than 0 and 1 or a product that
// fails CheckHeatingProduct. The caller recalculates.
bool FillEfficiencyRow(Worksheet& ws, int system, const HeatingProduct& product,
                       EfficiencySource source = EfficiencySource::kProductData);

// Whether heating row `row` (1..7) of `system` (0 main, 1 secondary) is in
// use: one of its three values is not 0, or it has a description. The
// report prints only the rows in use, and the secondary system only when
// one of its rows is; page 7 shows the description of a row in use.
bool HeatingRowInUse(const Worksheet& ws, int system, int row);
bool HeatingSystemInUse(const Worksheet& ws, int system);

// The product as a line of a Table 4 file: "name: 89.5 1 1", the numbers
// with a point and no more digits than they need.
std::string HeatingTableLine(const HeatingProduct& product);

// A table line's text (without its indentation) as a product: the text
// before the first colon is the name, then three numbers separated by
// blanks, each with a point or a comma as decimal mark. Nothing when the
// line has no colon, fewer than three numbers, or fails CheckHeatingProduct.
std::optional<HeatingProduct> ParseHeatingTableLine(std::string_view line);

// A number as the table lines and the dialog write it: a point, the
// shortest digits that read back as the same number ("89.5", "1", "0.75").
std::string ProductNumberText(double value);

}  // namespace wendrel
