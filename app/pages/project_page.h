// The "Project" page: the 21 project fields, row n (2..22) being the label
// "Lb14nn" and the edit "Ed14nn", which show ProjData rows 2..22; a label's
// colour shows whether its row goes into the report. Below them the
// dwelling type of the plot ("Ed1480", ProjData row 23), which the data file
// keeps and the project file does not. Also the project file
// (data/cuProj.txt and the files of the page's "Load" and "Save").
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <string>

#include "app/frame/window_context.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace wendrel::app {

// "Ed1402" for row 2 ... "Ed1422" for row 22.
QString ProjectEditName(int row);
// "Lb1402" for row 2 ... "Lb1422" for row 22.
QString ProjectLabelName(int row);

// Font colour of the label of a row left out of the report, and of a row
// printed.
inline const QColor kLeftOutLabelColour{0x80, 0x80, 0x80};
inline const QColor kPrintedLabelColour{0, 0, 0};

// The font colour a label shows.
QColor LabelColour(const QLabel& label);
void SetLabelColour(QLabel& label, const QColor& colour);

class ProjectPage final : public QObject {
 public:
  ProjectPage(const WindowContext& context, QPlainTextEdit& buffer_memo, QObject* parent);

  QLineEdit* ProjectEdit(int row) const;
  QLabel* ProjectLabel(int row) const;
  // The dwelling type's field.
  QLineEdit* DwellingTypeEdit() const;

  // The project fields show ProjData rows 2..22, the dwelling type row 23.
  void SetProjectDims();
  // The label colours from the mask of rows left out of the report.
  void SetProjectLabels();
  // Rows 1..22 := the lines of a project text file, then SetProjectDims. A
  // missing file gives empty rows 1..22 without a word; a file that is there
  // but can't be read gives them too, after a message, so the user knows
  // before a save replaces it.
  void LoadProjectData(const QString& path);
  // Writes rows 1..22 to a project text file; false after a message when
  // that fails.
  bool SaveProjectData(const QString& path);
  // A project field still being typed in counts as left.
  void CommitProjectEdit();

  // The field was left; its row := its text (127 bytes at most,
  // never cut inside a character).
  void StoreField(QLineEdit* edit);
  // Right greys the row out of the report, left puts it back.
  void MarkRowForReport(QLabel* label, Qt::MouseButton button);
  // "New", "Load", "Save".
  void NewProject();
  void LoadProjectFile();
  void SaveProjectFile();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Me1401 holds rows 1..22, the lines a project file gets or gave.
  void FillProjectBuffer();
  // "mes[4]" + path + ": " + why.
  void ReportSaveFailure(const QString& path, const std::string& reason);

  const WindowContext& context_;
  QPlainTextEdit& buffer_memo_;  // Me1401
};

}  // namespace wendrel::app
