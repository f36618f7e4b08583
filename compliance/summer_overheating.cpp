/*
 * Moves the overheating inputs between their Opts slots and a SummerInputs, and computes each step
 * of the threshold-temperature check from the summer table. ReadSummerInputs decodes the slot
 * integers, reading any code outside a choice's range as not entered, and WriteSummerInputs
 * encodes them back at the slots' steps. AssessSummerOverheating reads the inputs and the
 * calculated boxes, and records what is missing. It then sums each glazed row's solar gain per
 * month and derives P5 to P7 and each month's likelihood. The overall verdict counts only when
 * nothing is missing.
 */
#include "compliance/summer_overheating.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "worksheet/box_names.h"

namespace wendrel::compliance {

namespace {

// The value of a choice slot, or `fallback` when it holds no choice.
template <typename E>
E Choice(std::int32_t raw, std::int32_t last, E fallback) {
  // For example, a storeys slot holding 7 or −1 gives FromWorksheet.
  return raw >= 0 && raw <= last ? static_cast<E>(raw) : fallback;
}

// A NaN or infinite box reads as 0, so it counts as absent instead of poisoning the sums.
double Finite(double x) { return std::isfinite(x) ? x : 0; }

std::int32_t Scaled(double value, double step, std::int32_t max) {
  // A value at or below 0, or one not finite, stores 0, the "not entered" code. Otherwise it is
  // rounded to the step and capped: 1.234 ach at 100 per ach stores 123, and 150 ach caps at
  // 10000.
  if (!std::isfinite(value) || value <= 0) return 0;
  return static_cast<std::int32_t>(std::min<double>(std::round(value * step), max));
}

// For example, half the time, two or more storeys and cross ventilation give "ach_half_2_cross";
// NotEntered and Typed give an empty key.
std::string AchKey(WindowOpening o, bool one_storey, bool cross) {
  std::string key = "ach_";
  switch (o) {
    case WindowOpening::TrickleVents: key += "trickle"; break;
    case WindowOpening::SlightlyOpen: key += "slightly"; break;
    case WindowOpening::HalfTheTime: key += "half"; break;
    case WindowOpening::FullyOpen: key += "full"; break;
    default: return {};
  }
  key += one_storey ? "_1" : "_2";
  key += cross ? "_cross" : "_none";
  return key;
}

constexpr std::int32_t kMaxRatioHundredths = 1000;   // a depth of 10 window heights
constexpr std::int32_t kMaxTypedAch = 10000;         // 100 ach
constexpr std::int32_t kMaxTypedTmp = 100000;        // 10000 kJ/m²K

}  // namespace

SummerInputs ReadSummerInputs(const Worksheet& ws) {
  namespace so = summer_opt;
  const auto& O = ws.Opts;
  SummerInputs in;
  // A negative region code reads as 0, not entered.
  in.region = O[so::kRegion] > 0 ? O[so::kRegion] : 0;
  in.opening = Choice(O[so::kWindowOpening], 5, WindowOpening::NotEntered);
  // A slot of 250 reads as 2.50 ach; a negative slot reads as 0.
  in.typed_air_change = std::max(0, O[so::kTypedAirChange]) / kHundredths;
  in.storeys = Choice(O[so::kStoreys], 2, Storeys::FromWorksheet);
  in.cross = Choice(O[so::kCrossVentilation], 2, CrossVentilation::NotEntered);
  in.blinds = Choice(O[so::kBlinds], 10, Blinds::None);
  const std::int32_t closed = O[so::kBlindsClosedPercent];
  // 50 reads as 0.5 of the day; 0, or anything outside 1..100, reads as 1.0, closed all day.
  in.blinds_closed = closed >= 1 && closed <= 100 ? closed / 100.0 : 1.0;
  in.overshading = Choice(O[so::kOvershading], 4, SummerOvershading::NotEntered);
  for (int r = 0; r < kWindowRows; ++r) {
    in.overhang_ratio[r] = std::max(0, O[so::kFirstOverhangRatio + r]) / kHundredths;
    in.overhang_width[r] = Choice(O[so::kFirstOverhangWidth + r], 2, OverhangWidth::NotEntered);
  }
  in.mass = Choice(O[so::kThermalMass], 4, ThermalMass::NotEntered);
  in.typed_tmp = std::max(0, O[so::kTypedTmp]) / kTenths;
  return in;
}

void WriteSummerInputs(Worksheet& ws, const SummerInputs& in) {
  namespace so = summer_opt;
  auto& O = ws.Opts;
  // Every slot of the range is zeroed first, the spare ones included, so nothing from an earlier
  // file survives in them.
  for (int n = so::kFirst; n <= so::kLast; ++n) O[n] = 0;
  O[so::kRegion] = in.region > 0 ? in.region : 0;
  const auto choice = [](auto e, std::int32_t last) {
    const auto v = static_cast<std::int32_t>(e);
    return v >= 0 && v <= last ? v : 0;
  };
  O[so::kWindowOpening] = choice(in.opening, 5);
  O[so::kTypedAirChange] = Scaled(in.typed_air_change, kHundredths, kMaxTypedAch);
  O[so::kStoreys] = choice(in.storeys, 2);
  O[so::kCrossVentilation] = choice(in.cross, 2);
  O[so::kBlinds] = choice(in.blinds, 10);
  // All day is stored as "not entered" (0), which reads as all day.
  const std::int32_t percent = Scaled(in.blinds_closed, 100, 100);
  // A fraction of 0.5 is stored as 50, while 1.0 scales to 100 and is stored as 0.
  O[so::kBlindsClosedPercent] = percent >= 100 ? 0 : percent;
  O[so::kOvershading] = choice(in.overshading, 4);
  for (int r = 0; r < kWindowRows; ++r) {
    O[so::kFirstOverhangRatio + r] = Scaled(in.overhang_ratio[r], kHundredths, kMaxRatioHundredths);
    O[so::kFirstOverhangWidth + r] = choice(in.overhang_width[r], 2);
  }
  O[so::kThermalMass] = choice(in.mass, 4);
  O[so::kTypedTmp] = Scaled(in.typed_tmp, kTenths, kMaxTypedTmp);
}

double SummerAirChangeRate(const SummerInputs& in, double worksheet_storeys, const SummerTable& t) {
  // A typed rate is returned as it stands; a typed 0 is later listed as a missing window opening.
  if (in.opening == WindowOpening::Typed) return in.typed_air_change;
  // FromWorksheet uses the worksheet's storey count, one or fewer meaning one storey.
  const bool one = in.storeys == Storeys::One || (in.storeys == Storeys::FromWorksheet && worksheet_storeys <= 1);
  const std::string key = AchKey(in.opening, one, in.cross == CrossVentilation::Yes);
  return key.empty() ? 0 : t.Value(key);
}

double BlindsFactor(Blinds blinds, double closed, const SummerTable& t) {
  static constexpr const char* kNames[] = {
      nullptr, "blinds_net_whole", "blinds_net_half", "blinds_dark_curtain", "blinds_light_curtain",
      "blinds_dark_venetian", "blinds_light_venetian", "blinds_shutter_closed_dark", "blinds_shutter_closed_white",
      "blinds_shutter_open_dark", "blinds_shutter_open_white"};
  const auto index = static_cast<std::size_t>(blinds);
  // None (index 0), and any index beyond the name list, mean no blinds: a factor of 1.
  if (index == 0 || index >= std::size(kNames)) return 1;
  const double f = std::clamp(Finite(closed), 0.0, 1.0);
  // Closed half the day with a table factor of 0.8 gives 0.5 × 0.8 + 0.5 = 0.9.
  return f * t.Value(kNames[index]) + (1 - f);
}

double SummerSolarAccess(SummerOvershading o, bool rooflight, const SummerTable& t) {
  // Rooflights take the roof figure whatever the overshading; not entered falls to the average
  // figure.
  if (rooflight) return t.Value("access_roof");
  switch (o) {
    case SummerOvershading::Heavy: return t.Value("access_heavy");
    case SummerOvershading::MoreThanAverage: return t.Value("access_more");
    case SummerOvershading::VeryLittle: return t.Value("access_little");
    default: return t.Value("access_average");
  }
}

OverhangColumn OverhangColumnOf(int row) {
  switch (row) {
    case 0: return OverhangColumn::North;
    // Mirror orientations share a column: NE with NW, E with W, SE with SW. Row 8, the rooflights,
    // falls to South, but the assessment never asks for it.
    case 1: case 7: return OverhangColumn::NorthEastWest;
    case 2: case 6: return OverhangColumn::EastWest;
    case 3: case 5: return OverhangColumn::SouthEastWest;
    default: return OverhangColumn::South;
  }
}

double OverhangFactor(double ratio, bool wide, OverhangColumn column, const SummerTable& t) {
  // A ratio of 0, a negative ratio or NaN means no overhang.
  if (!(ratio > 0)) return 1;
  const auto c = static_cast<std::size_t>(column);
  const OverhangRow* below = nullptr;
  const OverhangRow* above = nullptr;
  for (const OverhangRow& r : t.overhangs) {
    if (r.wide != wide) continue;
    // below is the largest table ratio not above the input and above the smallest not below it,
    // both among rows of the requested width.
    if (r.ratio <= ratio && (below == nullptr || r.ratio > below->ratio)) below = &r;
    if (r.ratio >= ratio && (above == nullptr || r.ratio < above->ratio)) above = &r;
  }
  if (below == nullptr && above == nullptr) return 1;
  // Outside the table's range the nearest end row is used unchanged; a width with no rows gives 1.
  if (below == nullptr) return above->factor[c];
  if (above == nullptr || above->ratio == below->ratio) return below->factor[c];
  // A ratio of 0.5 between table ratios 0.4 and 0.6 gives w = 0.5, the midpoint of their factors.
  const double w = (ratio - below->ratio) / (above->ratio - below->ratio);
  return below->factor[c] + w * (above->factor[c] - below->factor[c]);
}

double SummerShadingFactor(double z_blinds, double access, double z_overhangs) {
  // Heavy overshading with a deep overhang could give less than 0: no gain.
  return std::max(0.0, z_blinds * (access + z_overhangs - 1));
}

double ThermalMassParameter(const SummerInputs& in, const SummerTable& t) {
  switch (in.mass) {
    case ThermalMass::Low: return t.Value("tmp_low");
    case ThermalMass::Medium: return t.Value("tmp_medium");
    case ThermalMass::High: return t.Value("tmp_high");
    case ThermalMass::Typed: return in.typed_tmp;
    case ThermalMass::NotEntered: break;
  }
  // NotEntered gives 0, which the assessment lists as missing thermal mass.
  return 0;
}

double ThermalMassIncrement(double tmp, const SummerTable& t) {
  // With the header's figures, a TMP of 250 adds 2.0 − 1.75 = 0.25 °C; 285 or more adds nothing.
  return tmp < t.Value("mass_limit") ? t.Value("mass_base") - t.Value("mass_slope") * tmp : 0;
}

double ThresholdTemperature(double external, double p5, double p2, double mass_increment) {
  // A P2 of 0 or less drops the gains term instead of dividing by it.
  return external + (p2 > 0 ? p5 / p2 : 0) + mass_increment;
}

Likelihood LikelihoodOf(double p7, const SummerTable& t) {
  // The bands are tested from the highest down, so the first one met wins; with the header's
  // figures a P7 of exactly 22.0 is medium.
  if (p7 >= t.Value("band_high")) return Likelihood::High;
  if (p7 >= t.Value("band_medium")) return Likelihood::Medium;
  if (p7 >= t.Value("band_slight")) return Likelihood::Slight;
  return Likelihood::NotSignificant;
}

bool LikelihoodPasses(Likelihood l, const SummerTable& t) {
  // Compares the enum's number, 1 to 4, with the table's worst allowed: at 3, high (4) fails.
  return static_cast<int>(l) <= t.Value("pass_worst_allowed");
}

SummerResult AssessSummerOverheating(const Worksheet& ws, const SummerTable& t) {
  SummerResult r;
  r.inputs = ReadSummerInputs(ws);
  const SummerInputs& in = r.inputs;
  const auto& V = ws.Vals;
  r.region = t.FindRegion(in.region);
  r.volume = Finite(V[box::kDwellingVolume]);
  r.fabric_loss = Finite(V[box::kTotalFabricLoss]);
  const double storeys = V[box::kStoreys];
  r.one_storey = in.storeys == Storeys::One || (in.storeys == Storeys::FromWorksheet && storeys <= 1);
  r.cross_ventilation = in.cross == CrossVentilation::Yes;
  r.air_change_rate = SummerAirChangeRate(in, storeys, t);
  r.tmp = ThermalMassParameter(in, t);
  // Each gap is recorded but the calculation carries on, so partial figures are still filled in.
  if (r.region == nullptr) r.missing.push_back(SummerMissing::Region);
  if (!(r.air_change_rate > 0)) r.missing.push_back(SummerMissing::WindowOpening);
  if (!(r.tmp > 0)) r.missing.push_back(SummerMissing::ThermalMass);
  if (!(r.volume > 0)) r.missing.push_back(SummerMissing::Volume);

  r.p1 = t.Value("vent_factor") * r.air_change_rate * r.volume;
  r.p2 = r.p1 + r.fabric_loss;
  r.mass_increment = r.tmp > 0 ? ThermalMassIncrement(r.tmp, t) : 0;
  r.z_blinds = BlindsFactor(in.blinds, in.blinds_closed, t);
  const double internal = Finite(V[box::kTotalInternalGains]);
  for (int m = 0; m < 3; ++m) {
    r.months[m].month = kSummerMonths[m];
    r.months[m].internal = internal;
    // Without a region, the external temperatures and the fluxes stay 0.
    if (r.region != nullptr) r.months[m].external = r.region->temperature[m];
  }
  for (int row = 0; row < kWindowRows; ++row) {
    const int first = solar::FirstBoxOf(row);
    SummerWindow w;
    w.row = row;
    w.area = Finite(V[first + solar::kAreaColumn]);
    // Rows without glazing are left out of windows and add no gain.
    if (w.area == 0) continue;
    w.g = Finite(V[first + solar::kTransmittanceColumn]);
    w.frame_factor = Finite(V[first + solar::kFrameFactorColumn]);
    const bool rooflight = row == solar::kRooflightsRow;
    w.access = SummerSolarAccess(in.overshading, rooflight, t);
    // Rooflights skip the overhang, keeping Z_overhangs at 1.
    if (!rooflight) {
      w.overhang_ratio = in.overhang_ratio[row];
      w.overhang_wide = in.overhang_width[row] == OverhangWidth::Wide;
      w.z_overhangs = OverhangFactor(w.overhang_ratio, w.overhang_wide, OverhangColumnOf(row), t);
    }
    w.z_blinds = r.z_blinds;
    w.z_summer = SummerShadingFactor(w.z_blinds, w.access, w.z_overhangs);
    for (int m = 0; m < 3; ++m) {
      if (r.region != nullptr) w.flux[m] = r.region->flux[m][row];
      w.gain[m] = t.Value("solar_factor") * w.area * w.flux[m] * w.g * w.frame_factor * w.z_summer;
      r.months[m].solar += w.gain[m];
    }
    r.windows.push_back(w);
  }
  // The heat loss is listed only when nothing else is missing, since a missing volume or air
  // change rate already leaves P1 at 0.
  if (r.missing.empty() && !(r.p2 > 0)) r.missing.push_back(SummerMissing::HeatLoss);
  r.assessed = r.missing.empty();
  for (SummerMonth& month : r.months) {
    month.p5 = month.solar + month.internal;
    month.p6 = r.p2 > 0 ? month.p5 / r.p2 : 0;
    month.p7 = ThresholdTemperature(month.external, month.p5, r.p2, r.mass_increment);
    month.likelihood = LikelihoodOf(month.p7, t);
    // An unassessed check leaves overall at not significant, and pass false.
    if (r.assessed && static_cast<int>(month.likelihood) > static_cast<int>(r.overall)) r.overall = month.likelihood;
  }
  r.pass = r.assessed && LikelihoodPasses(r.overall, t);
  return r;
}

SummerResult AssessSummerOverheating(const Worksheet& calculated) {
  return AssessSummerOverheating(calculated, BuiltInSummerTable());
}

}  // namespace wendrel::compliance
