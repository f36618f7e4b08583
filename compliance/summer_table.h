// The figures of the summer overheating check (criterion 3 of Part L1A 2006):
// air change rates with windows open, the summer shading factors, the
// thermal mass, the bands of the verdict and the summer climate of each
// region, read from one text table with each figure's edition, source, how
// sure it is and the rule by which the worksheet takes it. The shipped table
// (resources/tables/summer_overheating.txt) is built into the program.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "compliance/part_l_table.h"

namespace wendrel::compliance {

// The columns of the overhang table: the orientations that share a factor.
enum class OverhangColumn { North, NorthEastWest, EastWest, SouthEastWest, South };
constexpr int kOverhangColumns = 5;

struct OverhangRow {
  bool wide = false;
  double ratio = 0;  // overhang depth / window height
  std::array<double, kOverhangColumns> factor{};
  Provenance about;
};

// The summer months of the check, in order.
constexpr std::array<int, 3> kSummerMonths{6, 7, 8};
// Flux columns: N, NE, E, SE, S, SW, W, NW (the page 6 rows in order), then
// the horizontal (the rooflights row).
constexpr int kFluxColumns = 9;

struct ClimateRegion {
  int code = 0;  // the SAP 2009 region code, 1..21
  double latitude = 0;
  std::array<double, 3> temperature{};  // mean external, June, July, August
  std::array<std::array<double, kFluxColumns>, 3> flux{};  // per month
  std::array<bool, 3> has_flux{};
  std::string name_en;
  std::string name_nl;
  Provenance about;
};

// A text of the check in both languages: the name of a choice (window
// opening, blinds, overshading, ...) or of a page 6 row.
struct SummerLabel {
  std::string key;
  std::string en;
  std::string nl;
  const std::string& In(bool dutch) const { return dutch ? nl : en; }
};

struct SummerTable {
  std::vector<Figure> figures;
  std::vector<SummerLabel> labels;
  std::vector<OverhangRow> overhangs;  // in the table's order
  std::vector<ClimateRegion> regions;

  const Figure* Find(std::string_view name) const;
  double Value(std::string_view name) const;  // 0 when missing
  const ClimateRegion* FindRegion(int code) const;
  // The label `key` in the language asked for; the key itself when the
  // table lacks it (a complete table never does).
  std::string Label(std::string_view key, bool dutch) const;
};

struct SummerTableParse {
  SummerTable table;
  std::vector<std::string> errors;  // "FILE line N: reason" and "FILE: missing ..."
};

// The figures and labels the check needs; a table without one of them is
// reported.
const std::vector<std::string_view>& RequiredSummerFigures();
const std::vector<std::string>& RequiredSummerLabels();

// Reads the table text; `file` names it in the errors. Never throws; a bad
// line is an error and is skipped. A complete table has every required
// figure, both overhang tables from ratio 0, and every region with its three
// months of flux.
SummerTableParse ParseSummerTable(std::string_view text, std::string_view file = "summer_overheating.txt");

// The shipped table built into the program, and it parsed once.
std::string_view BuiltInSummerText();
const SummerTable& BuiltInSummerTable();

}  // namespace wendrel::compliance
