/*
 * Reads and writes the plain-text constructions files line by line. ParseConstructions checks the
 * first line, then walks the rest as blocks opened by "construction" and closed by "end", and
 * passes every other line to ReadLine, which fills the open Construction or says why the line
 * can't be read. Faults are collected and reading goes on, so a file with bad lines still gives
 * all its constructions. ConstructionsLines writes the same words back, so its output parses to
 * the same constructions. The file functions wrap these in disk access, and the path helpers name
 * the files.
 */
#include "construction/construction_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "construction/file_words.h"
#include "persistence/text_lines.h"

namespace wendrel::construction {

namespace {

// Reading casts each word's index to its enum (kFlows to HeatFlow, kVentilation to AirVentilation
// and so on), and writing casts the enum back to an index, so each list must keep its enum's
// order.
constexpr std::array<std::string_view, 3> kFlows{"upward", "horizontal", "downward"};
constexpr std::array<std::string_view, 3> kVentilation{"unventilated", "slightly", "well"};
constexpr std::array<std::string_view, 2> kFloorKinds{"slab", "suspended-timber"};
constexpr std::array<std::string_view, 3> kSoils{"clay", "sand", "rock"};
constexpr std::array<std::string_view, 3> kEdges{"none", "horizontal", "vertical"};

// Exact, case-sensitive match; nothing when the word is absent, which ReadLine reports as a fault.
template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& words, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i)
    if (words[i] == word) return i;
  return std::nullopt;
}

// Fields of a line's rest separated by '|', trimmed.
std::vector<std::string_view> Fields(std::string_view rest) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // An empty rest still gives one empty field, so f[0] always exists; "0.1 | 0.04 | Wool" gives
  // {"0.1", "0.04", "Wool"}.
  while (true) {
    const std::size_t bar = rest.find('|', start);
    fields.push_back(Trim(rest.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return fields;
}

// '|', CR and LF become '/', so a name can neither add a field nor break its line ("A|B" is
// written "A/B"). AddToLibrary compares names in this form.
std::string CleanName(std::string_view name) {
  std::string clean(name);
  for (char& c : clean)
    if (c == '|' || c == '\r' || c == '\n') c = '/';
  return std::string(Trim(clean));
}

// Reads one line into `c`; false when it can't, with `reason` set.
bool ReadLine(std::string_view word, std::string_view rest, Construction& c, bool& has_layers, bool& flow_given,
              Msg& reason) {
  const std::vector<std::string_view> f = Fields(rest);
  // Every plain `return false` below reports this fields fault; only the mixed, element and
  // unknown-word cases set another reason.
  reason = Msg::kUvFileFields;
  // Reads field i into out; false when the field is missing or is not a finite number with a
  // decimal point, and then out is left unchanged.
  const auto number = [&](std::size_t i, double& out) {
    if (i >= f.size()) return false;
    const std::optional<double> v = ParseNumber(f[i]);
    if (!v) return false;
    out = *v;
    return true;
  };
  // A construction is either layered or a floor. A layer after any floor line, or a floor line
  // after any layer, is refused as mixed.
  const auto layer_line = [&](Layer layer) {
    if (c.floor) {
      reason = Msg::kUvFileMixed;
      return false;
    }
    has_layers = true;
    c.layered.layers.push_back(std::move(layer));
    return true;
  };
  const auto floor_line = [&]() {
    if (has_layers) {
      reason = Msg::kUvFileMixed;
      return false;
    }
    c.floor = true;
    return true;
  };
  FloorInput& fl = c.floor_input;
  if (word == "element") {
    const std::optional<Element> e = ElementFromKey(rest);
    if (!e) {
      reason = Msg::kUvFileElement;
      return false;
    }
    c.element = *e;
    // The element's default flow applies only until a heat-flow line is read, so heat-flow wins
    // whether it comes before or after element.
    if (!flow_given) c.layered.heat_flow = DefaultHeatFlow(*e);
    return true;
  }
  if (word == "heat-flow") {
    const auto i = IndexOf(kFlows, rest);
    if (!i) return false;
    c.layered.heat_flow = static_cast<HeatFlow>(*i);
    flow_given = true;
    return true;
  }
  if (word == "layer") {
    Layer layer;
    // Exactly thickness, lambda and name. The ranges of the numbers are checked later by
    // WorkOutLayers, not here.
    if (f.size() != 3 || !number(0, layer.thickness_mm) || !number(1, layer.lambda)) return false;
    layer.name = std::string(f[2]);
    return layer_line(std::move(layer));
  }
  if (word == "air") {
    Layer layer;
    layer.kind = LayerKind::kAir;
    if (f.size() < 2 || f.size() > 3 || !number(0, layer.thickness_mm)) return false;
    const auto v = IndexOf(kVentilation, f[1]);
    if (!v) return false;
    layer.ventilation = static_cast<AirVentilation>(*v);
    // Openings are required for slightly ventilated air and refused for the other kinds: "air 25 |
    // slightly | 800" and "air 25 | well" read, but "air 25 | well | 800" does not.
    if ((layer.ventilation == AirVentilation::kSlightly) != (f.size() == 3)) return false;
    if (f.size() == 3 && !number(2, layer.openings_mm2_per_m)) return false;
    return layer_line(std::move(layer));
  }
  if (word == "bridged") {
    Layer layer;
    layer.kind = LayerKind::kBridged;
    // Fields 3 and 6 are the two materials' names and are not parsed as numbers; the rest are
    // thickness, then lambda and fraction of each material.
    if (f.size() != 7 || !number(0, layer.thickness_mm) || !number(1, layer.lambda) || !number(2, layer.fraction) ||
        !number(4, layer.bridge_lambda) || !number(5, layer.bridge_fraction))
      return false;
    layer.name = std::string(f[3]);
    layer.bridge_name = std::string(f[6]);
    return layer_line(std::move(layer));
  }
  if (word == "floor") {
    const auto k = IndexOf(kFloorKinds, rest);
    if (!k) return false;
    fl.kind = static_cast<FloorKind>(*k);
    return floor_line();
  }
  if (word == "soil") {
    const auto s = IndexOf(kSoils, rest);
    if (!s) return false;
    fl.soil = static_cast<Soil>(*s);
    return floor_line();
  }
  if (word == "edge") {
    // "edge none" must stand alone; the other kinds need length, thickness and lambda.
    const auto e = IndexOf(kEdges, f[0]);
    if (!e) return false;
    fl.edge = static_cast<EdgeInsulation>(*e);
    if (fl.edge == EdgeInsulation::kNone) return f.size() == 1 && floor_line();
    if (f.size() != 4 || !number(1, fl.edge_length_m) || !number(2, fl.edge_mm) || !number(3, fl.edge_lambda))
      return false;
    return floor_line();
  }
  if (word == "insulation") {
    if (f.size() != 2 || !number(0, fl.insulation_mm) || !number(1, fl.insulation_lambda)) return false;
    return floor_line();
  }
  // The four one-number floor lines share one path by pointing at the field they fill.
  double* single = word == "area"               ? &fl.area
                   : word == "perimeter"        ? &fl.perimeter
                   : word == "wall-thickness"   ? &fl.wall_thickness
                   : word == "other-resistance" ? &fl.other_r
                                                : nullptr;
  if (single) {
    if (f.size() != 1 || !number(0, *single)) return false;
    return floor_line();
  }
  // Reached for any word that none of the branches above knows.
  reason = Msg::kUvFileUnknownWord;
  return false;
}

}  // namespace

// %1, %2 and %3 take the file, the line number and the reason's text, in that order.
std::string LineFaultText(const std::string& file, const LineFault& fault) {
  std::string text = MessageText(Msg::kUvFileLine);
  text = ReplaceArg(text, "%1", file);
  text = ReplaceArg(text, "%2", std::to_string(fault.line));
  return ReplaceArg(text, "%3", MessageText(fault.reason));
}

ConstructionsFile ParseConstructions(std::string_view text, bool dwelling) {
  ConstructionsFile file;
  const std::vector<std::string> lines = SplitTextLines(text);
  if (lines.empty() || Trim(lines[0]) != kConstructionsFirstLine) {
    file.faults.push_back({1, Msg::kUvFileFirstLine});
    return file;
  }
  bool open = false;
  bool has_layers = false;
  bool flow_given = false;
  int open_line = 0;
  std::set<Element> rows;
  int element_line = 0;
  // Ends the open construction. In a dwelling's file a second construction for a row already taken
  // is a fault on its element line; kNone constructions may repeat.
  const auto close = [&](int line) {
    Construction& c = file.constructions.back();
    if (dwelling && c.element != Element::kNone && !rows.insert(c.element).second)
      file.faults.push_back({element_line ? element_line : line, Msg::kUvFileTwice});
    open = false;
  };
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Line numbers count from 1 and lines[0] was the first line, so index i is line i + 1.
    const int number = static_cast<int>(i) + 1;
    const std::string_view line = Trim(lines[i]);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    // rest is the trimmed text after the first space or tab, and is empty when the line is only a
    // word.
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
    if (word == "construction") {
      // A new construction before "end": the unclosed one is reported on its own opening line and
      // closed, so it still counts in the duplicate-row check.
      if (open) {
        file.faults.push_back({open_line, Msg::kUvFileOutside});
        close(number);
      }
      Construction c;
      c.name = CleanName(rest);
      file.constructions.push_back(std::move(c));
      open = true;
      has_layers = false;
      flow_given = false;
      open_line = number;
      element_line = 0;
      continue;
    }
    // Each line between constructions is a fault and is skipped.
    if (!open) {
      file.faults.push_back({number, Msg::kUvFileOutside});
      continue;
    }
    if (word == "end") {
      // Text after "end" is a fault, but the construction is closed anyway.
      if (!rest.empty()) file.faults.push_back({number, Msg::kUvFileFields});
      close(number);
      continue;
    }
    // Noted before ReadLine, so a duplicate row is reported on the line that gave the element.
    if (word == "element") element_line = number;
    Msg reason = Msg::kUvFileUnknownWord;
    if (!ReadLine(word, rest, file.constructions.back(), has_layers, flow_given, reason)) file.faults.push_back({number, reason});
  }
  // A construction still open at the end of the text is kept and reported on its opening line.
  if (open) {
    file.faults.push_back({open_line, Msg::kUvFileOutside});
    close(static_cast<int>(lines.size()));
  }
  return file;
}

std::vector<std::string> ConstructionsLines(const std::vector<Construction>& constructions) {
  // Each construction gets an element line, kNone as "none", and a layered one always gets its
  // heat-flow line, so reading back never falls to the default flow.
  std::vector<std::string> lines{std::string(kConstructionsFirstLine)};
  for (const Construction& c : constructions) {
    lines.push_back("construction " + CleanName(c.name));
    lines.push_back("element " + std::string(ElementKey(c.element)));
    if (c.floor) {
      const FloorInput& f = c.floor_input;
      lines.push_back("floor " + std::string(kFloorKinds[static_cast<std::size_t>(f.kind)]));
      lines.push_back("area " + FormatNumber(f.area));
      lines.push_back("perimeter " + FormatNumber(f.perimeter));
      lines.push_back("wall-thickness " + FormatNumber(f.wall_thickness));
      lines.push_back("insulation " + FormatNumber(f.insulation_mm) + " | " + FormatNumber(f.insulation_lambda));
      lines.push_back("other-resistance " + FormatNumber(f.other_r));
      lines.push_back("soil " + std::string(kSoils[static_cast<std::size_t>(f.soil)]));
      // Without edge insulation no edge line is written.
      if (f.edge != EdgeInsulation::kNone)
        lines.push_back("edge " + std::string(kEdges[static_cast<std::size_t>(f.edge)]) + " | " +
                        FormatNumber(f.edge_length_m) + " | " + FormatNumber(f.edge_mm) + " | " +
                        FormatNumber(f.edge_lambda));
    } else {
      lines.push_back("heat-flow " + std::string(kFlows[static_cast<std::size_t>(c.layered.heat_flow)]));
      for (const Layer& l : c.layered.layers) {
        switch (l.kind) {
          case LayerKind::kHomogeneous:
            lines.push_back("layer " + FormatNumber(l.thickness_mm) + " | " + FormatNumber(l.lambda) + " | " +
                            CleanName(l.name));
            break;
          case LayerKind::kAir: {
            std::string line = "air " + FormatNumber(l.thickness_mm) + " | " +
                               std::string(kVentilation[static_cast<std::size_t>(l.ventilation)]);
            if (l.ventilation == AirVentilation::kSlightly) line += " | " + FormatNumber(l.openings_mm2_per_m);
            lines.push_back(std::move(line));
            break;
          }
          case LayerKind::kBridged:
            lines.push_back("bridged " + FormatNumber(l.thickness_mm) + " | " + FormatNumber(l.lambda) + " | " +
                            FormatNumber(l.fraction) + " | " + CleanName(l.name) + " | " +
                            FormatNumber(l.bridge_lambda) + " | " + FormatNumber(l.bridge_fraction) + " | " +
                            CleanName(l.bridge_name));
            break;
        }
      }
    }
    lines.push_back("end");
  }
  return lines;
}

ConstructionsFile ReadConstructions(const std::string& path, bool dwelling) {
  std::vector<std::string> lines;
  TextReadLimits limits;
  // Files above 8 MiB (8 << 20 bytes) are not read.
  limits.max_file_bytes = std::size_t{8} << 20;
  const TextReadResult read = ReadTextLines(path, lines, limits);
  // A missing file is not an error: missing is set and unreadable stays empty. Any other failure
  // gives the reader's reason, or the generic unreadable message when there is none.
  if (!read.ok) {
    ConstructionsFile file;
    file.missing = read.missing;
    if (!read.missing) file.unreadable = read.reason.empty() ? MessageText(Msg::kUvFileUnreadable) : read.reason;
    return file;
  }
  // The lines are joined with CR LF and split again, so text from disk goes through the same
  // parser as text in memory.
  return ParseConstructions(JoinLinesCrLf(lines), dwelling);
}

FileResult WriteConstructions(const std::string& path, const std::vector<Construction>& constructions) {
  return WriteTextLines(path, ConstructionsLines(constructions));
}

FileResult SaveDwellingConstructions(const std::string& data_file, const std::vector<Construction>& constructions) {
  const std::string path = ConstructionsPathFor(data_file);
  // With no constructions the file is removed instead. std::filesystem::remove with an error_code
  // reports no error for a file that isn't there, so saving none twice succeeds.
  if (!constructions.empty()) return WriteConstructions(path, constructions);
  std::error_code error;
  std::filesystem::remove(path, error);
  FileResult result;
  if (error) {
    result.ok = false;
    result.reason = path + ": " + error.message();
  }
  return result;
}

LibraryWrite AddToLibrary(const std::string& path, const Construction& construction) {
  LibraryWrite write;
  // Read as a library (dwelling false), so several constructions of one row are allowed. A missing
  // file reads as empty, and the write creates it.
  ConstructionsFile file = ReadConstructions(path, false);
  // Any fault or read failure stops before writing and reports the first faulty line or the read
  // failure. Constructions that could not be read are therefore not written over.
  if (!file.unreadable.empty() || !file.faults.empty()) {
    write.ok = false;
    write.reason = file.unreadable.empty() ? LineFaultText(path, file.faults.front()) : path + ": " + file.unreadable;
    return write;
  }
  // Names are compared as CleanName writes them, so a new "A|B" replaces a stored "A/B". Only the
  // first match is replaced.
  const std::string name = CleanName(construction.name);
  bool found = false;
  for (Construction& c : file.constructions) {
    if (CleanName(c.name) != name) continue;
    c = construction;
    found = true;
    break;
  }
  if (!found) file.constructions.push_back(construction);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // The folder is made first, so a library can be written to a folder that doesn't exist yet.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  const FileResult result = WriteConstructions(path, file.constructions);
  write.ok = result.ok;
  // True only when a construction of the same name was found and the write succeeded.
  write.replaced = found && result.ok;
  write.reason = result.reason;
  return write;
}

std::string ConstructionsPathFor(const std::string& data_file) {
  const std::size_t slash = data_file.find_last_of('/');
  const std::size_t dot = data_file.find_last_of('.');
  // An extension counts only when the last dot comes more than one character after the last slash.
  // "dir/house.dbl" gives "dir/house.constructions.txt", while "dir.v2/house" and "dir/.dbl" keep
  // their whole name before the suffix.
  const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (has_extension ? data_file.substr(0, dot) : data_file) + ".constructions.txt";
}

std::string UserFile(const std::string& user_dir, std::string_view name) {
  // "/home/u" and "/home/u/" both give "/home/u/my_materials.txt", because a '/' is added only
  // when missing.
  if (user_dir.empty()) return {};
  std::string file = user_dir;
  if (file.back() != '/') file += '/';
  return file + std::string(name);
}

}  // namespace wendrel::construction
