// Feedback on what is typed and what it makes of the worksheet: a key a number
// box turns away, and why, in the status bar; a text that is no number said
// so at Enter; the plausibility warnings named by the row caption the user
// sees (with its worksheet line); boxes whose value can't be physical framed
// in red.
#pragma once

#include <QString>
#include <vector>

#include "app/frame/window_context.h"
#include "worksheet/plausibility.h"

class QKeyEvent;
class QLineEdit;

namespace wendrel::app {

// True when the key's character can't go into the number box `edit`: the
// hint is in panel 0 and the key must be dropped.
bool RejectTypedKey(const WindowContext& context, const QLineEdit& edit, const QKeyEvent& event);

// Panel 0 after Enter or Tab on a text that is no number (the box shows its
// value again).
void ShowNotANumber(const WindowContext& context, const QString& text);

// A warning as the window lists it: the rule's words, then the row's caption
// as the window shows it ("U-value outside 0.1 to 6 W/m2K: Walls Type 1 29,
// U-Value"); the box table's row label (with its line) for a box no page
// shows in an edit.
QString WarningLine(const PlausibilityWarning& warning, const ComponentList& components);

// Frames in red the edits of the boxes whose warning is an impossible value;
// every other worksheet edit loses such a frame.
void FrameImpossibleValues(const ComponentList& components, const std::vector<PlausibilityWarning>& warnings);
// Whether an edit carries the red frame.
bool HasImpossibleFrame(const QWidget& edit);

}  // namespace wendrel::app
