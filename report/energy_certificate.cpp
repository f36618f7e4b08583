#include "report/energy_certificate.h"

#include <cmath>
#include <string_view>

#include "language/message_ids.h"
#include "variants/improve.h"
#include "worksheet/box_format.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/completeness.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/rating_band.h"

namespace wendrel::report {

namespace {

// The project page rows of the address: street, postcode, city, county, country.
constexpr int kAddressRows[] = {4, 5, 6, 7, 8};
constexpr int kProjectNameRow = 2;
constexpr double kKgPerTonne = 1000;
constexpr int kTonneDecimals = 1;
constexpr int kFloorAreaDecimals = 2;

std::string ProjectRow(const Worksheet& ws, int row) {
  std::string text = ws.ProjData[row].Text();
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
  return text.substr(first);
}

// A whole number with thousands grouped: "," under a "." decimal mark, else ".".
std::string GroupedWhole(long long whole, const std::string& decimal_mark) {
  const std::string separator = decimal_mark == "," ? "." : ",";
  const bool negative = whole < 0;
  std::string digits = std::to_string(negative ? -whole : whole);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

// A figure with at most `decimals` decimals, trailing zeros dropped.
std::string Trimmed(double value, int decimals, const std::string& decimal_mark) {
  std::string text = FormatBoxValue(decimals, value, decimal_mark);
  if (text.find(decimal_mark) == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (text.ends_with(decimal_mark)) text.resize(text.size() - decimal_mark.size());
  return text;
}

CertificateRating SapRating(double sap, bool rated) {
  CertificateRating r;
  if (!rated || !std::isfinite(sap)) return r;
  r.rated = true;
  r.value = sap;
  r.whole = static_cast<long long>(std::trunc(sap < 1 ? 1 : sap));
  r.band = BandLetter(BandOfWholeRating(r.whole));
  r.text = std::to_string(r.whole) + " " + r.band;
  return r;
}

CertificateRating ImpactRating(const EnvironmentalImpact& ei, bool rated) {
  CertificateRating r;
  if (!rated || !ei.known) return r;
  r.rated = true;
  r.value = ei.value;
  r.whole = ei.rating;
  r.band = BandLetter(ei.band);
  r.text = std::to_string(r.whole) + " " + r.band;
  return r;
}

CertificateCostRow CostRow(std::string caption, double current, double potential, const std::string& mark) {
  CertificateCostRow row;
  row.caption = std::move(caption);
  row.current = current;
  row.potential = potential;
  row.current_text = FormatPounds(current, mark);
  row.potential_text = FormatPounds(potential, mark);
  return row;
}

double SpaceHeatingCost(const Worksheet& ws) {
  return ws.Vals[box::kMainHeatingCost] + ws.Vals[box::kSecondaryHeatingCost];
}
double WaterHeatingCost(const Worksheet& ws) {
  return ws.Vals[box::kOnPeakWaterCost] + ws.Vals[box::kOffPeakWaterCost] + ws.Vals[box::kOtherFuelWaterCost];
}
double LightingCost(const Worksheet& ws) { return ws.Vals[box::kLightingCost]; }

std::string CostRangeText(const std::optional<CostRange>& cost, const std::string& mark, const std::string& none) {
  if (!cost) return none;
  if (cost->low == cost->high) return FormatPounds(cost->low, mark);
  return FormatPounds(cost->low, mark) + " - " + FormatPounds(cost->high, mark);
}

CertificateCaptions Captions() {
  CertificateCaptions c;
  c.title = MessageText(Msg::kCertificateTitle);
  c.energy_rating = MessageText(Msg::kCertificateEnergyRating);
  c.impact_rating = MessageText(Msg::kCertificateImpactRating);
  c.current = MessageText(Msg::kCertificateCurrent);
  c.potential = MessageText(Msg::kCertificatePotential);
  c.energy_top = MessageText(Msg::kEnergyLabelTop);
  c.energy_bottom = MessageText(Msg::kEnergyLabelBottom);
  c.impact_top = MessageText(Msg::kCertificateLowerCo2);
  c.impact_bottom = MessageText(Msg::kCertificateHigherCo2);
  c.address = MessageText(Msg::kCertificateAddress);
  c.dwelling_type = MessageText(Msg::kCertificateDwellingType);
  c.floor_area = MessageText(Msg::kCertificateFloorArea);
  c.date = MessageText(Msg::kCertificateDate);
  c.assessor = MessageText(Msg::kCertificateAssessor);
  c.accreditation = MessageText(Msg::kCertificateAccreditation);
  c.costs_title = MessageText(Msg::kCertificateCostsTitle);
  c.costs_head = MessageText(Msg::kCertificateCostsHead);
  c.co2 = MessageText(Msg::kCertificateCo2);
  c.recommendations = MessageText(Msg::kCertificateRecommendations);
  c.measure = MessageText(Msg::kCertificateMeasure);
  c.indicative_cost = MessageText(Msg::kCertificateIndicativeCost);
  c.typical_saving = MessageText(Msg::kCertificateTypicalSaving);
  c.ratings_after = MessageText(Msg::kCertificateRatingsAfter);
  c.cumulative = MessageText(Msg::kCertificateCumulative);
  c.no_recommendations = MessageText(Msg::kCertificateNoRecommendations);
  c.not_rated = MessageText(Msg::kCertificateNotRated);
  c.impact_edition = MessageText(Msg::kCertificateImpactEdition);
  c.left_out = MessageText(Msg::kCertificateLeftOut);
  c.page = MessageText(Msg::kCertificatePage);
  return c;
}

constexpr Msg kGroupCaptions[kMeasureGroupCount] = {Msg::kCertificateLowerCost, Msg::kCertificateHigherCost,
                                                    Msg::kCertificateFurther};

std::string PageText(const std::string& pattern, int page, int pages) {
  std::string text = pattern;
  for (const auto& [mark, value] : {std::pair<std::string_view, int>{"%1", page}, {"%2", pages}}) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
  }
  return text;
}

}  // namespace

std::string FormatPounds(double pounds, const std::string& decimal_mark) {
  if (!std::isfinite(pounds)) return "£-";
  const long long whole = std::llround(std::fabs(pounds) < 1e15 ? pounds : std::copysign(1e15, pounds));
  return (whole < 0 ? "-£" : "£") + GroupedWhole(whole < 0 ? -whole : whole, decimal_mark);
}

EnergyCertificate MakeEnergyCertificate(const Worksheet& ws, const std::vector<Measure>& measures,
                                        const CertificateInputs& inputs) {
  EnergyCertificate c;
  c.captions = Captions();
  const std::string& mark = inputs.decimal_mark;
  const variants::Improvements im = variants::ImproveWorksheet(ws, measures);
  Worksheet current = ws;
  CalcWorksheet(current);
  c.rated = CheckRating(current).Rated() && current.Vals[box::kTotalFloorArea] > 0;

  c.current = {SapRating(im.current.sap, c.rated), ImpactRating(im.current_impact, c.rated)};
  c.potential = {SapRating(im.potential.sap, c.rated), ImpactRating(im.potential_impact, c.rated)};

  for (const int row : kAddressRows) {
    std::string text = ProjectRow(ws, row);
    if (!text.empty()) c.address.push_back(std::move(text));
  }
  c.dwelling_type = inputs.dwelling_type.empty() ? ProjectRow(ws, kProjectNameRow) : inputs.dwelling_type;
  c.floor_area = current.Vals[box::kTotalFloorArea];
  c.floor_area_text = Trimmed(c.floor_area, kFloorAreaDecimals, mark) + " m²";
  c.date = inputs.date;
  c.assessor_name = inputs.assessor_name;
  c.accreditation_number = inputs.accreditation_number;

  const Worksheet& improved = im.improved;
  c.costs = {CostRow(MessageText(Msg::kCertificateSpaceHeating), SpaceHeatingCost(current), SpaceHeatingCost(improved), mark),
             CostRow(MessageText(Msg::kCertificateWaterHeating), WaterHeatingCost(current), WaterHeatingCost(improved), mark),
             CostRow(MessageText(Msg::kCertificateLighting), LightingCost(current), LightingCost(improved), mark)};
  double total_current = 0, total_potential = 0;
  for (const CertificateCostRow& row : c.costs) {
    total_current += row.current;
    total_potential += row.potential;
  }
  c.total = CostRow(MessageText(Msg::kCertificateTotal), total_current, total_potential, mark);
  c.co2_tonnes_current = im.current.co2 / kKgPerTonne;
  c.co2_tonnes_potential = im.potential.co2 / kKgPerTonne;
  c.co2_current_text = FormatBoxValue(kTonneDecimals, c.co2_tonnes_current, mark);
  c.co2_potential_text = FormatBoxValue(kTonneDecimals, c.co2_tonnes_potential, mark);

  for (int g = 0; g < kMeasureGroupCount; ++g) {
    c.groups[static_cast<std::size_t>(g)].group = static_cast<MeasureGroup>(g);
    c.groups[static_cast<std::size_t>(g)].caption = MessageText(kGroupCaptions[g]);
  }
  int number = 0;
  for (const variants::ImprovementStep& step : im.steps) {
    CertificateRecommendation r;
    r.number = ++number;
    r.name = step.name;
    r.group = step.group;
    r.cost = step.cost;
    r.cost_text = CostRangeText(step.cost, mark, MessageText(Msg::kCertificateNoCost));
    r.saving = step.saving;
    r.saving_text = FormatPounds(step.saving, mark);
    r.after = {SapRating(step.after.sap, c.rated), ImpactRating(step.impact_after, c.rated)};
    c.groups[static_cast<std::size_t>(step.group)].items.push_back(std::move(r));
  }
  c.left_out = im.left_out;
  return c;
}

std::vector<const CertificateRecommendation*> AllRecommendations(const EnergyCertificate& certificate) {
  std::vector<const CertificateRecommendation*> all;
  for (const CertificateGroup& group : certificate.groups)
    for (const CertificateRecommendation& r : group.items) all.push_back(&r);
  return all;
}

std::vector<std::string> CertificateTextLines(const EnergyCertificate& c) {
  const CertificateCaptions& k = c.captions;
  std::vector<std::string> lines;
  auto rating = [&](const CertificateRating& r) { return r.rated ? r.text : std::string("-"); };
  lines.push_back(k.title);
  lines.push_back(PageText(k.page, 1, 2));
  if (!c.rated) lines.push_back(k.not_rated);
  lines.push_back("");
  for (std::size_t i = 0; i < c.address.size(); ++i)
    lines.push_back((i == 0 ? k.address + ": " : std::string(k.address.size() + 2, ' ')) + c.address[i]);
  if (c.address.empty()) lines.push_back(k.address + ":");
  lines.push_back(k.dwelling_type + ": " + c.dwelling_type);
  lines.push_back(k.floor_area + ": " + c.floor_area_text);
  lines.push_back(k.date + ": " + c.date);
  lines.push_back(k.assessor + ": " + c.assessor_name);
  lines.push_back(k.accreditation + ": " + c.accreditation_number);
  lines.push_back("");
  lines.push_back(k.energy_rating + ": " + k.current + " " + rating(c.current.energy) + ", " + k.potential + " " +
                  rating(c.potential.energy));
  lines.push_back(k.impact_rating + ": " + k.current + " " + rating(c.current.environment) + ", " + k.potential +
                  " " + rating(c.potential.environment));
  lines.push_back(k.impact_edition);
  lines.push_back("");
  lines.push_back(k.costs_title);
  lines.push_back(k.costs_head + ": " + k.current + " / " + k.potential);
  for (const CertificateCostRow& row : c.costs)
    lines.push_back("  " + row.caption + ": " + row.current_text + " / " + row.potential_text);
  lines.push_back("  " + c.total.caption + ": " + c.total.current_text + " / " + c.total.potential_text);
  lines.push_back(k.co2 + ": " + c.co2_current_text + " / " + c.co2_potential_text);
  lines.push_back("");
  lines.push_back(PageText(k.page, 2, 2));
  lines.push_back(k.recommendations);
  lines.push_back(k.measure + " | " + k.indicative_cost + " | " + k.typical_saving + " | " + k.ratings_after);
  lines.push_back(k.cumulative);
  if (AllRecommendations(c).empty()) lines.push_back(k.no_recommendations);
  for (const CertificateGroup& group : c.groups) {
    if (group.items.empty()) continue;
    lines.push_back("");
    lines.push_back(group.caption);
    for (const CertificateRecommendation& r : group.items)
      lines.push_back("  " + std::to_string(r.number) + ". " + r.name + " | " + r.cost_text + " | " + r.saving_text +
                      " | " + rating(r.after.energy) + " / " + rating(r.after.environment));
  }
  if (!c.left_out.empty()) {
    std::string names;
    for (const std::string& name : c.left_out) names += (names.empty() ? "" : ", ") + name;
    lines.push_back("");
    lines.push_back(k.left_out + names);
  }
  return lines;
}

}  // namespace wendrel::report
