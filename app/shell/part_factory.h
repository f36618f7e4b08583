// The factory of the part slots: the one place that knows which class fills
// which slot.
#pragma once

#include "app/frame/part_slots.h"

namespace wendrel::app {

struct WindowContext;
class ProjectPage;
class WorksheetDisplay;

// Creates each slot's part; called once the pages, menus and the window's
// own parts exist, so a new part can find its controls and reach them.
PartSlots MakePartSlots(const WindowContext& context, WorksheetDisplay& display, ProjectPage& project);

}  // namespace wendrel::app
