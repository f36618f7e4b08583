#include "app/pages/debug_tools.h"

#include <QLineEdit>

#include "app/pages/project_page.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/worksheet_display.h"
#include "settings/control_names.h"

namespace wendrel::app {

DebugTools::DebugTools(const WindowContext& context, WorksheetDisplay& display, ProjectPage& project)
    : context_(context), display_(display), project_(project) {}

void DebugTools::SetTags() {
  display_.TagMode = true;
  for (QObject* component : context_.components.InOrder()) {
    if (KindOf(component) != ComponentKind::kEdit) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(component))
      edit->setText(FromUtf8(settings::TagText(edit->objectName().toStdString(), TagOf(edit))));
  }
}

void DebugTools::SetValues() {
  display_.TagMode = false;
  display_.ShowWorksheet();
  project_.SetProjectDims();
}

}  // namespace wendrel::app
