#include "app/project_page.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace wendrel::app {

namespace {
QString FieldName(const char* prefix, int row) {
  return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}
}  // namespace

QString ProjectEditName(int row) { return FieldName("Ed14", row); }
QString ProjectLabelName(int row) { return FieldName("Lb14", row); }

QColor LabelColour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

void SetLabelColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

ProjectPageEvents::ProjectPageEvents(std::function<void(QLineEdit*)> on_exit,
                                     std::function<void(QLabel*, Qt::MouseButton)> on_press,
                                     QObject* parent)
    : QObject(parent), on_exit_(std::move(on_exit)), on_press_(std::move(on_press)) {}

void ProjectPageEvents::Watch(QLineEdit* edit) { edit->installEventFilter(this); }
void ProjectPageEvents::Watch(QLabel* label) { label->installEventFilter(this); }

bool ProjectPageEvents::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
      // A menu that opens, or the window losing activation, leaves the user
      // in the field: only a focus that moves on is an exit.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) on_exit_(edit);
    }
  } else if (event->type() == QEvent::MouseButtonPress) {
    if (auto* label = qobject_cast<QLabel*>(watched))
      on_press_(label, static_cast<QMouseEvent*>(event)->button());
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wendrel::app
