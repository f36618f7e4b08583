/*
 * Turns worked-out constructions into text lines whose values line up in one column. WorkingLines
 * writes a heading, then passes the layered or ground-floor working to LayeredLines or FloorLines,
 * which build each row through Row. Labels come from the message table: Item picks one of the
 * '|'-separated choices of a message, and WithFormula appends a formula that uses the chosen
 * decimal mark. ConstructionsReport and WorkingOfFile call WorkOut on each construction and join
 * the WorkingLines blocks with blank lines between them.
 */
#include "construction/working_text.h"

#include <algorithm>

#include "construction/construction_file.h"
#include "construction/file_words.h"

namespace wendrel::construction {

namespace {

// Row pads each label to this many characters so that the values start in one column; a longer
// label gets two spaces instead.
constexpr std::size_t kLabelWidth = 58;  // characters, for the numbers to line up

// Skips `index` bars and cuts up to the next bar or the end. For "a|b|c" with index 1, start
// becomes 2 and the next bar is at 3, giving "b". An index past the last choice gives an empty
// string.
std::string Item(Msg id, std::size_t index) {
  const std::string text = MessageText(id);
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) {
    const std::size_t bar = text.find('|', start);
    if (bar == std::string::npos) return {};
    start = bar + 1;
  }
  return text.substr(start, text.find('|', start) - start);
}

// Characters of UTF-8 text (continuation bytes not counted).
std::size_t Width(const std::string& text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "λ", two bytes, counts
  // as 1. This is code points, not display columns.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An empty value returns the indented label alone, as headings and notes need. For example, "
// Rsi" has width 5, so 53 spaces go before the value.
std::string Row(std::string label, const std::string& value) {
  label = "  " + label;
  if (value.empty()) return label;
  const std::size_t width = Width(label);
  label += width < kLabelWidth ? std::string(kLabelWidth - width, ' ') : std::string(2, ' ');
  return label + value;
}

// The words of `id`, then a formula; the formula's decimal points become `mark`.
std::string WithFormula(Msg id, std::string_view formula, char mark) {
  std::string text(formula);
  // Only the formula's points change, so "0.5" becomes "0,5" with a comma mark; the message text
  // is left as it stands.
  if (mark != '.')
    for (char& c : text)
      if (c == '.') c = mark;
  return MessageText(id) + " " + text;
}

// The air kind is picked by the AirVentilation order (unventilated, slightly, well → 0, 1, 2), so
// kUvAirKinds must list its choices in that order.
std::string LayerLabel(int number, const Layer& layer, char mark) {
  const std::string n = std::to_string(number) + "  ";
  const std::string mm = Fixed(layer.thickness_mm, 1, mark) + " mm";
  switch (layer.kind) {
    case LayerKind::kHomogeneous:
      return n + layer.name + ", " + mm + ", λ " + Fixed(layer.lambda, 3, mark);
    case LayerKind::kAir:
      return n + Item(Msg::kUvAirKinds, static_cast<std::size_t>(layer.ventilation)) + ", " + mm;
    case LayerKind::kBridged:
      return n + MessageText(Msg::kUvBridged) + ", " + mm + ": " + layer.name + " λ " + Fixed(layer.lambda, 3, mark) +
             " (" + Fixed(layer.fraction * 100, 1, mark) + " %), " + layer.bridge_name + " λ " +
             Fixed(layer.bridge_lambda, 3, mark) + " (" + Fixed(layer.bridge_fraction * 100, 1, mark) + " %)";
  }
  return n;
}

// Walks the input layers and w.layers together by index, so the working must have one entry for
// each input layer. The rows run Rse, then the layers from outside to inside, then Rsi.
void LayeredLines(const Construction& c, const LayeredWorking& w, char mark, std::vector<std::string>& out) {
  const auto r = [&](double v) { return Fixed(v, 3, mark); };
  out.push_back(Row(MessageText(Msg::kUvSurfaceOutside), r(w.rse)));
  for (std::size_t i = 0; i < c.layered.layers.size(); ++i) {
    const Layer& layer = c.layered.layers[i];
    const LayerWorking& lw = w.layers[i];
    const std::string label = LayerLabel(static_cast<int>(i) + 1, layer, mark);
    // Ignored layers show "-". The note follows only the last layer of a run of ignored layers,
    // found by looking ahead at the next one, so it appears once per run.
    if (lw.ignored) {
      out.push_back(Row(label, "-"));
      const bool last_ignored = i + 1 == w.layers.size() || !w.layers[i + 1].ignored;
      if (last_ignored) out.push_back(Row("   " + MessageText(Msg::kUvIgnored), ""));
    } else if (layer.kind == LayerKind::kBridged) {
      // Shows the first material's R, the bridge's R, and the combined value in brackets.
      out.push_back(Row(label, r(lw.r) + " / " + r(lw.r_bridge) + " (" + r(lw.r_combined) + ")"));
    } else {
      out.push_back(Row(label, r(lw.r)));
    }
  }
  out.push_back(Row(MessageText(Msg::kUvSurfaceInside), r(w.rsi)));
  // %1 is the path number from 1 and %2 is its share of the area in percent.
  if (w.bridged) {
    for (std::size_t p = 0; p < w.paths.size(); ++p) {
      std::string label = ReplaceArg(MessageText(Msg::kUvPath), "%1", std::to_string(p + 1));
      label = ReplaceArg(label, "%2", Fixed(w.paths[p].fraction * 100, 1, mark));
      out.push_back(Row(label, r(w.paths[p].r_total)));
    }
    out.push_back(Row(MessageText(Msg::kUvUpper), r(w.r_upper)));
    out.push_back(Row(MessageText(Msg::kUvLower), r(w.r_lower)));
  }
  // Shows the total with the layer unventilated and with it well ventilated, the two values that
  // Av weights.
  if (w.slightly_ventilated)
    out.push_back(Row(WithFormula(Msg::kUvSlightly, "(1500 − Av)/1000, (Av − 500)/1000", mark) + ", Av " +
                          Fixed(w.openings_mm2_per_m, 0, mark) + " mm²/m",
                      r(w.r_total_unventilated) + " / " + r(w.r_total_ventilated)));
  out.push_back(Row(MessageText(Msg::kUvTotal), r(w.r_total)));
  out.push_back(Row(MessageText(Msg::kUvU), Fixed(w.u, 4, mark) + " W/m²K"));
  if (w.outside_combined_range) out.push_back("  " + MessageText(Msg::kUvRatio));
}

// The floor kind and soil names are picked by the FloorKind and Soil enum orders. The suspended
// formula row has no value because U follows on the last row.
void FloorLines(const Construction& c, const FloorWorking& w, char mark, std::vector<std::string>& out) {
  const FloorInput& in = c.floor_input;
  const auto f = [&](double v, int d = 3) { return Fixed(v, d, mark); };
  out.push_back(Row(Item(Msg::kUvFloorKinds, static_cast<std::size_t>(in.kind)), ""));
  out.push_back(Row(MessageText(Msg::kUvAreaPerimeter),
                    f(in.area, 2) + " m², " + f(in.perimeter, 2) + " m, " + f(in.wall_thickness) + " m"));
  out.push_back(Row(MessageText(Msg::kUvSoil) + " (" + Item(Msg::kUvSoils, static_cast<std::size_t>(in.soil)) + ")",
                    f(w.soil_lambda, 1)));
  out.push_back(Row(WithFormula(Msg::kUvBPrime, "B' = A / (0.5 P)", mark), f(w.b_prime, 4)));
  out.push_back(Row(MessageText(Msg::kUvRf), f(w.rf)));
  if (in.kind == FloorKind::kSlab) {
    out.push_back(Row(WithFormula(Msg::kUvDt, "d_t = w + λ (Rsi + Rf + Rse)", mark), f(w.d_t, 4)));
    // The thin flag decides which formula is named; u_plain is shown either way.
    out.push_back(Row(w.thin ? WithFormula(Msg::kUvThin, "U = 2λ / (π B' + d_t) × ln(π B' / d_t + 1)", mark)
                             : WithFormula(Msg::kUvThick, "U = λ / (0.457 B' + d_t)", mark),
                      f(w.u_plain, 4)));
    // The row shows ψ and then its 2ψ / B' term, only when edge insulation is chosen.
    if (in.edge != EdgeInsulation::kNone)
      out.push_back(Row(MessageText(Msg::kUvEdge), f(w.psi, 4) + ", " + f(w.edge_term, 4)));
  } else {
    out.push_back(Row(WithFormula(Msg::kUvDg, "d_g = w + λ (Rsi + Rse)", mark), f(w.d_g, 4)));
    out.push_back(Row(WithFormula(Msg::kUvUg, "U_g = 2λ ln(π B' / d_g + 1) / (π B' + d_g)", mark), f(w.u_g, 4)));
    out.push_back(Row(WithFormula(Msg::kUvUx, "U_x = 2 h U_w / B' + 1450 ε v f_w / B'", mark), f(w.u_x, 4)));
    out.push_back(Row(WithFormula(Msg::kUvSuspendedU, "U = 1 / (2 Rsi + Rf + 0.2 + 1 / (U_g + U_x))", mark), ""));
  }
  out.push_back(Row(MessageText(Msg::kUvU), f(w.u, 4) + " W/m²K"));
}

}  // namespace

// The layer is put in as a number; 0 stands for the construction as a whole.
std::string FaultText(const Fault& fault) {
  return ReplaceArg(MessageText(fault.message), "%1", std::to_string(fault.layer));
}

std::vector<std::string> WorkingLines(const Construction& c, const ConstructionResult& result, char mark) {
  std::vector<std::string> out;
  std::string heading = ReplaceArg(MessageText(Msg::kUvHeading), "%1", c.name);
  // Only layered constructions get a heat-flow word, chosen by the HeatFlow order.
  if (c.element != Element::kNone) heading += " (" + ElementName(c.element) + ")";
  if (!c.floor) heading += ", " + Item(Msg::kUvHeatFlows, static_cast<std::size_t>(c.layered.heat_flow));
  out.push_back(std::move(heading));
  // A fault gives the heading and one line with the reason, and no working.
  if (result.fault) {
    out.push_back("  " + MessageText(Msg::kUvNoU) + " " + FaultText(*result.fault));
    return out;
  }
  if (result.layered) LayeredLines(c, *result.layered, mark, out);
  if (result.floor) FloorLines(c, *result.floor, mark, out);
  return out;
}

std::vector<std::string> ConstructionsReport(const std::vector<Construction>& constructions, const Worksheet& ws,
                                             char mark) {
  std::vector<std::string> out;
  // Looping over kElements first puts the constructions in that order. Constructions whose element
  // is not in kElements are left out. The heading is added at the first match only, so the result
  // stays empty when nothing matches.
  for (const Element element : kElements) {
    for (const Construction& c : constructions) {
      if (c.element != element) continue;
      if (out.empty()) out.push_back(MessageText(Msg::kUvReportHeading));
      // A blank line goes before each construction, the first included.
      out.emplace_back();
      const ConstructionResult result = WorkOut(c);
      std::vector<std::string> lines = WorkingLines(c, result, mark);
      out.insert(out.end(), lines.begin(), lines.end());
      if (result.u && TypedUDiffers(ws, element, *result.u))
        out.push_back("  " + ReplaceArg(MessageText(Msg::kUvTypedDiffers), "%1", Fixed(*TypedU(ws, element), 3, mark)));
    }
  }
  return out;
}

FileWorking WorkingOfFile(const std::string& path, char mark) {
  FileWorking working;
  const ConstructionsFile file = ReadConstructions(path, false);
  // A missing file is reported with the generic unreadable message; otherwise the reader's own
  // reason is used.
  if (file.missing || !file.unreadable.empty()) {
    working.ok = false;
    working.lines.push_back(path + ": " + (file.missing ? MessageText(Msg::kUvFileUnreadable) : file.unreadable));
    return working;
  }
  for (const LineFault& fault : file.faults) working.lines.push_back(LineFaultText(path, fault));
  // ok needs no bad lines and at least one construction; any construction without a U then clears
  // it.
  working.ok = file.faults.empty() && !file.constructions.empty();
  for (const Construction& c : file.constructions) {
    // A blank line separates blocks only when lines already precede, so output without faults
    // starts directly with the first heading.
    if (!working.lines.empty()) working.lines.emplace_back();
    const ConstructionResult result = WorkOut(c);
    if (!result.u) working.ok = false;
    const std::vector<std::string> lines = WorkingLines(c, result, mark);
    working.lines.insert(working.lines.end(), lines.begin(), lines.end());
  }
  return working;
}

}  // namespace wendrel::construction
