/*
 * Switches the main window's edit fields between each control's tag text and the worksheet's
 * values. SetTags raises the display's TagMode and overwrites every edit it finds, and SetValues
 * lowers TagMode before having the display and project page rewrite their fields.
 */
#include "app/pages/debug_tools.h"

#include <QLineEdit>

#include "app/pages/project_page.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/worksheet_display.h"
#include "layout/control_names.h"
#include "settings/control_names.h"

namespace wendrel::app {

DebugTools::DebugTools(const WindowContext& context, WorksheetDisplay& display, ProjectPage& project)
    : context_(context), display_(display), project_(project) {}

void DebugTools::SetTags() {
  display_.TagMode = true;
  for (const layout::ControlEntry& entry : layout::kControls) {
    if (entry.kind != ComponentKind::kEdit) continue;
    if (auto* edit = context_.Find<QLineEdit>(entry.name))
      edit->setText(FromUtf8(settings::TagText(entry.name.View(), entry.tag)));
  }
}

void DebugTools::SetValues() {
  // TagMode goes down before ShowWorksheet, so that refresh writes values again.
  display_.TagMode = false;
  display_.ShowWorksheet();
  project_.SetProjectDims();
}

}  // namespace wendrel::app
