// What the window calls a box, a group of boxes or a choice, in the interface
// language: the caption of the row as the user sees it, with its worksheet
// line ("Ground floor 1, Area m²", "Energie voor verlichting 93"). Edit >
// Undo and Redo name their steps with it, and Files > Compare with… its rows.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "app/widgets/components.h"

namespace wendrel::app {

// The caption of the row that shows `box`, the column's heading added when
// the row shows several boxes. A box no edit shows goes by the label that
// asks for it (a held box), by its heating row on page 7 ("Main 4a"), or by
// the box table's row label; "box N" when none names it.
QString CaptionOfBox(const ComponentList& components, int box);

// One name for the boxes a single step changed (in box order): the caption
// they share, "Energy for lighting 93, 109" for a row whose boxes sit on
// several worksheet lines, "Frame F 6c: 56–64" for one column of a table,
// and else the first box's caption followed by "…".
QString CaptionOfBoxes(const ComponentList& components, const std::vector<int>& boxes);

// The caption of the check box or list that sets option `index`: the check
// box's own text, or the caption of the list's row; with `value`, a list's
// item is added in quotes (Draught lobby 15 "Yes"). Empty when no control on
// a worksheet page sets the option.
QString CaptionOfChoice(const ComponentList& components, int index, std::optional<int> value = std::nullopt);

// The text an option's value picks: a list's item, ✓ or - for a check box;
// empty when no control shows the option or the value is no item of its list.
QString ChoiceValueText(const ComponentList& components, int index, int value);

}  // namespace wendrel::app
