// The worksheet data file in the window, and the "Project" page.
#include "app/main_window.h"
#include "app/status_bar.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

void TForm1::WireDataAndProject() {}

void TForm1::LoadData() {
  const FileResult result = ReadDataFile(DataFile.toStdString(), ProgramWorksheet());
  if (!result.ok) {
    dialogs_.Message(MesText(9) + DataFile);
    Terminate();
    return;
  }
  sb_->SetPanelText(1, QStringLiteral("Data from: ") + DataFile);
}

void TForm1::SaveData() {
  if (!WriteDataFile(DataFile.toStdString(), ProgramWorksheet()).ok) {
    dialogs_.Message(MesText(4));
    Terminate();
  }
}

void TForm1::SetProjectLabels() {}
void TForm1::SetProjectDims() {}
void TForm1::Me00DLoadClick() {}
void TForm1::Mn00DSaveClick() {}

}  // namespace wendrel::app
