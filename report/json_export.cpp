/*
 * Builds the JSON documents of the command line from a worksheet: an assessment with its results,
 * every box, option and project row; a description of boxes and options; the compliance report
 * with its sections; and the constructions with their worked-out layers or floor. Helpers in the
 * anonymous namespace map enums to fixed language-free keys and turn boxes, checks and service
 * lines into objects. Every numeric box goes through BoxValueJson, so non-finite values become
 * strings. ComplianceJson computes the regulations report once and calls SummerOverheatingJson for
 * its overheating section, and JsonText writes any of these documents as text.
 */
#include "report/json_export.h"

#include <cmath>
#include <map>

#include "compliance/summer_text.h"
#include "compliance/regulations_report.h"
#include "construction/working_text.h"
#include "worksheet/box_names.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/rating_band.h"

namespace wendrel::report {

using nlohmann::json;

namespace {

// Holds only what the description says of a box, with "line" left out when it is empty; it carries
// no value, which AssessmentJson adds afterwards and DescriptionJson never does.
json BoxJson(const BoxDescription& box) {
  json j = json::object();
  j["box"] = box.box;
  if (!box.line.empty()) j["line"] = box.line;
  j["caption"] = box.caption;
  j["kind"] = std::string(BoxKindName(box.kind));
  j["decimals"] = box.decimals;
  return j;
}

// For a check box the meanings of 0 and 1 come first, taken from OptionMeaning without a check, so
// it must give a meaning for both values of every check box; the option's own list items follow
// with their values.
json ItemsJson(const OptionDescription& option) {
  json items = json::array();
  if (option.check_box) {
    items.push_back({{"value", 0}, {"text", *OptionMeaning(option, 0)}});
    items.push_back({{"value", 1}, {"text", *OptionMeaning(option, 1)}});
  }
  for (const OptionItem& item : option.items) items.push_back({{"value", item.value}, {"text", item.text}});
  return items;
}

// Indexed by SummerWindow::row, so every window row must be below kWindowRows; the last entry is
// the rooflight row.
constexpr const char* kOrientationKeys[compliance::kWindowRows] = {
    "north", "north_east", "east", "south_east", "south", "south_west", "west", "north_west", "rooflights"};

// Average, and any value not listed, is written as "average".
const char* OvershadingKey(compliance::SummerOvershading o) {
  switch (o) {
    case compliance::SummerOvershading::Heavy: return "heavy";
    case compliance::SummerOvershading::MoreThanAverage: return "more_than_average";
    case compliance::SummerOvershading::VeryLittle: return "very_little";
    default: return "average";
  }
}

// A value outside the four elements gives an empty key.
const char* ElementKey(compliance::ElementType e) {
  switch (e) {
    case compliance::ElementType::Walls: return "walls";
    case compliance::ElementType::Floors: return "floors";
    case compliance::ElementType::Roofs: return "roofs";
    case compliance::ElementType::Openings: return "openings";
  }
  return "";
}

// A value outside the three checks gives an empty key.
const char* CheckKey(compliance::CheckKind k) {
  switch (k) {
    case compliance::CheckKind::AverageU: return "average_u";
    case compliance::CheckKind::WorstU: return "worst_u";
    case compliance::CheckKind::AirPermeability: return "air_permeability";
  }
  return "";
}

// Each of the twelve service items has its own key; a value outside them gives an empty key.
const char* ServiceKey(compliance::ServiceItem i) {
  using compliance::ServiceItem;
  switch (i) {
    case ServiceItem::MainEfficiency: return "main_heating_efficiency";
    case ServiceItem::SecondaryEfficiency: return "secondary_heating_efficiency";
    case ServiceItem::CylinderInsulation: return "cylinder_insulation";
    case ServiceItem::PrimaryPipework: return "primary_pipework_insulated";
    case ServiceItem::Programmer: return "programmer";
    case ServiceItem::RoomThermostat: return "room_thermostat";
    case ServiceItem::Trvs: return "trvs";
    case ServiceItem::BoilerInterlock: return "boiler_interlock";
    case ServiceItem::CylinderThermostat: return "cylinder_thermostat";
    case ServiceItem::WaterTiming: return "separate_hot_water_timing";
    case ServiceItem::LowEnergyLighting: return "low_energy_outlets";
    case ServiceItem::FanPower: return "specific_fan_power";
  }
  return "";
}

const char* FeatureKey(compliance::Feature f) {
  using compliance::Feature;
  switch (f) {
    case Feature::WallsU: return "walls_average_u";
    case Feature::FloorsU: return "floors_average_u";
    case Feature::RoofsU: return "roofs_average_u";
    case Feature::OpeningsU: return "openings_average_u";
    case Feature::AirPermeability: return "air_permeability";
    case Feature::MainEfficiency: return "main_heating_efficiency";
    case Feature::ThermalBridgingY: return "thermal_bridging_y";
    case Feature::LowEnergyShare: return "low_energy_percent";
  }
  return "";
}

// Any value other than Yes or No, an unstated answer among them, is written as "not_stated".
const char* YesNoKey(compliance::YesNo v) {
  return v == compliance::YesNo::Yes ? "yes" : v == compliance::YesNo::No ? "no" : "not_stated";
}

// An air permeability check belongs to no element, so only fabric checks carry "element".
json CheckJson(const compliance::Check& c) {
  json check = {{"check", CheckKey(c.kind)}, {"value", c.value}, {"limit", c.limit}, {"pass", c.pass}};
  if (c.kind != compliance::CheckKind::AirPermeability) check["element"] = ElementKey(c.element);
  return check;
}

// Numeric lines carry their value, and carry a limit only when the outcome is Ok or Fail, keyed
// "maximum" for an upper limit and "minimum" otherwise. Non-numeric lines carry the yes/no answer
// and who gave it, unless they do not apply. A non-numeric line that does not apply holds only its
// item and outcome.
json ServiceJson(const compliance::ServiceLine& l) {
  json j = {{"item", ServiceKey(l.item)}, {"outcome", compliance::OutcomeKey(l.outcome)}};
  if (l.numeric) {
    j["value"] = BoxValueJson(l.value);
    if (l.outcome == compliance::Outcome::Ok || l.outcome == compliance::Outcome::Fail) {
      j[l.at_most ? "maximum" : "minimum"] = BoxValueJson(l.limit);
      j["limit_sure"] = std::string(compliance::SurenessWord(l.sure));
    }
    if (l.item == compliance::ServiceItem::LowEnergyLighting) j["fixed_outlets"] = BoxValueJson(l.total);
    if (l.item == compliance::ServiceItem::CylinderInsulation)
      j["measure"] = l.declared_loss ? "declared_loss_kwh_per_day" : "loss_factor_kwh_per_litre_day";
  } else if (l.outcome != compliance::Outcome::NotApplicable) {
    j["has"] = YesNoKey(l.has);
    j["said_by_user"] = l.said_by_user;
    if (l.zone_control) j["zone_control"] = true;
  }
  return j;
}

// Takes the body by value and adds the section's key and the outcome the report gives that
// section; a "section" or "outcome" already in the body would be overwritten.
json SectionJson(const compliance::RegulationsReport& r, compliance::Section s, json body) {
  body["section"] = compliance::SectionKey(s);
  body["outcome"] = compliance::OutcomeKey(r.OutcomeOf(s));
  return body;
}

// Default and any value not listed give "default_y".
const char* BridgingKey(ThermalBridging b) {
  switch (b) {
    case ThermalBridging::AccreditedDetails: return "accredited_details_y";
    case ThermalBridging::TypedY: return "typed_y";
    case ThermalBridging::TypedPsiSum: return "typed_psi_sum_w_per_k";
    case ThermalBridging::Default: break;
  }
  return "default_y";
}

}  // namespace

// An unassessed result holds only `assessed` and the keys of what is missing. An assessed one
// lists its windows and months in the order the result holds them.
json SummerOverheatingJson(const compliance::SummerResult& r) {
  json j = {{"assessed", r.assessed}};
  if (!r.assessed) {
    json missing = json::array();
    for (const compliance::SummerMissing m : r.missing) missing.push_back(compliance::MissingKey(m));
    j["missing"] = std::move(missing);
    return j;
  }
  const compliance::SummerInputs& in = r.inputs;
  // The region can be null even when assessed; then the code is 0 and the name empty.
  j["region"] = r.region != nullptr ? r.region->code : 0;
  j["region_name"] = r.region != nullptr ? r.region->name_en : "";
  j["air_change_rate"] = r.air_change_rate;
  j["air_change_typed"] = in.opening == compliance::WindowOpening::Typed;
  j["volume"] = r.volume;
  j["p1"] = r.p1;
  j["fabric_loss"] = r.fabric_loss;
  j["p2"] = r.p2;
  j["thermal_mass_parameter"] = r.tmp;
  j["thermal_mass_increment"] = r.mass_increment;
  j["overshading"] = OvershadingKey(in.overshading);
  j["blinds"] = static_cast<int>(in.blinds);
  j["blinds_closed_fraction"] = in.blinds_closed;
  j["z_blinds"] = r.z_blinds;
  json windows = json::array();
  for (const compliance::SummerWindow& w : r.windows) {
    windows.push_back({{"orientation", kOrientationKeys[w.row]}, {"area", w.area}, {"g", w.g},
                       {"frame_factor", w.frame_factor}, {"overhang_ratio", w.overhang_ratio},
                       {"overhang_wide", w.overhang_wide}, {"solar_access", w.access},
                       {"z_overhangs", w.z_overhangs}, {"z_summer", w.z_summer}});
  }
  j["windows"] = std::move(windows);
  json months = json::array();
  for (const compliance::SummerMonth& m : r.months) {
    months.push_back({{"month", m.month}, {"external_temperature", m.external}, {"solar_gains", m.solar},
                      {"internal_gains", m.internal}, {"p5", m.p5}, {"p6", m.p6}, {"p7", m.p7},
                      {"likelihood", compliance::LikelihoodKey(m.likelihood)}});
  }
  j["months"] = std::move(months);
  j["overall"] = compliance::LikelihoodKey(r.overall);
  j["pass"] = r.pass;
  return j;
}

// Null when the compliance result is not ok. Each check goes into the flat "checks" list and also
// into either the fabric section or, for air permeability, the air section; with several air
// permeability checks the last one's limit is used.
json ComplianceJson(const Worksheet& ws) {
  using namespace compliance;
  const RegulationsReport r = MakeRegulationsReport(ws);
  const ComplianceResult& c = r.compliance;
  if (!c.ok) return nullptr;
  json checks = json::array();
  json fabric = json::array();
  json air = nullptr;
  for (const Check& k : c.checks) {
    checks.push_back(CheckJson(k));
    if (k.kind == CheckKind::AirPermeability) air = CheckJson(k); else fabric.push_back(CheckJson(k));
  }
  json sections = json::array();
  sections.push_back(SectionJson(r, Section::TerDer, {{"ter", c.ter}, {"der", c.der}, {"pass", c.pass}}));
  sections.push_back(SectionJson(r, Section::Fabric, {{"checks", fabric}}));
  sections.push_back(
      SectionJson(r, Section::Bridging, {{"basis", BridgingKey(r.bridging)}, {"value", r.bridging_value}}));
  // "measured" is true only for a positive permeability marked as measured, and "limit" is copied
  // only when there was an air permeability check.
  json air_section = {{"value", r.air_permeability},
                      {"measured", r.air_permeability > 0 && r.air_measured}};
  if (!air.is_null()) air_section["limit"] = air["limit"];
  sections.push_back(SectionJson(r, Section::Air, air_section));
  // Sections 4 to 8 each gather the service lines whose SectionOf number matches, scanning every
  // line per section; a line numbered outside 4..8 appears in none of them.
  for (const auto& [section, number] :
       {std::pair{Section::Heating, 4}, std::pair{Section::Cylinder, 5}, std::pair{Section::Controls, 6},
        std::pair{Section::Lighting, 7}, std::pair{Section::Ventilation, 8}}) {
    json items = json::array();
    for (const ServiceLine& l : r.services.lines)
      if (SectionOf(l.item) == number) items.push_back(ServiceJson(l));
    sections.push_back(SectionJson(r, section, {{"items", items}}));
  }
  // The summer result is nested under "summer_overheating" inside the overheating section.
  sections.push_back(SectionJson(r, Section::Overheating, {{"summer_overheating", SummerOverheatingJson(r.summer)}}));
  json features = json::array();
  for (const KeyFeature& f : r.key_features)
    features.push_back({{"feature", FeatureKey(f.feature)}, {"value", f.value}, {"notional", f.notional}});
  sections.push_back(SectionJson(r, Section::KeyFeatures, {{"features", features}}));

  // A stage that is neither as designed nor as built is "not_stated"; a null fuel gives an empty
  // key beside `fuel_recognised`.
  const char* stage = r.stage == Stage::AsDesigned ? "as_designed" : r.stage == Stage::AsBuilt ? "as_built" : "not_stated";
  return {{"fuel", c.fuel != nullptr ? c.fuel->key : ""}, {"fuel_recognised", c.fuel_recognised},
          {"fuel_factor", c.fuel_factor}, {"ter", c.ter}, {"der", c.der}, {"pass", c.pass},
          {"excess_kg_per_m2", c.excess}, {"excess_percent", c.excess_percent}, {"checks", checks},
          {"report",
           {{"address", r.address}, {"stage", stage}, {"dwelling_type", r.dwelling_type},
            {"floor_area", c.floor_area}, {"sections", sections}}}};
}

// Finite values pass through as JSON numbers. NaN becomes "nan", positive infinity "inf" and
// negative infinity "-inf".
json BoxValueJson(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

json EnvironmentalImpactJson(const EnvironmentalImpact& ei) {
  // An unknown impact is null; a known one gives its band as a one-letter string.
  if (!ei.known) return nullptr;
  return {{"value", BoxValueJson(ei.value)}, {"rating", ei.rating}, {"band", std::string(1, BandLetter(ei.band))}};
}

json AssessmentJson(const std::string& name, const Worksheet& ws, const WindowDescription& description,
                    const std::string& language, bool calculated) {
  json doc = json::object();
  doc["schema"] = kAssessmentSchema;
  doc["file"] = name;
  doc["language"] = language;
  doc["calculated"] = calculated;
  // A band of '?' is written as an empty string rather than as a letter.
  const char band = BandLetter(ws.Opts[opt::kRatingBand]);
  doc["results"] = {
      {"sap_rating", BoxValueJson(ws.Vals[box::kSapRating])},
      {"band", band == '?' ? std::string() : std::string(1, band)},
      {"total_energy_cost_gbp", BoxValueJson(ws.Vals[box::kTotalEnergyCost])},
      {"co2_kg_per_year", BoxValueJson(ws.Vals[box::kTotalCo2])},
      {"co2_kg_per_m2_year", BoxValueJson(ws.Vals[box::kCo2EmissionRate])},
  };
  doc["results"]["environmental_impact"] = EnvironmentalImpactJson(EnvironmentalImpactOf(ws));

  // Boxes are keyed by number, and a box described twice keeps its last description because
  // operator[] overwrites.
  std::map<int, const BoxDescription*> described;
  for (const BoxDescription& box : description.boxes) described[box.box] = &box;
  json boxes = json::array();
  // Every box from 1 to kBoxCount is written, so Vals is read at each of those indices; a box with
  // no description gets the kind "unused" beside its value.
  for (int b = 1; b <= kBoxCount; ++b) {
    const auto found = described.find(b);
    json j = found != described.end() ? BoxJson(*found->second) : json{{"box", b}, {"kind", "unused"}};
    j["value"] = BoxValueJson(ws.Vals[b]);
    boxes.push_back(std::move(j));
  }
  doc["boxes"] = std::move(boxes);

  // A duplicated option number keeps its last description; "meaning" is added only when
  // OptionMeaning has one for the current value.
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

  // The map's range constructor keeps the first caption of a repeated row; rows whose text is
  // empty are left out altogether.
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
    // Holds no values: only each option's caption, its control ("check box" or "list") and its
    // items.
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
  // Each name table is indexed by the underlying value of its enum, so the order of its entries
  // must follow the order of that enum.
  static constexpr const char* kFlows[] = {"upward", "horizontal", "downward"};
  static constexpr const char* kKinds[] = {"homogeneous", "air", "bridged"};
  static constexpr const char* kVentilation[] = {"unventilated", "slightly", "well"};
  static constexpr const char* kFloors[] = {"slab", "suspended-timber"};
  static constexpr const char* kSoils[] = {"clay", "sand", "rock"};
  static constexpr const char* kEdges[] = {"none", "horizontal", "vertical"};
  json list = json::array();
  for (const Construction& c : constructions) {
    // Each construction is worked out here, and its results are written beside its input.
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
      // Edge length, thickness and lambda appear only when the floor has edge insulation.
      if (f.edge != EdgeInsulation::kNone) {
        item["floor"]["edge_length_m"] = BoxValueJson(f.edge_length_m);
        item["floor"]["edge_mm"] = BoxValueJson(f.edge_mm);
        item["floor"]["edge_lambda"] = BoxValueJson(f.edge_lambda);
      }
      // B′ is written whenever there is a floor result, d_t only for a slab.
      if (result.floor) {
        item["b_prime_m"] = result.floor->b_prime;
        if (f.kind == FloorKind::kSlab) item["d_t_m"] = result.floor->d_t;
      }
    } else {
      item["kind"] = "layers";
      item["heat_flow"] = kFlows[static_cast<int>(c.layered.heat_flow)];
      json layers = json::array();
      // The same index is read in the result's layers, so the worked-out layers must match the
      // input layers one to one.
      for (std::size_t i = 0; i < c.layered.layers.size(); ++i) {
        const Layer& l = c.layered.layers[i];
        json layer = {{"kind", kKinds[static_cast<int>(l.kind)]}, {"thickness_mm", BoxValueJson(l.thickness_mm)}};
        // Air layers carry their ventilation, plus openings only when slightly ventilated, in
        // place of a material and lambda. Bridged layers add their bridge fields on top of the
        // material.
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
          // An ignored layer is written with a resistance of 0 and "ignored": true, rather than
          // its combined resistance.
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
    // Without a U-value the key still appears, as null; "fault" then says why in words.
    item["u_value"] = result.u ? json(*result.u) : json(nullptr);
    if (result.fault) item["fault"] = FaultText(*result.fault);
    list.push_back(std::move(item));
  }
  return list;
}

std::string JsonText(const json& document) {
  // Indents by two spaces and writes non-ASCII as UTF-8 rather than escapes. The replace handler
  // puts U+FFFD for invalid UTF-8 instead of throwing.
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace wendrel::report
