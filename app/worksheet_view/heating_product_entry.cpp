/*
 * Turns a product into the fields of the question dialog and back again, and applies a product to
 * a heating row. AskHeatingProduct shows the fields and parses them with ReadHeatingProduct,
 * repeating until it gets a valid product or the user cancels. FillEfficiencyFromProduct runs
 * FillEfficiencyRow inside a single document change.
 */
#include "app/worksheet_view/heating_product_entry.h"

#include <QStringList>

#include "app/widgets/ui_text.h"

namespace wendrel::app {

namespace {

// A number as the dialog offers it, with the regional decimal mark.
QString OfferedNumber(double value, char decimal) {
  // If the text is 0.85 and the decimal mark is ',', the dialog offers 0,85.
  QString text = FromUtf8(ProductNumberText(value));
  return text.replace(u'.', QChar::fromLatin1(decimal));
}

}  // namespace

bool FillEfficiencyFromProduct(const WindowContext& context, int system, const HeatingProduct& product,
                               EfficiencySource source) {
  // The result is the value returned by the lambda, so a row that refuses the product reports
  // false.
  return context.document.Change(
      [&](Worksheet& ws) { return FillEfficiencyRow(ws, system, product, source); });
}

QString ProductFaultText(ProductFault fault) {
  switch (fault) {
    case ProductFault::kNone: return {};
    case ProductFault::kNoName: return MesText(Msg::kProductNoName);
    case ProductFault::kColonInName: return MesText(Msg::kProductColonInName);
    case ProductFault::kEfficiencyNoNumber: return MesText(Msg::kProductEfficiencyNoNumber);
    case ProductFault::kEfficiencyOutOfRange: return MesText(Msg::kProductEfficiencyRange);
    case ProductFault::kHeatingType: return MesText(Msg::kProductHeatingTypeRange);
    case ProductFault::kResponsiveness: return MesText(Msg::kProductResponsivenessRange);
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

std::optional<HeatingProduct> AskHeatingProduct(const WindowContext& context, const QString& title,
                                                const HeatingProduct& initial) {
  const char decimal = context.separators.decimal;
  const QStringList labels{MesText(Msg::kProductName), MesText(Msg::kProductEfficiency),
                           MesText(Msg::kProductHeatingType), MesText(Msg::kProductResponsiveness)};
  QStringList values{FromUtf8(initial.name),
                     initial.efficiency == 0 ? QString() : OfferedNumber(initial.efficiency, decimal),
                     OfferedNumber(initial.heating_type, decimal), OfferedNumber(initial.responsiveness, decimal)};
  for (;;) {
    const std::optional<QStringList> typed = context.dialogs.AskValues(title, labels, values);
    // A reply with fewer values than labels counts as a Cancel.
    if (!typed || typed->size() < labels.size()) return std::nullopt;
    // What was typed is kept, so the next round offers it again.
    values = *typed;
    const ProductReading reading =
        ReadHeatingProduct(values[0].toStdString(), values[1].toStdString(), values[2].toStdString(),
                           values[3].toStdString(), context.separators);
    if (reading.product) return reading.product;
    context.dialogs.Message(ProductFaultText(reading.fault));
  }
}

}  // namespace wendrel::app
