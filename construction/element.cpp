/*
 * Ties each element row to its worksheet boxes, its file word and its default heat flow through
 * one table, kRows, which every lookup here searches. kNone is not in the table, so each lookup
 * gives its own answer for it. WorkOut sends a construction to the floor method or the layered
 * method and copies the U into a common result. The worksheet functions read the ground floor area
 * and a row's typed U.
 */
#include <cmath>

#include "construction/construction.h"
#include "language/message_ids.h"

namespace wendrel::construction {

namespace {

struct Row {
  Element element;
  box::ElementRow boxes;
  std::string_view key;
  HeatFlow flow;
};
// ElementFromKey maps file words back through the key column, so changing a key here changes the
// file format.
constexpr std::array<Row, 10> kRows{{
    {Element::kDoors, box::kDoorsRow, "doors", HeatFlow::kHorizontal},
    {Element::kWindows1, box::kWindows1Row, "windows1", HeatFlow::kHorizontal},
    {Element::kWindows2, box::kWindows2Row, "windows2", HeatFlow::kHorizontal},
    {Element::kRooflights, box::kRooflightsRow, "rooflights", HeatFlow::kUpward},
    {Element::kGroundFloor, box::kGroundFloorRow, "ground-floor", HeatFlow::kDownward},
    {Element::kWalls1, box::kWalls1Row, "walls1", HeatFlow::kHorizontal},
    {Element::kWalls2, box::kWalls2Row, "walls2", HeatFlow::kHorizontal},
    {Element::kRoof1, box::kRoof1Row, "roof1", HeatFlow::kUpward},
    {Element::kRoof2, box::kRoof2Row, "roof2", HeatFlow::kUpward},
    {Element::kOther, box::kOtherRow, "other", HeatFlow::kHorizontal},
}};

const Row* Find(Element element) {
  for (const Row& row : kRows)
    if (row.element == element) return &row;
  return nullptr;
}

// Item `index` of a message of items separated by '|'.
std::string Item(Msg id, std::size_t index) {
  const std::string text = MessageText(id);
  std::size_t start = 0;
  // An index past the last item gives an empty text; the last item runs to the end of the message.
  for (std::size_t i = 0; i < index; ++i) {
    const std::size_t bar = text.find('|', start);
    if (bar == std::string::npos) return {};
    start = bar + 1;
  }
  return text.substr(start, text.find('|', start) - start);
}

}  // namespace

box::ElementRow RowBoxes(Element element) {
  const Row* row = Find(element);
  return row ? row->boxes : box::ElementRow{0, 0};
}

std::string_view ElementKey(Element element) {
  const Row* row = Find(element);
  return row ? row->key : std::string_view("none");
}

std::optional<Element> ElementFromKey(std::string_view key) {
  if (key == "none") return Element::kNone;
  for (const Row& row : kRows)
    if (row.key == key) return row.element;
  return std::nullopt;
}

HeatFlow DefaultHeatFlow(Element element) {
  const Row* row = Find(element);
  return row ? row->flow : HeatFlow::kHorizontal;
}

std::string ElementName(Element element) {
  if (element == Element::kNone) return {};
  // The enum's value is the item index, so the message's items must follow Element's order, with
  // kDoors as item 0 and kOther as item 9.
  return Item(Msg::kUvElements, static_cast<std::size_t>(element));
}

ConstructionResult WorkOut(const Construction& construction) {
  ConstructionResult result;
  // Only the chosen method's working is filled, and u stays empty whenever that method returns a
  // fault without a working.
  if (construction.floor) {
    FloorResult floor = WorkOutFloor(construction.floor_input);
    result.fault = floor.fault;
    if (floor.working) {
      result.u = floor.working->u;
      result.floor = std::move(floor.working);
    }
  } else {
    LayeredResult layered = WorkOutLayers(construction.layered);
    result.fault = layered.fault;
    if (layered.working) {
      result.u = layered.working->u;
      result.layered = std::move(layered.working);
    }
  }
  return result;
}

FloorInput FloorFromWorksheet(const Worksheet& ws, FloorInput floor) {
  const double row_area = ws.Vals[box::kGroundFloorRow.area];
  floor.area = row_area > 0 ? row_area : ws.Vals[box::kGroundFloorArea];
  return floor;
}

std::optional<double> TypedU(const Worksheet& ws, Element element) {
  const Row* row = Find(element);
  if (!row) return std::nullopt;
  return ws.Vals[row->boxes.u];
}

bool TypedUDiffers(const Worksheet& ws, Element element, double u) {
  const std::optional<double> typed = TypedU(ws, element);
  // kNone has no row, so it never differs.
  if (!typed) return false;
  // Compared at three decimals: 0.2804 and 0.280 both round to 280 and count as equal, but 0.2806
  // rounds to 281 and differs.
  return std::round(*typed * 1000) != std::round(u * 1000);
}

}  // namespace wendrel::construction
