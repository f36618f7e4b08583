/*
 * Builds every part slot from the shared context. The configuration page and About window get only
 * the context, the reports page also gets the display, and the debug tools get the display and the
 * project page.
 */
#include "app/shell/part_factory.h"

#include "app/pages/about_window.h"
#include "app/pages/configuration_page.h"
#include "app/pages/debug_tools.h"
#include "app/pages/help_window.h"
#include "app/pages/reports_page.h"
#include "app/frame/window_context.h"

namespace wendrel::app {

// Each line below is where a page or window class takes its slot.
PartSlots MakePartSlots(const WindowContext& context, WorksheetDisplay& display, ProjectPage& project) {
  PartSlots part_slots;
  auto configuration = std::make_unique<ConfigurationPage>(context);
  auto about = std::make_unique<AboutWindow>(context);
  // The About window joins the configuration page's coloured windows while `about` still holds it.
  // Moving it into its slot afterwards keeps the same object.
  configuration->Looks().AddColouredWindow(about.get());
  part_slots.configuration = std::move(configuration);
  part_slots.about = std::move(about);
  part_slots.help = std::make_unique<HelpWindow>(context);
  part_slots.reports = std::make_unique<ReportsPage>(context, display);
  part_slots.debug_tools = std::make_unique<DebugTools>(context, display, project);
  return part_slots;
}

}  // namespace wendrel::app
