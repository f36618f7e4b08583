// One gas or oil boiler of the boiler efficiency data file (the SEDBUK
// database of SAP 2005): who makes it, what it is called, what kind of
// boiler it is and its seasonal efficiency. Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendrel::boilers {

// The fuel code of the file: 1 mains gas, 2 LPG, 4 oil.
enum class BoilerFuel { MainsGas = 1, Lpg = 2, Oil = 4, Other = 0 };

// The boiler's main type as the file codes it: 1 regular (a system boiler
// too), 2 combi, 3 CPSU; Unknown for an empty or other code.
enum class BoilerType { Unknown = 0, Regular = 1, Combi = 2, Cpsu = 3 };

struct BoilerRecord {
  int index = 0;             // the boiler's index number (six digits in the file)
  int line = 0;              // its line in the file, from 1
  std::string manufacturer;
  std::string brand;
  std::string model;
  std::string qualifier;     // the model qualifier; may be empty
  std::string gc_number;     // free text as the file has it ("GC No 47-467-09"); may be empty
  int first_year = 0;        // of manufacture; 0 when the file leaves it empty
  int last_year = 0;         // 0 when empty or still made
  bool current = false;      // the last year reads "current": still made
  int fuel_code = 0;         // as in the file
  BoilerFuel fuel = BoilerFuel::Other;
  BoilerType type = BoilerType::Unknown;
  std::optional<bool> condensing;     // unknown when the file leaves it empty or codes it otherwise
  std::optional<double> output_min_kw;  // the output range; empty fields give none
  std::optional<double> output_max_kw;
  std::string sedbuk_band;   // "A" to "G", or empty (old boilers)
  double sedbuk_efficiency = 0;  // % (gross), above 0 and at most 100
};

// "016931": the index as the file writes it, six digits with leading zeros.
std::string IndexText(int index);

// The row-4a description of a boiler: "Brand Model Qualifier (SEDBUK 90.1 %,
// database index 016931)", the efficiency with one decimal and
// `decimal_mark`, without the name parts the file leaves empty.
std::string BoilerDescription(const BoilerRecord& boiler, char decimal_mark = '.');

// The efficiency with one decimal: "90.1", "65.0".
std::string EfficiencyText(double efficiency, char decimal_mark = '.');

// The boiler's type as the worksheet keeps it beside row 4a: 1 regular,
// 2 combi, 3 CPSU, plus 10 when condensing; 0 when the type is unknown.
int BoilerTypeCode(const BoilerRecord& boiler);

// English words for the command line's output and for tests: "mains gas",
// "LPG", "oil", "other"; "regular", "combi", "CPSU", "unknown".
std::string_view FuelWord(BoilerFuel fuel);
std::string_view TypeWord(BoilerType type);

}  // namespace wendrel::boilers
