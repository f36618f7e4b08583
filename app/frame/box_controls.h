// The worksheet's boxes as the window shows them: the edit that shows a box,
// the caption of its row, and bringing a control's page forward. Every part
// that names a box to the user or leads the user to it uses these.
#pragma once

#include <QString>

#include "app/widgets/components.h"

class QTabWidget;
class QWidget;

namespace wendrel::app {

// The worksheet edit that shows `box` (pages "1" to "13"); null for none.
QWidget* BoxEditOf(const ComponentList& components, int box);

// Brings the page that holds `control` forward, scrolls it into view and
// gives it the focus.
void FocusControlOnPage(QTabWidget& pages, QWidget& control);

// The caption of the row that shows `box` as the window shows it (the row's
// label, which carries the worksheet line), and the column's heading when the
// row has more than one value: "Walls Type 1 29, U-Value". Empty for a box no
// worksheet page shows in an edit.
QString BoxCaption(const ComponentList& components, int box);

}  // namespace wendrel::app
