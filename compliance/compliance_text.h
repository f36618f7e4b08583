// The words and lines of the Part L1A 2006 compliance report, for the command
// line, the window's view, its print-out and the PDF. The texts are messages
// of the language files (compe.lng and compn.lng, "WnD.03NN" lines) with
// their English compiled in, so a language file that lacks one still shows
// the English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compliance/compliance_check.h"

namespace wendrel::compliance {

enum class Text : int {
  kTitle = 300,
  kMandatoryNote = 301,
  kFuel = 302,
  kFuelNotRecognised = 303,  // %1 the CO2 factor
  kFuelFactor = 304,
  kTer = 305,
  kDer = 306,
  kPerM2 = 307,
  kPasses = 308,
  kFails = 309,
  kVerdict = 310,            // "DER ≤ TER" (no "=": a language file's text ends before one)
  kExcess = 311,             // %1 kg/m², %2 %
  kNoFloorArea = 312,
  kChecks = 313,
  kWalls = 314,
  kFloors = 315,
  kRoofs = 316,
  kOpenings = 317,
  kAverageU = 318,
  kWorstU = 319,
  kAirPermeability = 320,
  kLimit = 321,
  kNotional = 322,
  kCh = 323,
  kCl = 324,
  kPerYear = 325,
  kTerFormula = 326,         // "TER: (C_H × FF + C_L) ÷ TFA × (1 − improvement)"
  kFloorArea = 327,
  kSiteSummary = 328,
  kFile = 329,
  kSapRating = 330,
  kBand = 331,
  kPass = 332,
  kFailedChecks = 333,
  kUnreadable = 334,         // before the reason
  kExportCsv = 335,
  kChooseFolder = 336,
  kShowNotional = 337,
  kYes = 338,
  kNo = 339,
  kPrint = 340,
  kSaveCsvTitle = 341,
  kNoDataFiles = 342,
  kNotChecked = 343,         // no element of that type, or no pressure test
  kNotionalLine = 344,       // the head of the notional worksheet's lines
};

// The language file's text of `id`, or else its English.
std::string TextOf(Text id);
std::string_view EnglishText(Text id);
// Every message index the compliance report uses, in order.
std::vector<int> TextIndices();

// A number with `decimals` decimals and the decimal mark.
std::string Number(double value, int decimals, char decimal);

// The name of the fuel in the language of the texts (`dutch`).
std::string FuelName(const Fuel* fuel, bool dutch);
// "walls average U", ...
std::string CheckName(const Check& c);

// The report as lines of text: title, fuel and fuel factor, TER, DER, the
// verdict with the excess, the notional figures and the TER sum, then each
// check with its value, limit and verdict.
std::vector<std::string> ComplianceLines(const ComplianceResult& r, bool dutch, char decimal);

// The notional dwelling's worksheet: one line per box with a value, "box
// N  label  value", in box order.
std::vector<std::string> NotionalLines(const Worksheet& notional, char decimal);

// The names of the checks that fail, joined by "; " (for the CSV).
std::string FailedChecks(const ComplianceResult& r);

}  // namespace wendrel::compliance
