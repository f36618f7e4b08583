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
  const bool was_quiet = display_.SetQuiet(true);
  for (QObject* component : context_.components.InOrder()) {
    if (KindOf(component) != ComponentKind::kEdit) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(component))
      edit->setText(FromUtf8(settings::TagText(edit->objectName().toStdString(), TagOf(edit))));
  }
  display_.SetQuiet(was_quiet);
}

void DebugTools::SetValues() {
  display_.TagMode = false;
  display_.SetDims();
  project_.SetProjectDims();
}

}  // namespace wendrel::app
