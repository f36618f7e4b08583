// Row 4a of a heating system from a product's own data: the dialog that asks
// for the product (its name, SEDBUK efficiency, heating type and
// responsiveness), and the one step that fills the row, which every window
// that knows a product uses (the Table 4 tree of page 7, a boiler database
// picker).
#pragma once

#include <QString>
#include <optional>

#include "app/frame/window_context.h"
#include "input/heating_product.h"

namespace wendrel::app {


// Fills row 4a of `system` (0 main, 1 secondary) with `product` as one
// accepted change: the efficiency, heating type and responsiveness, the
// product's name as the row's description and the mark of the row's source
// (Opts[102] or Opts[103]), then the worksheet is recalculated and shown and
// counts as changed; Edit > Undo takes the whole fill back in one step.
// False, and nothing changed, for a product row 4a can't take (see
// CheckHeatingProduct).
bool FillEfficiencyFromProduct(const WindowContext& context, int system, const HeatingProduct& product,
                               EfficiencySource source = EfficiencySource::kProductData);

// Why a typed product is refused, in the interface language.
QString ProductFaultText(ProductFault fault);

// Asks for a product in one dialog titled `title`, offering `initial`
// (empty fields for a name or efficiency of "" / 0). A refused value is named
// in a message and the dialog comes back with what was typed; nothing on
// Cancel.
std::optional<HeatingProduct> AskHeatingProduct(const WindowContext& context, const QString& title,
                                                const HeatingProduct& initial);

}  // namespace wendrel::app
