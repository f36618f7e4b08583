// The figures of the Part L1A 2006 compliance check (the notional dwelling of
// SAP 2005 Appendix R, the fuel factors, the 20 % improvement and the limits
// of Approved Document L1A 2006), read from one text table with each
// figure's source, edition and how sure it is. The shipped table
// (resources/tables/part_l_2006.txt) is built into the program.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendrel::compliance {

enum class Sureness { Unknown, Low, Medium, High };

// What the table says about one figure or fuel besides its number.
struct Provenance {
  Sureness sure = Sureness::Unknown;
  std::string edition;
  std::string source;
  std::string rule;  // how the worksheet takes it
};

struct Figure {
  std::string name;
  double value = 0;
  Provenance about;
};

struct Fuel {
  std::string key;          // "mains_gas", "oil", ...
  double co2 = 0;           // SAP 2005 CO2 factor, kg/kWh
  double fuel_factor = 1;   // Part L1A 2006 fuel factor
  std::string name_en;
  std::string name_nl;
  Provenance about;
};

struct PartLTable {
  std::vector<Figure> figures;  // in the table's order
  std::vector<Fuel> fuels;

  // The figure `name`; nullptr when the table lacks it.
  const Figure* Find(std::string_view name) const;
  // Its value, or 0 when the table lacks it (a complete table never does:
  // ParsePartLTable names every missing figure).
  double Value(std::string_view name) const;
  const Fuel* FindFuel(std::string_view key) const;
};

struct PartLParse {
  PartLTable table;
  std::vector<std::string> errors;  // "line N: ..." and "missing figure NAME"
};

// The figures the check needs; a table without one of them is reported.
const std::vector<std::string_view>& RequiredFigures();

// Reads the table text. Never throws; a bad line is an error and is skipped.
PartLParse ParsePartLTable(std::string_view text);

// The shipped table built into the program, and it parsed once.
std::string_view BuiltInPartLText();
const PartLTable& BuiltInPartLTable();

std::string_view SurenessWord(Sureness s);

}  // namespace wendrel::compliance
