#include "app/floating_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <algorithm>

namespace wendrel::app {

namespace {
constexpr int kMinWidth = 460;
constexpr int kMaxWidth = 900;
constexpr int kPadding = 12;
constexpr int kFallbackRowHeight = 22;
}  // namespace

QListWidget* MakeFloatingList(QWidget& parent, const char* name, QObject& closer) {
  auto* list = new QListWidget(&parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  list->setAttribute(Qt::WA_ShowWithoutActivating);
  list->setFocusPolicy(Qt::NoFocus);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  qApp->installEventFilter(&closer);
  return list;
}

void ShowFloatingList(QListWidget& list, const QWidget& anchor, int max_rows, QPoint (*place)(QSize list, QSize anchor)) {
  const int rows = std::min(std::max(list.count(), 1), max_rows);
  const int row_height = list.count() > 0 ? std::max(list.sizeHintForRow(0), 1) : kFallbackRowHeight;
  const int wanted = list.sizeHintForColumn(0) + 2 * list.frameWidth() + kPadding;
  list.resize(std::clamp(wanted, kMinWidth, kMaxWidth), rows * row_height + 2 * list.frameWidth());
  QPoint at = anchor.mapToGlobal(place(list.size(), anchor.size()));
  if (const QScreen* screen = anchor.screen()) {
    const QRect area = screen->availableGeometry();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - list.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - list.height())));
  }
  list.move(at);
  list.show();
  list.raise();
  // The keyboard stays with the window, even where the window system gave
  // the new list the focus after all.
  if (QWidget* window = anchor.window(); window != nullptr && !window->isActiveWindow()) window->activateWindow();
}

bool CloseOnEscapeOrClickElsewhere(QListWidget* list, QObject* watched, QEvent* event, const QWidget* also_inside) {
  if (list == nullptr || !list->isVisible()) return false;
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    list->hide();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inside =
        widget != nullptr && (widget == list || list->isAncestorOf(widget) || widget == also_inside);
    if (!inside) list->hide();
  }
  return false;
}

}  // namespace wendrel::app
