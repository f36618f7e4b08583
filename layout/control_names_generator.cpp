// Writes layout/control_names.h from the window layout file at build time:
//
//   wendrel-control-names LAYOUT_FILE OUTPUT_HEADER
//
// One constant per name of the layout file (ctl::kEd0101), the table
// layout::kControls of each control's kind, page and tag in layout order, and
// the table's indexes in name order for the look-up by name. A layout the
// parser finds fault with, or a name that is no C++ name or differs from
// another only in case, stops the build with the reason. The header is
// rewritten only when its text changes.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "layout/layout_data.h"

namespace {

using wendrel::layout::ComponentKind;

struct Entry {
  std::string name;
  ComponentKind kind = ComponentKind::kNone;
  std::string page;
  int worksheet_page = 0;
  int tag = 0;
  std::string switches;
};

std::string KindName(ComponentKind kind) {
  // The enumerator of a kind: "TEdit" is kEdit, "TArray" kMessageArray.
  if (kind == ComponentKind::kMessageArray) return "kMessageArray";
  return "k" + std::string(wendrel::layout::ClassNameOf(kind).substr(1));
}

int WorksheetPageOf(const std::string& caption) {
  if (caption.empty() || caption.size() > 2) return 0;
  int n = 0;
  for (const char c : caption) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 13 ? n : 0;
}

bool IsIdentifier(const std::string& name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// A C++ string literal of plain text (page captions: printable UTF-8).
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::vector<Entry> Entries(const wendrel::layout::WindowLayout& layout) {
  std::vector<Entry> entries;
  auto add_control = [&](const wendrel::layout::Control& c, const std::string& page) {
    entries.push_back({c.name, c.kind, page, WorksheetPageOf(page), c.tag, c.switches});
  };
  for (const wendrel::layout::Page& page : layout.pages) {
    entries.push_back({page.name, ComponentKind::kTabSheet, page.caption, WorksheetPageOf(page.caption), 0, ""});
    for (const wendrel::layout::Section& section : page.sections) {
      if (!section.group.name.empty()) add_control(section.group, page.caption);
      for (const wendrel::layout::Row& row : section.rows)
        for (const wendrel::layout::Control& c : row.controls) add_control(c, page.caption);
    }
  }
  for (const wendrel::layout::Menu& menu : layout.main_menu) {
    entries.push_back({menu.name, ComponentKind::kMenuItem, "", 0, 0, ""});
    for (const wendrel::layout::MenuItem& item : menu.items)
      entries.push_back({item.name, ComponentKind::kMenuItem, "", 0, item.tag, ""});
  }
  for (const wendrel::layout::Menu& popup : layout.popups) {
    entries.push_back({popup.name, ComponentKind::kPopupMenu, "", 0, 0, ""});
    for (const wendrel::layout::MenuItem& item : popup.items)
      entries.push_back({item.name, ComponentKind::kMenuItem, "", 0, item.tag, ""});
  }
  return entries;
}

std::string Header(const std::string& layout_name, const std::vector<Entry>& entries) {
  std::map<std::string, std::size_t> by_lower;
  for (std::size_t i = 0; i < entries.size(); ++i) by_lower.emplace(Lower(entries[i].name), i);

  std::ostringstream out;
  out << "// Generated from " << layout_name << " at build time by wendrel-control-names; do not edit.\n"
      << "// ctl::kEd0101 is the control \"Ed0101\" of the layout file; layout::kControls\n"
      << "// holds each control's kind, page and tag in layout order.\n"
      << "#pragma once\n\n#include <cstdint>\n\n#include \"layout/control_name.h\"\n\n"
      << "namespace wendrel::ctl {\n\n";
  for (std::size_t i = 0; i < entries.size(); ++i)
    out << "inline constexpr layout::ControlName k" << entries[i].name << "{\"" << entries[i].name << "\", u\""
        << entries[i].name << "\", " << i << "};\n";
  out << "\n}  // namespace wendrel::ctl\n\nnamespace wendrel::layout {\n\n"
      << "inline constexpr ControlEntry kControls[] = {\n";
  for (const Entry& e : entries) {
    out << "    {ctl::k" << e.name << ", ComponentKind::" << KindName(e.kind) << ", " << Quoted(e.page) << ", "
        << e.worksheet_page << ", " << e.tag << ", " << (e.switches.empty() ? "nullptr" : "&ctl::k" + e.switches)
        << "},\n";
  }
  out << "};\n\n// The rows of kControls in the order of their names without regard to case.\n"
      << "inline constexpr std::uint16_t kControlsByName[] = {";
  std::size_t n = 0;
  for (const auto& [lower, index] : by_lower) out << (n++ % 16 == 0 ? "\n    " : " ") << index << ",";
  out << "\n};\n\n"
      << "// The entry of a name, compared without regard to case; null for none.\n"
      << "constexpr const ControlEntry* FindControl(std::string_view name) {\n"
      << "  return FindControlIn(kControls, kControlsByName, name);\n}\n\n"
      << "// The entry of a generated name.\n"
      << "constexpr const ControlEntry& EntryOf(const ControlName& name) {\n"
      << "  return kControls[name.Index()];\n}\n\n"
      << "}  // namespace wendrel::layout\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wendrel-control-names LAYOUT_FILE OUTPUT_HEADER\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const wendrel::layout::ParseResult parsed = wendrel::layout::ParseLayout(text.str());
  bool failed = false;
  for (const std::string& error : parsed.errors) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    failed = true;
  }
  const std::vector<Entry> entries = Entries(parsed.layout);
  std::set<std::string> lower_names;
  for (const Entry& e : entries) {
    if (!IsIdentifier(e.name)) {
      std::fprintf(stderr, "%s: the name '%s' is no C++ name\n", argv[1], e.name.c_str());
      failed = true;
    }
    if (!lower_names.insert(Lower(e.name)).second) {
      std::fprintf(stderr, "%s: the name '%s' differs from another only in case\n", argv[1], e.name.c_str());
      failed = true;
    }
    if (!e.switches.empty() && std::none_of(entries.begin(), entries.end(), [&](const Entry& other) {
          return other.name == e.switches && other.kind == ComponentKind::kEdit;
        })) {
      std::fprintf(stderr, "%s: %s switches '%s', which is no edit of the layout\n", argv[1], e.name.c_str(),
                   e.switches.c_str());
      failed = true;
    }
  }
  if (entries.size() > 65535) {
    std::fprintf(stderr, "%s: more names than the table holds\n", argv[1]);
    failed = true;
  }
  if (failed) return 1;

  std::string layout_name = argv[1];
  layout_name = layout_name.substr(layout_name.find_last_of("/\\") + 1);
  const std::string header = Header(layout_name, entries);
  {
    std::ifstream old(argv[2], std::ios::binary);
    std::ostringstream old_text;
    if (old) old_text << old.rdbuf();
    if (old && old_text.str() == header) return 0;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << header;
  if (!out.flush()) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
