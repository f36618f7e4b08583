// Turns the window layout data into the pages of the page control: one tab
// per page, group boxes and rows in Qt layouts (so the pages follow the
// window's size), every control named, tagged and registered as a component.
#pragma once

#include <QFont>
#include <string>
#include <vector>

#include "app/widgets/components.h"
#include "layout/layout_data.h"

class QTabWidget;

namespace wendrel::app {

struct PageFonts {
  QFont box;  // fixed pitch, for the edits of the worksheet pages
};

// Adds the pages in order. Returns what could not be built as asked (an
// unknown class, a duplicate name); the rest of the window is still built.
std::vector<std::string> BuildPages(const layout::WindowLayout& layout, QTabWidget& pages,
                                    ComponentList& components, const PageFonts& fonts);

// The fixed-pitch font of the worksheet boxes: "Courier New", 12 pixels, or
// the nearest fixed-pitch font the system has.
QFont BoxFont();

}  // namespace wendrel::app
