// The message lines of starting and keeping an assessment: a new worksheet,
// Save As, the template, the recovery copy, the missing basics and the
// feedback on typed input and the lighting helper, with their English texts
// compiled in for a language file that lacks them.
#pragma once

#include <QString>

#include "worksheet/completeness.h"

namespace wendrel::app {

enum class AssessMsg : int {
  kLightingResult = 1,     // %1 E_B, %2 C1, %3 C2, %4 E_L (kWh/year)
  kLightingHint = 2,       // the tool tip of the lighting boxes
  kLightingTitle = 3,      // the lighting dialog's title
  kLightingFloorArea = 6,  // its fields, in order
  kLightingOccupants = 8,
  kNewWorksheetTitle = 17,  // the save dialog of Files > New worksheet…
  kSaveAsTitle = 18,        // the save dialog of Files > Save As…
  kNewFrom = 19,            // panel 1 before the new file's path
  kTemplateSaved = 20,      // panel 0 before the template's path
  kRestoreQuestion = 21,    // %1 the data file, %2 when
  kIncomplete = 22,         // the badge: %1 the number of missing inputs
  kMissingInputs = 23,      // heading of the list of missing inputs
  kMissingFloorArea = 25,
  kMissingElement = 26,
  kMissingEfficiency = 27,
  kMissingPrice = 28,       // before the row's caption
  kExportIncomplete = 30,   // %1 the number missing
  kRejectedKey = 31,        // %1 the character, %2 the decimal mark
  kLightingOutlets = 33,
  kLightingLowEnergy = 34,
  kLightingDaylight = 35,
  kNotANumber = 36,         // %1 the text: a box left as it was
  kSavedAs = 40,            // panel 0 before the path written by Save As
  kImpossibleValue = 68,    // a warning's words for a value that can't be physical
  kLine = 69,               // "line " before a worksheet line number
  // The lighting energy boxes, worked out or typed (lighting_helper.h).
  kLightingWorkedOutHint = 420,  // the boxes' tool tip when worked out
  kLightingTypedHint = 421,      // ... when typed
  kLightingInputs = 422,         // %1 floor area, %2 occupants, %3 outlets, %4 low-energy, %5 G_L
  kLightingUseWorkedOut = 423,   // the helper's first item: %1 kWh/year
  kLightingKeepTyped = 424,      // its second item when typed: %1 kWh/year
  kLightingTypeFigure = 425,     // its second item when worked out
  kLightingAskFigure = 426,      // the prompt for a typed figure
  kCheckInputs = 190,       // the badge: %1 the number of impossible values
  kImpossibleValues = 191,  // heading of the list of impossible values
  kMissingWindows = 192,
  kMissingWalls = 193,
  kNoExposedWalls = 194,    // the statement the list of missing inputs offers
  kMissingHotWater = 195,
  kMissingLighting = 196,
  kNoBand = 197,            // page 11 and the PDFs: %1 the badge's words
  kExportImpossible = 198,  // %1 the number of impossible values
};

// The language file's text of the message, or else the English one.
QString AssessText(AssessMsg id);

// What a missing basic is called in the window; `caption` is the caption of
// the box's row as the window shows it (used for a fuel price).
QString MissingText(const MissingInput& missing, const QString& caption);

// Why the worksheet shows no band, in the badge's words: "check inputs 2"
// while it holds impossible values (they come first: a value to mend now),
// else "incomplete 3" while basics are missing; empty when it is rated.
QString WithheldRatingText(const RatingCheck& check);

}  // namespace wendrel::app
