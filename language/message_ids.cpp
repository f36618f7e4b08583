/*
 * Holds the built-in English texts of the numbered messages and the map from held-value boxes to
 * the messages that prompt for them. MessageText prefers the text loaded into the program-wide
 * table (Mes) and falls back to the English default when that entry is empty. A message that a
 * language file leaves out therefore still shows, in English, whatever the interface language.
 * Both lookups search their tables linearly, and the first matching entry wins.
 */
#include "language/message_ids.h"

#include <utility>

#include "language/messages.h"
#include "worksheet/box_names.h"

namespace wendrel {

namespace {
// The texts of the shipped English language file.
constexpr std::pair<Msg, std::string_view> kEnglish[] = {
    {Msg::kCannotSaveOrShow, "Cannot save or show: "},
    {Msg::kSaveDimensionsFirst, "The dimensions list has changed. Save it first?"},
    {Msg::kBadDimensionsLine, "Bad dimensions line "},
    {Msg::kCannotRead, "Cannot read the file: "},
    {Msg::kEraseValues, "Erase the current value(s)? This cannot be undone."},
    {Msg::kQuitQuestion, "Quit the program?"},
    {Msg::kSaveChanges, "Save the changes?"},
    {Msg::kOpenDataFileTitle, "Open a worksheet data file"},
    {Msg::kSelectSettingsGroup, "Select one of the groups of settings"},
    {Msg::kNotSelected, "(not selected)"},
    {Msg::kSaveGeneratedLanguageFile, "Save the generated language file as: "},
    {Msg::kNoTable, "There is no table for this box"},
    {Msg::kTableUnreadable, " cannot be read or is not a valid table"},
    {Msg::kSavedWhenYouQuit, ": the data are saved when you quit the program"},
    {Msg::kLanguageFileUnreadable, "Cannot read the language file: "},
    {Msg::kMainSystem, "Main system"},
    {Msg::kSecondarySystem, "Secondary system"},
    {Msg::kClearDimensions, "Clear the dimensions list?"},
    {Msg::kInTagMode, " In Tagmode"},
    {Msg::kSaveData, "Save data"},
    {Msg::kCannotWrite, "Cannot write: "},
    {Msg::kEnter, "Enter "},
    {Msg::kNotANumber, " is not a number; "},
    {Msg::kLeftAsItWas, " is left as it was."},
    {Msg::kOnPeakChoice, "On-peak fraction of the water heating (line 90): table and column"},
    {Msg::kOnPeakNone, "None (no on-peak split)"},
    {Msg::kOnPeakTableColumn, "Table %1, column %2"},
    {Msg::kRightClickToEnter, "Right-click to enter "},
    {Msg::kThen, ", then "},
    {Msg::kRightClickOnPeak, "Right-click to choose the on-peak fraction table and column"},
    {Msg::kTableFirstLineIndented, "The first line of a table must not be indented: "},
    {Msg::kTableLevelJump, "Indented more than one level deeper than the line before it, line "},
    {Msg::kDataFrom, "Data from: "},
    {Msg::kRatingIs, "Rating is: "},
    {Msg::kResetFluxDefaults, "Sure to reset to default values?"},
    {Msg::kConfirm, "Confirm"},
    {Msg::kAskDeclaredLossTemperatureFactor, "the temperature factor for the declared loss (box 89)"},
    {Msg::kAskSecondaryHeatingCode,
     "the secondary heating code (box 219): 0 none, 23 for 10 %, 24 to 26 a column of the secondary fraction table, "
     "else the fraction"},
    {Msg::kAskLightingEnergy, "the energy for lighting, kWh/year (box 235)"},
    {Msg::kAskEnergyProducedOrSaved, "the energy produced or saved, kWh/year (box 239)"},
    {Msg::kAskTechnologyEnergyPrice, "the price of the energy consumed by the technology, p/kWh (box 242)"},
    {Msg::kAskMainHeatingEmissionFactor, "the emission factor of the main space heating fuel, kg CO2/kWh (box 261)"},
    {Msg::kAskSecondaryHeatingEmissionFactor,
     "the emission factor of the secondary space heating fuel, kg CO2/kWh (box 264)"},
    {Msg::kAskWaterHeatingEmissionFactor, "the emission factor of the water heating fuel, kg CO2/kWh (box 267)"},
    {Msg::kAskPumpsFansEmissionFactor,
     "the emission factor of the electricity for pumps and fans, kg CO2/kWh (box 278)"},
    {Msg::kAskLightingEnergyForCo2, "the energy for lighting, kWh/year (box 280)"},
    {Msg::kAskLightingEmissionFactor, "the emission factor of the electricity for lighting, kg CO2/kWh (box 281)"},
    {Msg::kAskProducedOrSavedEmissionFactor,
     "the emission factor of the energy produced or saved, kg CO2/kWh (box 284)"},
    {Msg::kAskTechnologyEmissionFactor,
     "the emission factor of the energy consumed by the technology, kg CO2/kWh (box 287)"},
    {Msg::kUndo, "Undo "},
    {Msg::kRedo, "Redo "},
    {Msg::kBox, "box "},
    {Msg::kBoxes, "boxes "},
    {Msg::kChoice, "choice "},
    {Msg::kColours, "colours"},
    {Msg::kProjectField, "project field "},
    {Msg::kInputMistakes, "Possible input mistakes: "},
    {Msg::kBadgeTip, "ECF %1 - CO2 %2 kg/m² a year - energy cost £%3 a year"},
    {Msg::kComparisonTitle, "Comparison with "},
    {Msg::kComparisonItem, "Item"},
    {Msg::kComparisonCaption, "Description"},
    {Msg::kComparisonBase, "Base"},
    {Msg::kComparisonVariant, "Variant"},
    {Msg::kComparisonSapRating, "SAP rating"},
    {Msg::kComparisonBand, "Band"},
    {Msg::kComparisonCost, "Energy cost £/year"},
    {Msg::kComparisonCo2, "CO2 kg/year"},
    {Msg::kImprovementsTitle, "Recommended improvements"},
    {Msg::kImprovementsMeasure, "Measure"},
    {Msg::kImprovementsCostChange, "Change of energy cost £/year"},
    {Msg::kImprovementsCo2Change, "Change of CO2 kg/year"},
    {Msg::kImprovementsCurrent, "Current rating"},
    {Msg::kImprovementsPotential, "Potential rating"},
    {Msg::kImprovementsNone, "No measure applies to this worksheet"},
    {Msg::kMeasureShape, "not NAME | CONDITION | SETTINGS"},
    {Msg::kMeasureCondition, "a condition that can't be read"},
    {Msg::kMeasureSetting, "a setting that can't be read"},
    {Msg::kMeasureNoSettings, "nothing to set"},
    {Msg::kMeasuresUnreadable, "Cannot read the measures file: "},
    {Msg::kImprovementsReport, "Improvements report"},
    {Msg::kImprovementsSavePdf, "Save the improvements report as"},
    {Msg::kImprovementsLoaded, "Improved worksheet, not saved: "},
    {Msg::kEnergyLabel, "Energy label"},
    {Msg::kImprovementsCumulative, "After each measure together with those above it; changes from the current worksheet"},
    {Msg::kEnergyLabelCurrent, "Current"},
    {Msg::kEnergyLabelPotential, "Potential"},
    {Msg::kEnergyLabelTop, "Very energy efficient - lower running costs"},
    {Msg::kEnergyLabelBottom, "Not energy efficient - higher running costs"},
    {Msg::kImprovementsLoad, "Load the improved worksheet"},
    {Msg::kImprovementsExportPdf, "Improvements report as PDF…"},
    {Msg::kSaveChangesTo, "Save the changes to %1?"},
    {Msg::kSaved, "Saved: "},
    {Msg::kReportPdfTitle, "Save the worksheet report as"},
    {Msg::kCompliancePdfTitle, "Save the compliance report as"},
    {Msg::kRecentDwellings, "Recent dwellings"},
    {Msg::kNoRecentDwellings, "(none yet)"},
    {Msg::kNotFound, " (not found)"},
    {Msg::kLastDwellingUnreadable,
     "The last dwelling, %1, cannot be opened (%2); the example data/sapdata.dbl is open instead, nothing saved over "
     "it."},
    {Msg::kHelpEditing, " - editing"},
    {Msg::kDontSave, "Don't save"},
    {Msg::kColourOf, "colour of "},
    {Msg::kImprovementsLeftOut, "Left out, as they change nothing for this dwelling: "},
    {Msg::kFromProductData, "From product data (SEDBUK)…"},
    {Msg::kMyHeatingTable, "My heating table"},
    {Msg::kAddToMyHeatingTable, "Add to my heating table…"},
    {Msg::kProductDialogTitle, "Row 4a from product data (SEDBUK)"},
    {Msg::kAddProductDialogTitle, "Add to my heating table"},
    {Msg::kProductName, "Product name"},
    {Msg::kProductEfficiency, "SEDBUK seasonal efficiency, %"},
    {Msg::kProductHeatingType, "Heating type, 1 to 5 (1: boiler with radiators)"},
    {Msg::kProductResponsiveness, "Responsiveness, 0 to 1 (1: radiators)"},
    {Msg::kProductNoName, "Type the product's name: it becomes the description of row 4a."},
    {Msg::kProductColonInName, "The product's name cannot hold a colon (:)."},
    {Msg::kProductEfficiencyNoNumber, "The efficiency is no number. Type it in %, for example 89.5."},
    {Msg::kProductEfficiencyRange, "Refused: the efficiency must lie between 1 and 150 %."},
    {Msg::kProductHeatingTypeRange, "Refused: the heating type is a whole number from 1 to 5 (1 for a boiler with radiators)."},
    {Msg::kProductResponsivenessRange, "Refused: the responsiveness is a number from 0 to 1 (1 for radiators)."},
    {Msg::kMyHeatingTableEmpty, "(empty: type a product from its data, then add it here)"},
    {Msg::kMyHeatingTableUnreadable, "My heating table can't be read; the standard table still works: "},
    {Msg::kMyHeatingTableBadLine, "Line %1 of my heating table can't be read; mend or remove it: %2"},
    {Msg::kMyHeatingTableAdded, "Added to my heating table: "},
    {Msg::kMyHeatingTableUpdated, "Updated in my heating table: "},
    {Msg::kMyHeatingTableNotWritten, "My heating table could not be written: "},
    {Msg::kMyHeatingTableNotAdded, "Nothing was added, so that nothing of the file is lost. "},
    {Msg::kBoilerFileUnreadable, "cannot read the boiler data file"},
    {Msg::kBoilerNotDataFile, "not a boiler efficiency data file: it has no gas and oil boiler table (Table 103)"},
    {Msg::kBoilerProductDataFile,
     "a product characteristics data file: its boiler table (Table 104) is not read; use the SAP 2005 boiler file"},
    {Msg::kBoilerUnknownFormat, "the boiler table is in a format this program does not read (only format 206)"},
    {Msg::kBoilerFieldCount, "a boiler line has 40 fields, this one has"},
    {Msg::kBoilerBadField, "a field that can't be read"},
    {Msg::kBoilerDuplicateIndex, "an index number already used"},
    {Msg::kBoilerNoEndLine, "the file ends without its end line $999 and may have been cut short"},
    {Msg::kBoilerNoBoilers, "no usable boiler in the file"},
    {Msg::kBoilerLine, "line"},
    {Msg::kBoilersMadeUp,
     "no boiler data file chosen: these are the made-up example boilers shipped with the program"},
};

// Which message asks for which held box.
constexpr std::pair<int, Msg> kHeldValuePrompts[] = {
    {box::kDeclaredLossTemperatureFactor, Msg::kAskDeclaredLossTemperatureFactor},
    {box::kSecondaryHeatingCode, Msg::kAskSecondaryHeatingCode},
    {box::kLightingEnergy, Msg::kAskLightingEnergy},
    {box::kEnergyProducedOrSaved, Msg::kAskEnergyProducedOrSaved},
    {box::kTechnologyEnergyPrice, Msg::kAskTechnologyEnergyPrice},
    {box::kMainHeatingEmissionFactor, Msg::kAskMainHeatingEmissionFactor},
    {box::kSecondaryHeatingEmissionFactor, Msg::kAskSecondaryHeatingEmissionFactor},
    {box::kWaterHeatingEmissionFactor, Msg::kAskWaterHeatingEmissionFactor},
    {box::kPumpsFansEmissionFactor, Msg::kAskPumpsFansEmissionFactor},
    {box::kLightingEnergyForCo2, Msg::kAskLightingEnergyForCo2},
    {box::kLightingEmissionFactor, Msg::kAskLightingEmissionFactor},
    {box::kProducedOrSavedEmissionFactor, Msg::kAskProducedOrSavedEmissionFactor},
    {box::kTechnologyEmissionFactor, Msg::kAskTechnologyEmissionFactor},
};
}  // namespace

// An index with no entry in kEnglish gives an empty view, which MessageText then returns as an
// empty string.
std::string_view DefaultMessage(int index) {
  for (const auto& [id, text] : kEnglish)
    if (static_cast<int>(id) == index) return text;
  return {};
}

std::string MessageText(Msg id) {
  const int index = static_cast<int>(id);
  // A loaded text that is not empty is used as it is, even when it is the written placeholder such
  // as "Gereserveerd"; only an empty one falls back.
  const std::string& text = Mes(index);
  return text.empty() ? std::string(DefaultMessage(index)) : text;
}

// Boxes that are not in kHeldValuePrompts give nothing.
std::optional<Msg> HeldValuePrompt(int box) {
  for (const auto& [held_box, message] : kHeldValuePrompts)
    if (held_box == box) return message;
  return std::nullopt;
}

}  // namespace wendrel
