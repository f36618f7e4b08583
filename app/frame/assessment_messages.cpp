#include "app/frame/assessment_messages.h"

#include <array>
#include <utility>

#include "app/widgets/ui_text.h"
#include "language/messages.h"

namespace wendrel::app {

namespace {

// The texts of the shipped English language file.
constexpr std::array<std::pair<AssessMsg, const char*>, 41> kEnglish{{
    {AssessMsg::kLightingResult, "E_B %1 kWh/year x C1 %2 x C2 %3 gives %4 kWh/year"},
    {AssessMsg::kLightingHint, "Right-click to work out the energy for lighting (SAP Appendix L)"},
    {AssessMsg::kLightingTitle, "Energy for lighting, SAP Appendix L"},
    {AssessMsg::kLightingFloorArea, "Total floor area, m²"},
    {AssessMsg::kLightingOccupants, "Occupants (assumed occupancy N)"},
    {AssessMsg::kNewWorksheetTitle, "Name of the new worksheet"},
    {AssessMsg::kSaveAsTitle, "Save the worksheet as"},
    {AssessMsg::kNewFrom, "New worksheet from the template: "},
    {AssessMsg::kTemplateSaved, "Saved as your template: "},
    {AssessMsg::kRestoreQuestion, "Restore the unsaved changes of %1 from %2?"},
    {AssessMsg::kIncomplete, "incomplete %1"},
    {AssessMsg::kMissingInputs, "Missing inputs: "},
    {AssessMsg::kMissingFloorArea, "Total floor area (line 5): no floor area"},
    {AssessMsg::kMissingElement, "Heat losses (lines 26 to 31): no element with an area and a U-value"},
    {AssessMsg::kMissingEfficiency, "Efficiency of the main heating system (line 83): pick a Table 4 line"},
    {AssessMsg::kMissingPrice, "Fuel price: "},
    {AssessMsg::kExportIncomplete, "The worksheet is not complete (%1 missing). Export the PDF all the same?"},
    {AssessMsg::kRejectedKey, "\"%1\" is not taken in a number box; the decimal mark is \"%2\""},
    {AssessMsg::kLightingOutlets, "Fixed lighting outlets"},
    {AssessMsg::kLightingLowEnergy, "Fixed outlets with low-energy lamps"},
    {AssessMsg::kLightingDaylight, "Daylight factor G_L of the glazing"},
    {AssessMsg::kNotANumber, "\"%1\" is not a number; the box keeps its value"},
    {AssessMsg::kSavedAs, "Saved as: "},
    {AssessMsg::kImpossibleValue, "Impossible value"},
    {AssessMsg::kLine, "line "},
    {AssessMsg::kLightingWorkedOutHint, "Worked out from the worksheet (SAP Appendix L); right-click for the working or a typed figure"},
    {AssessMsg::kLightingTypedHint, "Typed figure, not worked out from the worksheet; right-click for the worked-out figure"},
    {AssessMsg::kLightingInputs, "Floor area %1 m², %2 occupants, %3 fixed outlets of which %4 low-energy, daylight factor %5"},
    {AssessMsg::kLightingUseWorkedOut, "Worked out from the worksheet: %1 kWh/year"},
    {AssessMsg::kLightingKeepTyped, "Keep the typed figure: %1 kWh/year"},
    {AssessMsg::kLightingTypeFigure, "Type a figure…"},
    {AssessMsg::kLightingAskFigure, "Energy for lighting, kWh/year (boxes 235 and 280):"},
    {AssessMsg::kCheckInputs, "check inputs %1"},
    {AssessMsg::kImpossibleValues, "Impossible values: "},
    {AssessMsg::kMissingWindows, "Windows (lines 27 and 27a): no window or rooflight with an area and a U-value"},
    {AssessMsg::kMissingWalls, "Exposed walls (line 29): no wall with an area and a U-value"},
    {AssessMsg::kNoExposedWalls, "This dwelling has no exposed walls"},
    {AssessMsg::kMissingHotWater, "Hot water (line 86): no efficiency for the system that heats the water"},
    {AssessMsg::kMissingLighting, "Lighting (line 93): no energy for lighting"},
    {AssessMsg::kNoBand, "No band: %1"},
    {AssessMsg::kExportImpossible, "The worksheet holds impossible values (%1). Export the PDF all the same?"},
}};

QString English(AssessMsg id) {
  for (const auto& [msg, text] : kEnglish)
    if (msg == id) return QString::fromUtf8(text);
  return {};
}

}  // namespace

QString AssessText(AssessMsg id) {
  const std::string& text = LanguageMessage(static_cast<int>(id));
  return text.empty() ? English(id) : FromUtf8(text);
}

QString MissingText(const MissingInput& missing, const QString& caption) {
  switch (missing.what) {
    case MissingBasic::TotalFloorArea: return AssessText(AssessMsg::kMissingFloorArea);
    case MissingBasic::Windows: return AssessText(AssessMsg::kMissingWindows);
    case MissingBasic::ExposedWalls: return AssessText(AssessMsg::kMissingWalls);
    case MissingBasic::MainEfficiency: return AssessText(AssessMsg::kMissingEfficiency);
    case MissingBasic::HotWater:
      return caption.isEmpty() ? AssessText(AssessMsg::kMissingHotWater)
                               : AssessText(AssessMsg::kMissingHotWater) + QStringLiteral(": ") + caption;
    case MissingBasic::FuelPrice: return AssessText(AssessMsg::kMissingPrice) + caption;
    case MissingBasic::Lighting: return AssessText(AssessMsg::kMissingLighting);
  }
  return {};
}

QString WithheldRatingText(const RatingCheck& check) {
  if (!check.impossible.empty()) return AssessText(AssessMsg::kCheckInputs).arg(check.impossible.size());
  if (!check.missing.empty()) return AssessText(AssessMsg::kIncomplete).arg(check.missing.size());
  return {};
}

}  // namespace wendrel::app
