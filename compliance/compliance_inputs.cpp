/*
 * Reads the report inputs kept in spare Opts elements and in a project row, and maps each stored
 * number to an enum in which 0 and any unlisted value mean not said. When the user said nothing,
 * it falls back on what the worksheet itself implies.
 */
#include "compliance/compliance_inputs.h"

#include "worksheet/box_names.h"
#include "worksheet/selectors.h"

namespace wendrel::compliance {

Stage StageOf(const Worksheet& ws) {
  switch (ws.Opts[slot::kStage]) {
    case 1: return Stage::AsDesigned;
    case 2: return Stage::AsBuilt;
    default: return Stage::NotSaid;
  }
}

YesNo YesNoOf(const Worksheet& ws, int opt_index) {
  // An index outside the Opts array counts as not said and is never read.
  if (!IsOptIndex(opt_index)) return YesNo::NotSaid;
  switch (ws.Opts[opt_index]) {
    case 1: return YesNo::Yes;
    case 2: return YesNo::No;
    default: return YesNo::NotSaid;
  }
}

OtherKind OtherElementKind(const Worksheet& ws, bool* said) {
  const std::int32_t kind = ws.Opts[slot::kOtherElementKind];
  // `said` is written only when the caller passes a pointer.
  if (said != nullptr) *said = kind >= 1 && kind <= 4;
  switch (kind) {
    case 1: return OtherKind::Wall;
    case 2: return OtherKind::Floor;
    case 3: return OtherKind::Roof;
    case 4: return OtherKind::PartyWall;
    default: break;
  }
  // When not said, a U of 0 on the Other row is taken as a party wall and any other U as a wall.
  return ws.Vals[box::kOtherRow.u] == 0 ? OtherKind::PartyWall : OtherKind::Wall;
}

bool AirPermeabilityMeasured(const Worksheet& ws) {
  // A zero or negative value means no value, whatever the basis says.
  if (ws.Vals[box::kPressureTest] <= 0) return false;
  switch (ws.Opts[slot::kAirPermeabilityBasis]) {
    case 1: return false;
    case 2: return true;
    default: return StageOf(ws) != Stage::AsDesigned;  // the box's own meaning: a test's value
  }
}

bool ApprovedDetails(const Worksheet& ws, bool* said) {
  const YesNo stated = YesNoOf(ws, slot::kApprovedDetails);
  if (said != nullptr) *said = stated != YesNo::NotSaid;
  if (stated != YesNo::NotSaid) return stated == YesNo::Yes;
  // When not said, the thermal bridging choice of accredited construction details counts as
  // approved details.
  return Selector<ThermalBridging>(ws.Opts[wendrel::opt::kThermalBridging]) == ThermalBridging::AccreditedDetails;
}

std::string DwellingType(const Worksheet& ws) {
  std::string text = ws.ProjData[kDwellingTypeRow].Text();
  // Only spaces and tabs are trimmed: "  Type A\t" gives "Type A", and an empty or all-blank row
  // gives an empty string.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace wendrel::compliance
