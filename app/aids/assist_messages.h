// The texts of the assessor's aids that are made of messages: the words of
// the comparison window and a plausibility warning as the window lists it.
// The messages themselves are numbered in language/message_ids.h.
#pragma once

#include <QString>
#include <QStringList>

#include "worksheet/plausibility.h"

namespace wendrel::app {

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
