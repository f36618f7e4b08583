// The "Project" page's controls: the 21 project fields, row n (2..22) being
// the label "Lb14nn" and the edit "Ed14nn", and the colours of a label that
// shows whether its row goes into the report.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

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

// Hands the page's events to the window: an edit losing the focus (its
// "exit") and a mouse button pressed on a label. It never consumes an event.
class ProjectPageEvents final : public QObject {
  Q_OBJECT

 public:
  ProjectPageEvents(std::function<void(QLineEdit*)> on_exit,
                    std::function<void(QLabel*, Qt::MouseButton)> on_press, QObject* parent);
  void Watch(QLineEdit* edit);
  void Watch(QLabel* label);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(QLineEdit*)> on_exit_;
  std::function<void(QLabel*, Qt::MouseButton)> on_press_;
};

}  // namespace wendrel::app
