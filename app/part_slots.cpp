#include "app/part_slots.h"

#include "app/window_context.h"

namespace wendrel::app {

// Each line below is where a page or window class replaces today's stand-in,
// e.g. `part_slots.reports = std::make_unique<ReportsPage>(context);`.
PartSlots MakePartSlots(const WindowContext& context) {
  (void)context;
  PartSlots part_slots;
  part_slots.configuration = std::make_unique<ConfigurationPart>();  // ConfigurationPage
  part_slots.about = std::make_unique<AboutPart>();                  // AboutWindow
  part_slots.help = std::make_unique<HelpPart>();                    // HelpWindow with its GuidePage
  part_slots.reports = std::make_unique<ReportsPart>();              // ReportsPage
  part_slots.debug_tools = std::make_unique<DebugToolsPart>();       // DebugTools
  return part_slots;
}

}  // namespace wendrel::app
