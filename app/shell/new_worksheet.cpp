#include "app/shell/new_worksheet.h"

#include "app/frame/assessment_messages.h"
#include "app/pages/project_page.h"
#include "app/frame/status_bar.h"
#include "persistence/worksheet_template.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::app {

void StartFromTemplate(const WindowContext& context, ProjectPage& project) {
  Worksheet& ws = context.Ws();
  const std::int32_t language = ws.Opts[opt::kLanguage];
  Worksheet fresh;
  const QString path = context.app_dir + QString::fromLatin1(kTemplateFile);
  if (!ReadNewWorksheet(path.toStdString(), fresh).ok) fresh = TemplateOf(ws);
  fresh.Opts[opt::kLanguage] = language;
  // Calculated, so that what it shows is what a calculation gives (no
  // "stored results differ" for a worksheet that has none).
  CalcWorksheet(fresh);
  ws = fresh;
  project.SetProjectDims();
  context.status_bar.SetPanelText(1, AssessText(AssessMsg::kNewFrom) + context.document.DataFile);
}

}  // namespace wendrel::app
