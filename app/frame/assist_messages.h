// A plausibility warning as the window lists it. The messages of the
// assessor's aids are numbered in language/message_ids.h.
#pragma once

#include <QString>
#include <QStringList>

#include "worksheet/plausibility.h"

namespace wendrel::app {

// A warning as the window lists it: the rule's message in the interface
// language and the box, "The living area is larger than ... (box 185)".
QString WarningText(const PlausibilityWarning& warning);

}  // namespace wendrel::app
