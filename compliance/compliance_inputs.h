// The inputs of the Regulations Compliance Report that the worksheet lacks,
// kept where older data files leave zeros, so that 0 always means "not
// said": the check then infers what it can from the worksheet and otherwise
// says "not assessed". Opts[150..161] and the dwelling type in project row
// 23 (rows 23 to 86 are kept by the data file itself and shown nowhere on
// the worksheet pages).
#pragma once

#include <string>

#include "worksheet/worksheet.h"

namespace wendrel::compliance {

// Their Opts elements.
namespace slot {
constexpr int kStage = 150;              // 1 as designed, 2 as built
constexpr int kAirPermeabilityBasis = 151;  // box 35 holds: 1 the design value, 2 a measured test
constexpr int kOtherElementKind = 152;   // line 31 "Other": 1 wall, 2 floor, 3 roof, 4 party wall
constexpr int kApprovedDetails = 153;    // built with approved construction details: 1 yes, 2 no
constexpr int kMainIsBoiler = 154;       // the main system is a gas or oil boiler: 1 yes, 2 no
constexpr int kProgrammer = 155;         // the yes/no controls: 1 yes, 2 no
constexpr int kRoomThermostat = 156;
constexpr int kTrvs = 157;
constexpr int kBoilerInterlock = 158;
constexpr int kWaterTiming = 159;        // hot water timed separately from space heating
constexpr int kCylinderThermostat = 160;
constexpr int kPrimaryPipeworkInsulated = 161;
constexpr int kFirst = 150, kLast = 161;
}  // namespace slot

// The dwelling type of a plot, a short text shared by the plots of one
// type on a site.
constexpr int kDwellingTypeRow = 23;

enum class Stage { NotSaid, AsDesigned, AsBuilt };
enum class OtherKind { Wall, Floor, Roof, PartyWall };
// A yes/no input: not said (0), yes (1), no (2); any other value is not said.
enum class YesNo { NotSaid, Yes, No };

Stage StageOf(const Worksheet& ws);
YesNo YesNoOf(const Worksheet& ws, int opt_index);

// What the "Other" row of line 31 is: as the user says, or else a party
// wall when its U is 0 and a wall otherwise (`said` tells which).
OtherKind OtherElementKind(const Worksheet& ws, bool* said = nullptr);

// Box 35 holds a measured air permeability: the user says so or, when not
// said, by the box's own meaning ("value of the pressure test, if done"),
// unless the dwelling is stated "as designed", whose box 35 holds the
// design value. 0 in box 35 is no value at all.
bool AirPermeabilityMeasured(const Worksheet& ws);

// Built with approved construction details: as the user says, or else
// when the thermal bridges are those of accredited construction details
// (choice 39).
bool ApprovedDetails(const Worksheet& ws, bool* said = nullptr);

// The dwelling type of project row 23, trimmed.
std::string DwellingType(const Worksheet& ws);

}  // namespace wendrel::compliance
