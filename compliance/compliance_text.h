// The words and lines of the Part L1A 2006 compliance report, for the command
// line, the window's view, its print-out and the PDF. The texts are messages
// of the language files (compe.lng and compn.lng, "WnD.03NN" lines) with
// their English compiled in, so a language file that lacks one still shows
// the English.
#pragma once

#include <functional>
#include <initializer_list>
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
  // The Regulations Compliance Report (compliance/regulations_report.h).
  kReportTitle = 500,
  kReportScope = 501,
  kAddress = 502,
  kAsDesigned = 503,
  kAsBuilt = 504,
  kStageNotStated = 505,
  kDate = 506,
  kDwellingType = 507,
  kOk = 508,
  kFail = 509,
  kNotAssessed = 510,
  kNotApplicable = 511,
  kSection1 = 512,
  kSection2 = 513,
  kSection2a = 514,
  kSection3 = 515,
  kSection4 = 516,
  kSection5 = 517,
  kSection6 = 518,
  kSection7 = 519,
  kSection8 = 520,
  kSection9 = 521,
  kSection10 = 522,
  kBridgingDefault = 523,    // %1 y
  kBridgingAccredited = 524, // %1 y
  kBridgingTypedY = 525,     // %1 y
  kBridgingPsi = 526,        // %1 W/K
  kMeasured = 527,
  kDesignValue = 528,
  kNoAirPermeability = 529,
  kMainHeating = 530,
  kSecondaryHeating = 531,
  kMinimum = 532,
  kMaximum = 533,
  kNotBoiler = 534,
  kNone = 535,
  kCylinderDeclaredLoss = 536,
  kCylinderLossFactor = 537,
  kNoCylinder = 538,
  kPrimaryPipework = 539,
  kProgrammer = 540,
  kRoomThermostat = 541,
  kTrvs = 542,
  kBoilerInterlock = 543,
  kWaterTiming = 544,
  kCylinderThermostat = 545,
  kNotStated = 546,
  kZoneControl = 547,
  kLowEnergyOutlets = 548,   // %1 low-energy outlets, %2 fixed outlets
  kFanPower = 549,
  kNoMechanicalVentilation = 550,
  kKeyFeaturesNone = 551,
  kFootnote = 552,
  kSiteTests = 553,
  kSiteTypeLine = 554,       // %1 plots, %2 tests needed, %3 tested, %4 still to test
  kApprovedDetailsNote = 555,
  kTestedPlots = 556,
  kUntestedPlots = 557,
  kNotionalValue = 558,     // %1 the notional dwelling's figure
  kEfficiency = 559,
  kImpactRating = 810,      // the environmental impact (CO2) rating in the header
};

// The language file's text of `id`, or else its English.
std::string TextOf(Text id);
std::string_view EnglishText(Text id);
// Every message index the compliance report uses, in order.
std::vector<int> TextIndices();

// The characters a text takes on screen: UTF-8 code points, combining marks
// (U+0300 to U+036F) taking none.
std::size_t DisplayWidth(std::string_view text);
// "  caption", padded by displayed characters to `column` (at least one
// blank after it), then `value`.
std::string ColumnRow(const std::string& caption, const std::string& value, std::size_t column);
// The column the report's values start at; every caption fits before it.
inline constexpr std::size_t kValueColumn = 58;

// "%1" (and "%2", ...) of a text replaced.
std::string Fill(std::string text, std::initializer_list<std::string> values);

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
// N  caption  value", in box order, the values in one column. `caption`
// names a box as the window does, in its language (the row's caption with
// its worksheet line); without it, the box table's English label.
std::vector<std::string> NotionalLines(const Worksheet& notional, char decimal,
                                       const std::function<std::string(int box)>& caption = {});
// Where the notional worksheet's values start.
inline constexpr std::size_t kNotionalValueColumn = 61;

// The names of the checks that fail, joined by "; " (for the CSV).
std::string FailedChecks(const ComplianceResult& r);

}  // namespace wendrel::compliance
