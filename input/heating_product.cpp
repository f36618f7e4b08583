#include "input/heating_product.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "worksheet/box_names.h"

namespace wendrel {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A number typed with the regional decimal mark, or with a point.
std::optional<double> TypedNumber(std::string_view text, NumberSeparators separators) {
  if (const auto number = ParseBoxNumber(text, separators)) return number;
  return ParseBoxNumber(text, NumberSeparators{'.', '\0'});
}

std::optional<double> PointOrComma(std::string_view text) {
  std::string s(Trim(text));
  if (const auto mark = s.find(','); mark != std::string::npos) s[mark] = '.';
  return ParseBoxNumber(s, NumberSeparators{'.', '\0'});
}

}  // namespace

EfficiencySource EfficiencySourceOf(const Worksheet& ws, int system) {
  if (system != 0 && system != 1) return EfficiencySource::kTable;
  switch (ws.Opts[heating::EfficiencySourceOptOf(system)]) {
    case 1: return EfficiencySource::kProductData;
    case 2: return EfficiencySource::kMyTable;
    case 3: return EfficiencySource::kBoilerDatabase;
    default: return EfficiencySource::kTable;
  }
}

ProductFault CheckHeatingProduct(const HeatingProduct& product) {
  if (Trim(product.name).empty()) return ProductFault::kNoName;
  if (product.name.find(':') != std::string::npos) return ProductFault::kColonInName;
  if (!std::isfinite(product.efficiency)) return ProductFault::kEfficiencyNoNumber;
  if (product.efficiency < kMinProductEfficiency || product.efficiency > kMaxProductEfficiency)
    return ProductFault::kEfficiencyOutOfRange;
  if (product.heating_type < kMinHeatingType || product.heating_type > kMaxHeatingType)
    return ProductFault::kHeatingType;
  if (!(product.responsiveness >= 0 && product.responsiveness <= 1)) return ProductFault::kResponsiveness;
  return ProductFault::kNone;
}

ProductReading ReadHeatingProduct(std::string_view name, std::string_view efficiency,
                                  std::string_view heating_type, std::string_view responsiveness,
                                  NumberSeparators separators) {
  // The faults in the dialog's order: the first one is the one named.
  HeatingProduct product;
  std::string clean(Trim(name));
  for (char& c : clean)
    if (IsBlank(c)) c = ' ';
  product.name = CutUtf8(clean, kProjTextMax);
  if (product.name.empty()) return {std::nullopt, ProductFault::kNoName};
  if (product.name.find(':') != std::string::npos) return {std::nullopt, ProductFault::kColonInName};
  const auto typed_efficiency = TypedNumber(efficiency, separators);
  if (!typed_efficiency) return {std::nullopt, ProductFault::kEfficiencyNoNumber};
  product.efficiency = *typed_efficiency;
  if (!(product.efficiency >= kMinProductEfficiency && product.efficiency <= kMaxProductEfficiency))
    return {std::nullopt, ProductFault::kEfficiencyOutOfRange};
  const auto typed_type = TypedNumber(heating_type, separators);
  if (!typed_type || *typed_type != std::floor(*typed_type) || *typed_type < kMinHeatingType ||
      *typed_type > kMaxHeatingType)
    return {std::nullopt, ProductFault::kHeatingType};
  product.heating_type = static_cast<int>(*typed_type);
  const auto typed_responsiveness = TypedNumber(responsiveness, separators);
  if (!typed_responsiveness) return {std::nullopt, ProductFault::kResponsiveness};
  product.responsiveness = *typed_responsiveness;
  const ProductFault fault = CheckHeatingProduct(product);
  if (fault != ProductFault::kNone) return {std::nullopt, fault};
  return {product, ProductFault::kNone};
}

bool FillEfficiencyRow(Worksheet& ws, int system, const HeatingProduct& product, EfficiencySource source) {
  if (system != 0 && system != 1) return false;
  if (CheckHeatingProduct(product) != ProductFault::kNone) return false;
  const int first = heating::FirstBoxOf(system, heating::kEfficiencyRow);
  ws.Vals[first] = product.efficiency;
  ws.Vals[first + 1] = product.heating_type;
  ws.Vals[first + 2] = product.responsiveness;
  ws.ProjData[heating::DescriptionRowOf(system, heating::kEfficiencyRow)].SetText(product.name);
  ws.Opts[heating::EfficiencySourceOptOf(system)] = static_cast<std::int32_t>(source);
  if (source != EfficiencySource::kBoilerDatabase) {
    ws.Opts[heating::BoilerTypeOptOf(system)] = 0;
    ws.Opts[heating::BoilerIndexOptOf(system)] = 0;
  }
  return true;
}

bool HeatingRowInUse(const Worksheet& ws, int system, int row) {
  if ((system != 0 && system != 1) || !heating::IsRow(row)) return false;
  const int first = heating::FirstBoxOf(system, row);
  for (int i = 0; i < heating::kBoxesPerRow; ++i)
    if (ws.Vals[first + i] != 0) return true;
  return !ws.ProjData[heating::DescriptionRowOf(system, row)].Text().empty();
}

bool HeatingSystemInUse(const Worksheet& ws, int system) {
  for (const int row : heating::kAllRows)
    if (HeatingRowInUse(ws, system, row)) return true;
  return false;
}

std::string ProductNumberText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string HeatingTableLine(const HeatingProduct& product) {
  return product.name + ": " + ProductNumberText(product.efficiency) + ' ' +
         ProductNumberText(product.heating_type) + ' ' + ProductNumberText(product.responsiveness);
}

std::optional<HeatingProduct> ParseHeatingTableLine(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  HeatingProduct product;
  product.name = std::string(Trim(line.substr(0, colon)));
  std::string_view rest = line.substr(colon + 1);
  double numbers[3] = {};
  for (double& number : numbers) {
    rest = Trim(rest);
    const auto end = std::min(rest.size(), rest.find_first_of(" \t"));
    const auto value = PointOrComma(rest.substr(0, end));
    if (!value) return std::nullopt;
    number = *value;
    rest.remove_prefix(end);
  }
  if (!Trim(rest).empty()) return std::nullopt;
  product.efficiency = numbers[0];
  if (numbers[1] != std::floor(numbers[1]) || numbers[1] < kMinHeatingType || numbers[1] > kMaxHeatingType)
    return std::nullopt;
  product.heating_type = static_cast<int>(numbers[1]);
  product.responsiveness = numbers[2];
  if (CheckHeatingProduct(product) != ProductFault::kNone) return std::nullopt;
  return product;
}

}  // namespace wendrel
