// The description column of the heating table on page "7": each of the seven
// rows shows the description of the Table 4 line picked for it (ProjData rows
// 87 to 93 for the main system, 94 to 100 for the secondary one); a row in
// use without one (a file made before descriptions were kept) shows the
// row's caption from the language file, and a row not in use shows nothing.
#pragma once

#include <QString>

#include "app/widgets/components.h"
#include "worksheet/worksheet.h"

class QLabel;

namespace wendrel::app {

// Shows the descriptions of the system the page shows (Opts[7]).
void ShowHeatingDescriptions(const ComponentList& components, const Worksheet& ws);

// A label's caption as the language file gave it: for a heating row that
// shows a picked line, the row's caption under it; else the label's text.
QString RowCaptionOf(const QLabel& label);

}  // namespace wendrel::app
