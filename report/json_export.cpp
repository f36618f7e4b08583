#include "report/json_export.h"

#include <cmath>
#include <map>

#include "construction/working_text.h"
#include "worksheet/box_names.h"
#include "worksheet/rating_band.h"

namespace wendrel::report {

using nlohmann::json;

namespace {

json BoxJson(const BoxDescription& box) {
  json j = json::object();
  j["box"] = box.box;
  if (!box.line.empty()) j["line"] = box.line;
  j["caption"] = box.caption;
  j["kind"] = std::string(BoxKindName(box.kind));
  j["decimals"] = box.decimals;
  return j;
}

json ItemsJson(const OptionDescription& option) {
  json items = json::array();
  if (option.check_box) {
    items.push_back({{"value", 0}, {"text", *OptionMeaning(option, 0)}});
    items.push_back({{"value", 1}, {"text", *OptionMeaning(option, 1)}});
  }
  for (const OptionItem& item : option.items) items.push_back({{"value", item.value}, {"text", item.text}});
  return items;
}

}  // namespace

json BoxValueJson(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

json AssessmentJson(const std::string& name, const Worksheet& ws, const WindowDescription& description,
                    const std::string& language, bool calculated) {
  json doc = json::object();
  doc["schema"] = kAssessmentSchema;
  doc["file"] = name;
  doc["language"] = language;
  doc["calculated"] = calculated;
  const char band = BandLetter(ws.Opts[opt::kRatingBand]);
  doc["results"] = {
      {"sap_rating", BoxValueJson(ws.Vals[box::kSapRating])},
      {"band", band == '?' ? std::string() : std::string(1, band)},
      {"total_energy_cost_gbp", BoxValueJson(ws.Vals[box::kTotalEnergyCost])},
      {"co2_kg_per_year", BoxValueJson(ws.Vals[box::kTotalCo2])},
      {"co2_kg_per_m2_year", BoxValueJson(ws.Vals[box::kCo2EmissionRate])},
  };

  std::map<int, const BoxDescription*> described;
  for (const BoxDescription& box : description.boxes) described[box.box] = &box;
  json boxes = json::array();
  for (int b = 1; b <= kBoxCount; ++b) {
    const auto found = described.find(b);
    json j = found != described.end() ? BoxJson(*found->second) : json{{"box", b}, {"kind", "unused"}};
    j["value"] = BoxValueJson(ws.Vals[b]);
    boxes.push_back(std::move(j));
  }
  doc["boxes"] = std::move(boxes);

  std::map<int, const OptionDescription*> options;
  for (const OptionDescription& option : description.options) options[option.option] = &option;
  json opts = json::array();
  for (int n = 1; n <= kOptCount; ++n) {
    json j = {{"option", n}, {"value", ws.Opts[n]}};
    if (const auto found = options.find(n); found != options.end()) {
      j["caption"] = found->second->caption;
      if (const std::optional<std::string> meaning = OptionMeaning(*found->second, ws.Opts[n]))
        j["meaning"] = *meaning;
    }
    opts.push_back(std::move(j));
  }
  doc["options"] = std::move(opts);

  std::map<int, std::string> captions(description.project_rows.begin(), description.project_rows.end());
  json rows = json::array();
  for (int row = 1; row <= kProjRowCount; ++row) {
    const std::string text = ws.ProjData[row].Text();
    if (text.empty()) continue;
    json j = {{"row", row}};
    if (const auto found = captions.find(row); found != captions.end()) j["caption"] = found->second;
    j["text"] = text;
    rows.push_back(std::move(j));
  }
  doc["project"] = std::move(rows);
  return doc;
}

json DescriptionJson(const WindowDescription& description, const std::string& language) {
  json doc = json::object();
  doc["schema"] = kDescriptionSchema;
  doc["language"] = language;
  json boxes = json::array();
  for (const BoxDescription& box : description.boxes) boxes.push_back(BoxJson(box));
  doc["boxes"] = std::move(boxes);
  json options = json::array();
  for (const OptionDescription& option : description.options) {
    options.push_back({{"option", option.option},
                       {"caption", option.caption},
                       {"control", option.check_box ? "check box" : "list"},
                       {"items", ItemsJson(option)}});
  }
  doc["options"] = std::move(options);
  return doc;
}

json ConstructionsJson(const std::vector<construction::Construction>& constructions) {
  using namespace construction;
  static constexpr const char* kFlows[] = {"upward", "horizontal", "downward"};
  static constexpr const char* kKinds[] = {"homogeneous", "air", "bridged"};
  static constexpr const char* kVentilation[] = {"unventilated", "slightly", "well"};
  static constexpr const char* kFloors[] = {"slab", "suspended-timber"};
  static constexpr const char* kSoils[] = {"clay", "sand", "rock"};
  static constexpr const char* kEdges[] = {"none", "horizontal", "vertical"};
  json list = json::array();
  for (const Construction& c : constructions) {
    const ConstructionResult result = WorkOut(c);
    json item = {{"name", c.name}, {"element", std::string(ElementKey(c.element))}};
    if (c.floor) {
      const FloorInput& f = c.floor_input;
      item["kind"] = "floor";
      item["floor"] = {{"type", kFloors[static_cast<int>(f.kind)]},
                       {"area_m2", BoxValueJson(f.area)},
                       {"exposed_perimeter_m", BoxValueJson(f.perimeter)},
                       {"wall_thickness_m", BoxValueJson(f.wall_thickness)},
                       {"insulation_mm", BoxValueJson(f.insulation_mm)},
                       {"insulation_lambda", BoxValueJson(f.insulation_lambda)},
                       {"other_resistance", BoxValueJson(f.other_r)},
                       {"soil", kSoils[static_cast<int>(f.soil)]},
                       {"edge_insulation", kEdges[static_cast<int>(f.edge)]}};
      if (f.edge != EdgeInsulation::kNone) {
        item["floor"]["edge_length_m"] = BoxValueJson(f.edge_length_m);
        item["floor"]["edge_mm"] = BoxValueJson(f.edge_mm);
        item["floor"]["edge_lambda"] = BoxValueJson(f.edge_lambda);
      }
      if (result.floor) {
        item["b_prime_m"] = result.floor->b_prime;
        if (f.kind == FloorKind::kSlab) item["d_t_m"] = result.floor->d_t;
      }
    } else {
      item["kind"] = "layers";
      item["heat_flow"] = kFlows[static_cast<int>(c.layered.heat_flow)];
      json layers = json::array();
      for (std::size_t i = 0; i < c.layered.layers.size(); ++i) {
        const Layer& l = c.layered.layers[i];
        json layer = {{"kind", kKinds[static_cast<int>(l.kind)]}, {"thickness_mm", BoxValueJson(l.thickness_mm)}};
        if (l.kind == LayerKind::kAir) {
          layer["ventilation"] = kVentilation[static_cast<int>(l.ventilation)];
          if (l.ventilation == AirVentilation::kSlightly) layer["openings_mm2_per_m"] = BoxValueJson(l.openings_mm2_per_m);
        } else {
          layer["material"] = l.name;
          layer["lambda"] = BoxValueJson(l.lambda);
        }
        if (l.kind == LayerKind::kBridged) {
          layer["fraction"] = BoxValueJson(l.fraction);
          layer["bridge_material"] = l.bridge_name;
          layer["bridge_lambda"] = BoxValueJson(l.bridge_lambda);
          layer["bridge_fraction"] = BoxValueJson(l.bridge_fraction);
        }
        if (result.layered) {
          layer["resistance"] = result.layered->layers[i].ignored ? 0.0 : result.layered->layers[i].r_combined;
          if (result.layered->layers[i].ignored) layer["ignored"] = true;
        }
        layers.push_back(std::move(layer));
      }
      item["layers"] = std::move(layers);
      if (result.layered) {
        item["r_upper"] = result.layered->r_upper;
        item["r_lower"] = result.layered->r_lower;
        item["r_total"] = result.layered->r_total;
      }
    }
    item["u_value"] = result.u ? json(*result.u) : json(nullptr);
    if (result.fault) item["fault"] = FaultText(*result.fault);
    list.push_back(std::move(item));
  }
  return list;
}

std::string JsonText(const json& document) {
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace wendrel::report
