/*
 * Parses the layout text format into a WindowLayout line by line, gathering every fault as "line
 * N: what" instead of stopping at the first. Tokenize cuts a line into leading bare words and
 * key=value attributes; Parser::ParseLine picks a handler by the first word, and the handler
 * checks the line and appends to the current page, section, row or menu. Parser carries state from
 * line to line: the open group, whether a row is open, the open menu and the set of names already
 * claimed. AllControls then walks a finished layout.
 */
#include "layout/layout_data.h"

#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "worksheet/whole_number.h"

namespace wendrel::layout {

namespace {

// Only space and tab separate tokens; any other character, a carriage return included, is part of
// a word.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct Attribute {
  std::string key;
  std::string value;
};

// One line cut into its leading words and its key=value attributes.
struct Tokens {
  std::vector<std::string> words;  // bare words before the first attribute
  std::vector<Attribute> attributes;
};

// The quoted value of `key` from just past its opening quote; `i` ends past
// the closing quote. \" \\ and \n are the escapes.
bool ReadQuotedValue(std::string_view line, size_t& i, const std::string& key, std::string& value,
                     std::string& error) {
  while (i < line.size()) {
    char c = line[i++];
    if (c == '"') {
      // The closing quote must end the line or be followed by a blank, so tag="1"x=2 is an error
      // rather than two attributes.
      if (i < line.size() && !IsBlank(line[i])) {
        error = "no blank after the quoted value of " + key;
        return false;
      }
      return true;
    }
    if (c != '\\') {
      value += c;
      continue;
    }
    // A backslash as the last character leaves the loop and is reported as an unterminated quote.
    if (i >= line.size()) break;
    char e = line[i++];
    if (e == '"' || e == '\\') {
      value += e;
    } else if (e == 'n') {
      value += '\n';
    } else {
      error = std::string("unknown escape \\") + e;
      return false;
    }
  }
  error = "unterminated quote in value of " + key;
  return false;
}

// The unquoted value of `key`, up to the next blank.
bool ReadPlainValue(std::string_view line, size_t& i, const std::string& key, std::string& value,
                    std::string& error) {
  // An empty value is allowed: in "hint= tag=1" the hint is "", because the loop stops at once on
  // the blank.
  size_t vstart = i;
  while (i < line.size() && !IsBlank(line[i])) {
    if (line[i] == '"' || line[i] == '=') {
      error = "value of " + key + " must be quoted";
      return false;
    }
    ++i;
  }
  value = std::string(line.substr(vstart, i - vstart));
  return true;
}

// Splits a line; on failure returns false with `error` set.
bool Tokenize(std::string_view line, Tokens& out, std::string& error) {
  // Bare words are taken only before the first attribute. "TEdit Ed0101 tag=12 caption=\"Area\""
  // gives the words TEdit and Ed0101 and the attributes tag=12 and caption=Area; a bare word after
  // tag=12 would be an error.
  size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) return true;
    if (line[i] == '"') {
      error = "quoted text without a key";
      return false;
    }
    size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != '=' && line[i] != '"') ++i;
    std::string word(line.substr(start, i - start));
    if (i < line.size() && line[i] == '"') {
      error = "quote inside '" + word + "'";
      return false;
    }
    if (i >= line.size() || line[i] != '=') {
      if (!out.attributes.empty()) {
        error = "expected key=value, found '" + word + "'";
        return false;
      }
      out.words.push_back(std::move(word));
      continue;
    }
    if (word.empty()) {
      error = "'=' without a key";
      return false;
    }
    ++i;  // past '='
    std::string value;
    const bool quoted = i < line.size() && line[i] == '"';
    if (quoted) ++i;
    if (!(quoted ? ReadQuotedValue(line, i, word, value, error) : ReadPlainValue(line, i, word, value, error)))
      return false;
    out.attributes.push_back({std::move(word), std::move(value)});
  }
}

// A whole number that fits an int.
bool ParseInt(const std::string& text, int& out) {
  const std::optional<long long> value = ParseWholeNumber(text);
  // The parsed number must also fit an int; out is written only on success, so on failure it keeps
  // its earlier value.
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(*value);
  return true;
}

bool ParseBool(const std::string& text, bool& out) {
  if (text == "true") {
    out = true;
    return true;
  }
  if (text == "false") {
    out = false;
    return true;
  }
  return false;
}

// Empty text gives no items, but empty parts are kept: "a||b" gives "a", "", "b", and "a|" gives
// "a", "".
std::vector<std::string> SplitItems(const std::string& text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  while (true) {
    size_t bar = text.find('|', start);
    // When no bar is left, bar is npos, so the length npos - start takes the rest of the text.
    items.push_back(text.substr(start, bar - start));
    if (bar == std::string::npos) return items;
    start = bar + 1;
  }
}

template <std::size_t N>
bool IsOneOf(const std::string& word, const char* const (&words)[N]) {
  for (const char* w : words)
    if (word == w) return true;
  return false;
}

// "BOX:what|BOX:what": the held boxes of a label, each a box number 1..400
// and the words that name it.
std::string ParseHeldBoxes(const std::string& text, std::vector<HeldBox>& held) {
  // Cleared first, so a later held= replaces an earlier one on the same line.
  held.clear();
  for (const std::string& part : SplitItems(text)) {
    // Only the first colon splits, so the text may hold colons: "12:Area|30:Height: m" gives box
    // 12 "Area" and box 30 "Height: m".
    const std::size_t colon = part.find(':');
    HeldBox box;
    if (colon == std::string::npos || !ParseInt(part.substr(0, colon), box.box) || box.box < 1 || box.box > 400)
      return "held wants BOX:text with a box from 1 to 400, not '" + part + "'";
    box.what = part.substr(colon + 1);
    held.push_back(std::move(box));
  }
  return "";
}

// Applies the attributes to a control; returns an error text or "".
std::string ApplyAttributes(const std::vector<Attribute>& attributes, Control& c) {
  // Attributes apply in line order. The first item= throws away items from an earlier items=,
  // later item= lines append, and an items= after them replaces them all.
  bool item_seen = false;
  for (const Attribute& a : attributes) {
    const std::string& k = a.key;
    const std::string& v = a.value;
    if (k == "tag") {
      if (!ParseInt(v, c.tag)) return "bad number for tag: '" + v + "'";
    } else if (k == "caption") {
      c.caption = v;
    } else if (k == "items") {
      c.items = SplitItems(v);
    } else if (k == "item") {
      if (!item_seen) c.items.clear();
      item_seen = true;
      c.items.push_back(v);
    } else if (k == "dec") {
      // ParseInt may have written c.decimals before the range check fails; the caller then drops
      // the whole control.
      if (!ParseInt(v, c.decimals) || (c.decimals != 0 && c.decimals != 2 && c.decimals != 3))
        return "dec must be 0, 2 or 3, not '" + v + "'";
    } else if (k == "enabled") {
      if (!ParseBool(v, c.enabled)) return "enabled must be true or false, not '" + v + "'";
    } else if (k == "visible") {
      if (!ParseBool(v, c.visible)) return "visible must be true or false, not '" + v + "'";
    } else if (k == "hint") {
      c.hint = v;
    } else if (k == "help") {
      c.help_keyword = v;
    } else if (k == "popup") {
      c.popup_menu = v;
    } else if (k == "col") {
      // -1 is allowed, as it stands for the next free column.
      if (!ParseInt(v, c.column) || c.column < -1) return "bad column: '" + v + "'";
    } else if (k == "span") {
      if (!ParseInt(v, c.column_span) || c.column_span < 1) return "bad span: '" + v + "'";
    } else if (k == "style") {
      c.style = v;
    } else if (k == "lookup") {
      if (!IsOneOf(v, kLookupKinds)) return "unknown lookup '" + v + "'";
      c.lookup = v;
    } else if (k == "chart") {
      if (!IsOneOf(v, kChartKinds)) return "unknown chart '" + v + "'";
      c.chart = v;
    } else if (k == "held") {
      std::string error = ParseHeldBoxes(v, c.held);
      if (!error.empty()) return error;
    } else if (k == "switches") {
      c.switches = v;
    } else if (k == "autohide") {
      if (!ParseBool(v, c.autohide)) return "autohide must be true or false, not '" + v + "'";
    } else {
      return "unknown key '" + k + "'";
    }
  }
  return "";
}

class Parser {
 public:
  ParseResult Run(const std::string& text) {
    std::string_view rest(text);
    // Drops a UTF-8 byte order mark, so the first keyword still matches.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    int number = 0;
    while (!rest.empty()) {
      // Lines are split on '\n' with a trailing '\r' removed, so CRLF files number their lines as
      // LF files do. A final newline adds no empty last line.
      size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      line_ = ++number;
      ParseLine(line);
    }
    // Unclosed blocks are reported at the line that opened them, remembered in group_line_ and
    // menu_line_.
    if (in_group_) Error(group_line_, "group " + CurrentSection().group.name + " has no endgroup");
    if (menu_ != nullptr) Error(menu_line_, "menu " + menu_->name + " has no endmenu");
    return std::move(result_);
  }

 private:
  void Error(int line, const std::string& what) {
    result_.errors.push_back("line " + std::to_string(line) + ": " + what);
  }
  void Error(const std::string& what) { Error(line_, what); }

  // Precondition: at least one page; every caller checks pages.empty() first or runs only when a
  // group is open.
  Page& CurrentPage() { return result_.layout.pages.back(); }
  Section& CurrentSection() { return CurrentPage().sections.back(); }

  void ParseLine(std::string_view line) {
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    // A '#' starts a comment only as the first character after leading blanks; later on a line it
    // is part of a token.
    if (first == line.size() || line[first] == '#') return;
    Tokens t;
    std::string error;
    if (!Tokenize(line, t, error)) return Error(error);
    if (t.words.empty()) return Error("line starts with an attribute");
    const std::string& word = t.words[0];
    if (word == "page") return OnPage(t);
    if (word == "group") return OnGroup(t);
    if (word == "endgroup") return OnEndGroup(t);
    if (word == "row") return OnRow(t);
    if (word == "menu" || word == "popup") return OnMenu(t);
    if (word == "endmenu") return OnEndMenu(t);
    if (word == "item") return OnItem(t);
    // Only classes marked control_line reach OnControl; "TMenuItem" or "TArray" here is reported
    // as unknown.
    if (IsControlLineClass(word)) return OnControl(t);
    Error("unknown keyword or class '" + word + "'");
  }

  // Checks "KEYWORD NAME"; returns false after reporting.
  bool NameOnly(const Tokens& t) {
    if (t.words.size() < 2) {
      Error(t.words[0] + " without a name");
      return false;
    }
    if (t.words.size() > 2) {
      Error("unexpected '" + t.words[2] + "' after the name");
      return false;
    }
    return true;
  }

  // Names are unique across pages, groups, controls, menus and items alike. Here the comparison is
  // exact, so "Ed01" and "ed01" both pass.
  bool ClaimName(const std::string& name) {
    if (!names_.insert(name).second) {
      Error("duplicate name " + name);
      return false;
    }
    return true;
  }

  void OnPage(const Tokens& t) {
    if (!NameOnly(t)) return;
    Page page;
    page.name = t.words[1];
    for (const Attribute& a : t.attributes) {
      if (a.key != "caption") return Error("unknown key '" + a.key + "' for a page");
      page.caption = a.value;
    }
    // A page with a bad key or a taken name is not added, so the lines after it go to the page
    // before.
    if (!ClaimName(page.name)) return;
    if (in_group_) {
      Error("group " + CurrentSection().group.name + " has no endgroup");
      in_group_ = false;
    }
    result_.layout.pages.push_back(std::move(page));
    // A control right after the page line opens a new row on this page.
    row_open_ = false;
  }

  void OnGroup(const Tokens& t) {
    if (!NameOnly(t)) return;
    if (result_.layout.pages.empty()) return Error("group outside a page");
    if (in_group_) return Error("group inside group " + CurrentSection().group.name);
    Section section;
    section.group.name = t.words[1];
    section.group.kind = ComponentKind::kGroupBox;
    section.group.class_name = std::string(ClassNameOf(ComponentKind::kGroupBox));
    std::string error = ApplyAttributes(t.attributes, section.group);
    if (!error.empty()) return Error(error);
    // A group that fails is not added and in_group_ stays false, so its rows land straight on the
    // page and its endgroup is then reported as "endgroup without group".
    if (!ClaimName(section.group.name)) return;
    CurrentPage().sections.push_back(std::move(section));
    in_group_ = true;
    group_line_ = line_;
    row_open_ = false;
  }

  void OnEndGroup(const Tokens& t) {
    if (t.words.size() > 1 || !t.attributes.empty()) return Error("endgroup takes no arguments");
    if (!in_group_) return Error("endgroup without group");
    in_group_ = false;
    row_open_ = false;
  }

  // Makes sure the current section can take rows: the open group, or a
  // section straight on the page.
  void EnsureSection() {
    Page& page = CurrentPage();
    // A new ungrouped section is needed when the page has none or its last one belongs to a group
    // that is now closed; rows following one another outside groups share one section.
    if (!in_group_ && (page.sections.empty() || !page.sections.back().group.name.empty()))
      page.sections.emplace_back();
  }

  void OnRow(const Tokens& t) {
    if (t.words.size() > 1 || !t.attributes.empty()) return Error("row takes no arguments");
    if (result_.layout.pages.empty()) return Error("row outside a page");
    EnsureSection();
    // Each row line starts a new row, even when the previous row is still empty.
    CurrentSection().rows.emplace_back();
    row_open_ = true;
  }

  void OnControl(const Tokens& t) {
    if (!NameOnly(t)) return;
    if (result_.layout.pages.empty()) return Error("control " + t.words[1] + " outside a page");
    Control c;
    c.class_name = t.words[0];
    c.kind = KindOfClassOrNone(c.class_name);
    c.name = t.words[1];
    std::string error = ApplyAttributes(t.attributes, c);
    if (!error.empty()) return Error(error);
    if (!ClaimName(c.name)) return;
    // A control with no row line before it opens a row; later controls join that row until the
    // next row, group, endgroup or page line.
    if (!row_open_) {
      EnsureSection();
      CurrentSection().rows.emplace_back();
      row_open_ = true;
    }
    CurrentSection().rows.back().controls.push_back(std::move(c));
  }

  void OnMenu(const Tokens& t) {
    if (!NameOnly(t)) return;
    if (menu_ != nullptr) return Error("menu inside menu " + menu_->name);
    Menu menu;
    menu.name = t.words[1];
    for (const Attribute& a : t.attributes) {
      if (a.key != "caption") return Error("unknown key '" + a.key + "' for a menu");
      menu.caption = a.value;
    }
    if (!ClaimName(menu.name)) return;
    // "popup" blocks go to the pop-up menus, "menu" blocks to the bar in file order.
    auto& menus = t.words[0] == "popup" ? result_.layout.popups : result_.layout.main_menu;
    menus.push_back(std::move(menu));
    // The pointer into the vector stays valid: while a menu is open, OnMenu refuses a new one and
    // OnItem appends to the open menu's items, so neither menu vector grows.
    menu_ = &menus.back();
    menu_line_ = line_;
  }

  void OnEndMenu(const Tokens& t) {
    if (t.words.size() > 1 || !t.attributes.empty()) return Error("endmenu takes no arguments");
    if (menu_ == nullptr) return Error("endmenu without menu");
    menu_ = nullptr;
  }

  // An item of the open menu, or without one an item straight on the menu bar.
  void OnItem(const Tokens& t) {
    if (!NameOnly(t)) return;
    MenuItem item;
    item.name = t.words[1];
    for (const Attribute& a : t.attributes) {
      if (a.key == "caption") {
        item.caption = a.value;
      } else if (a.key == "tag") {
        if (!ParseInt(a.value, item.tag)) return Error("bad number for tag: '" + a.value + "'");
      } else if (a.key == "action") {
        if (!IsOneOf(a.value, kMenuActions)) return Error("unknown action '" + a.value + "'");
        item.action = a.value;
      } else if (a.key == "visible") {
        if (!ParseBool(a.value, item.visible)) return Error("visible must be true or false, not '" + a.value + "'");
      } else {
        return Error("unknown key '" + a.key + "' for a menu item");
      }
    }
    if (!ClaimName(item.name)) return;
    if (menu_ != nullptr) {
      menu_->items.push_back(std::move(item));
      return;
    }
    // An item outside any menu becomes an item straight on the bar; only its name, caption and
    // action go into the Menu.
    Menu on_bar;
    on_bar.name = std::move(item.name);
    on_bar.caption = std::move(item.caption);
    on_bar.action = std::move(item.action);
    result_.layout.main_menu.push_back(std::move(on_bar));
  }

  ParseResult result_;
  std::set<std::string> names_;
  Menu* menu_ = nullptr;  // the menu whose items follow
  int menu_line_ = 0;
  int line_ = 0;
  int group_line_ = 0;
  bool in_group_ = false;
  bool row_open_ = false;
};

}  // namespace

// A fresh Parser for each call, so no names or open blocks carry over from one text to the next.
ParseResult ParseLayout(const std::string& text) { return Parser().Run(text); }

// The pointers point into `layout` and stay valid only while its vectors are not changed; menus
// and their items are not included.
std::vector<const Control*> AllControls(const WindowLayout& layout) {
  std::vector<const Control*> all;
  for (const Page& page : layout.pages) {
    for (const Section& section : page.sections) {
      if (!section.group.name.empty()) all.push_back(&section.group);
      for (const Row& row : section.rows)
        for (const Control& c : row.controls) all.push_back(&c);
    }
  }
  return all;
}

}  // namespace wendrel::layout
