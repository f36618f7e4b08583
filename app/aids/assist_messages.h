// The message lines of the assessor's aids: undo and redo, the rating
// badge, the plausibility warnings and the comparison of variants (message
// lines 91 to 100 of the language files), with their English texts compiled
// in for a language file that lacks them.
#pragma once

#include <QString>
#include <QStringList>

#include "worksheet/plausibility.h"

namespace wendrel::app {

enum class AssistMsg : int {
  kUndo = 91,            // "Undo " before what is undone
  kRedo = 92,            // "Redo "
  kBox = 93,             // "box " before a box number
  kBoxes = 94,           // "boxes " before "first-last"
  kChoice = 95,          // "choice " before an option number
  kColours = 96,         // the category colours as one undo step
  kProjectField = 97,    // "project field " before a project row number
  kInputMistakes = 98,   // heading of the plausibility warnings
  kBadgeTip = 99,        // the badge's tool tip: %1 ECF, %2 CO2 per m², %3 cost
  kComparisonTexts = 100,  // the comparison window's texts, separated by "|"
};

// The language file's text of the message, or else the English one.
QString AssistText(AssistMsg id);

// The parts of message 100, in this order.
enum class ComparisonText {
  kTitle,       // "Comparison with " before the variant's file name
  kItem,
  kCaption,
  kBase,
  kVariant,
  kSapRating,
  kBand,
  kCost,
  kCo2,
  kCount
};
QString ComparisonWord(ComparisonText part);

// A warning as the window lists it: the rule's message in the interface
// language and the box, "The living area is larger than ... (box 185)".
QString WarningText(const PlausibilityWarning& warning);

}  // namespace wendrel::app
