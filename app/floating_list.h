// A list that floats beside the window without taking the keyboard (the
// plausibility warnings, the missing inputs): the menus, Undo and typing go
// on while it shows, and Escape or a click anywhere else closes it.
#pragma once

#include <QPoint>
#include <QSize>

class QEvent;
class QListWidget;
class QObject;
class QWidget;

namespace wendrel::app {

// A new floating list, child of `parent`, named `name`; `closer` is installed
// as the application's event filter and must pass every event to
// CloseOnEscapeOrClickElsewhere.
QListWidget* MakeFloatingList(QWidget& parent, const char* name, QObject& closer);

// Sizes the list to its lines (at most `max_rows` high, as wide as its
// longest line within limits), places its top left corner at `anchor`
// mapped by `place` (the list's size given) and kept on the screen, and
// shows it.
void ShowFloatingList(QListWidget& list, const QWidget& anchor, int max_rows, QPoint (*place)(QSize list, QSize anchor));

// For the closer's event filter: hides the list on Escape (true: the key is
// used up) or on a mouse press outside the list and `also_inside`.
bool CloseOnEscapeOrClickElsewhere(QListWidget* list, QObject* watched, QEvent* event, const QWidget* also_inside);

}  // namespace wendrel::app
