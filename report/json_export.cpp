#include "report/json_export.h"

#include <cmath>
#include <map>

#include "worksheet/box_names.h"
#include "worksheet/environmental_impact.h"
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
  const EnvironmentalImpact ei = EnvironmentalImpactOf(ws);
  doc["results"]["environmental_impact"] =
      ei.known ? json{{"value", ei.value}, {"rating", ei.rating}, {"band", std::string(1, BandLetter(ei.band))}}
               : json(nullptr);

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

std::string JsonText(const json& document) {
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace wendrel::report
