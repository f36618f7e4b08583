// A construction as the assessor keeps it: a name, the element row of page 3
// it gives its U to, and either its layers (walls, roofs, other elements) or
// the figures of a ground floor. WorkOut gives its U and the working.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "construction/u_value.h"
#include "worksheet/box_names.h"
#include "worksheet/worksheet.h"

namespace wendrel::construction {

// The element rows of page 3, in their order on the page; kNone for a
// construction of a library, tied to no row.
enum class Element {
  kDoors,
  kWindows1,
  kWindows2,
  kRooflights,
  kGroundFloor,
  kWalls1,
  kWalls2,
  kRoof1,
  kRoof2,
  kOther,
  kNone,
};
inline constexpr std::array<Element, 10> kElements{Element::kDoors,  Element::kWindows1,    Element::kWindows2,
                                                   Element::kRooflights, Element::kGroundFloor, Element::kWalls1,
                                                   Element::kWalls2, Element::kRoof1,       Element::kRoof2,
                                                   Element::kOther};

// The row's boxes; the word the constructions file writes ("walls1"); the
// direction of heat flow a construction of the row takes by default (roofs
// and rooflights upward, the ground floor downward, the rest horizontal).
box::ElementRow RowBoxes(Element element);
std::string_view ElementKey(Element element);
std::optional<Element> ElementFromKey(std::string_view key);
HeatFlow DefaultHeatFlow(Element element);
// The row's name in the language in use ("Walls (1)", "Buitenwanden (1)").
std::string ElementName(Element element);

struct Construction {
  std::string name;
  Element element = Element::kNone;
  bool floor = false;  // a ground floor: `floor_input`; else `layered`
  LayeredInput layered;
  FloorInput floor_input;
};

struct ConstructionResult {
  std::optional<double> u;  // none when the input has a fault
  std::optional<Fault> fault;
  std::optional<LayeredWorking> layered;
  std::optional<FloorWorking> floor;
};

ConstructionResult WorkOut(const Construction& construction);

// A ground floor's figures as far as the worksheet knows them: the area of
// the ground floor row (else the ground floor area of line 1), the rest as
// `floor` has them.
FloorInput FloorFromWorksheet(const Worksheet& ws, FloorInput floor = {});

// The U-value box of the construction's row as the worksheet holds it, and
// whether it differs from the construction's U at the box's three decimals.
std::optional<double> TypedU(const Worksheet& ws, Element element);
bool TypedUDiffers(const Worksheet& ws, Element element, double u);

}  // namespace wendrel::construction
