/*
 * Applies a language file line by line: each line is split with SplitLangLine and handled by the
 * component kind of its class. Message lines go to the message table, and every other line goes to
 * the window component that the sink finds by name. The first message index or radio item that
 * cannot be read stops the loop with a failed ApplyResult carrying its 1-based line number, and
 * earlier changes stay in place. The two-argument overload copies the program-wide table in,
 * applies the lines and copies the table back, even after a failure.
 */
#include "language/apply_language.h"

#include <optional>

#include "layout/component_kind.h"
#include "worksheet/whole_number.h"
#include "worksheet/worksheet.h"

namespace wendrel {

namespace {

using layout::ComponentKind;

// A whole number after optional leading blanks. Numbers too large for an
// int come back as a value no index has.
std::optional<long long> ParseWhole(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // Only blanks and tabs are skipped before the number is read, so " 12" and "\t12" both give 12.
  return ParseWholeNumber(text);
}

// A tab sheet takes its caption (the text on its tab) like a label does, so
// the page tabs "Project", "Reports" and "Configuration" follow the language.
bool IsCaptionKind(ComponentKind kind) {
  return kind == ComponentKind::kLabel || kind == ComponentKind::kStaticText || kind == ComponentKind::kCheckBox ||
         kind == ComponentKind::kButton || kind == ComponentKind::kSpeedButton || kind == ComponentKind::kTabSheet;
}

}  // namespace

ApplyResult ApplyLanguage(const std::vector<std::string>& lines, ComponentSink& sink,
                          MessageTable& messages) {
  ApplyResult result;
  // The failure is recorded in result and a copy of it is returned, so each early return hands
  // back ok false with the line number and reason.
  auto fail = [&result](std::size_t line_number, std::string reason) {
    result.ok = false;
    result.failed_line = line_number;
    result.reason = std::move(reason);
    return result;
  };

  for (std::size_t n = 0; n < lines.size(); ++n) {
    const LangLine line = SplitLangLine(lines[n]);
    const ComponentKind kind = line.kind;

    if (kind == ComponentKind::kMessageArray) {
      const auto index = ParseWhole(line.component);
      if (!index) return fail(n + 1, "message index is not a number: " + CutUtf8(line.component, 40));
      // An index outside 1..kMessageIndexMax is skipped without failing; "WnD.0000:TArray;x"
      // parses to 0 and changes nothing. The message text is the key, so it ends before the line's
      // first "=".
      if (*index >= 1 && *index <= kMessageIndexMax) messages.Set(static_cast<int>(*index), line.key);
      continue;
    }

    // SplitLangLine gives an empty component part when the separators are out of order, as in
    // "X:TLabel;a.b", where the "." lies after the ":"; such lines are skipped.
    if (line.component.empty()) continue;
    LanguageComponent* component = sink.FindComponent(line.component);
    if (component == nullptr) continue;

    if (IsCaptionKind(kind)) {
      if (line.key == "Hint") {
        component->SetHint(line.value);
      } else {
        component->SetCaption(line.key);
      }
    } else if (kind == ComponentKind::kGroupBox || kind == ComponentKind::kMenuItem) {
      component->SetCaption(line.key);
    } else if (kind == ComponentKind::kMemo) {
      if (line.key == "Hint") component->SetHint(line.value);
    } else if (kind == ComponentKind::kEdit) {
      // Every TEdit line sets the hint from the value, whatever its key; a line without "=" has an
      // empty value and so clears the hint.
      component->SetHint(line.value);
    } else if (kind == ComponentKind::kComboBox) {
      if (line.key == "Hint") component->SetHint(line.value);
      // The list is cleared before the item is appended, so a run Items[0], Items[1], … rebuilds
      // the list. A run that starts at Items[1] adds to the items already there.
      if (line.key == "Items[0]") component->ClearItems();
      if (line.key.starts_with("Items")) component->AppendItem(line.value);
      // This is called for every combo box line, a Hint line included.
      component->ItemsChanged();
    } else if (kind == ComponentKind::kRadioGroup || kind == ComponentKind::kChart) {
      if (line.key.starts_with("Items")) {
        const std::string_view key = line.key;
        const std::size_t close = key.find(']');
        // The index lies between position 6, just past "Items[", and the first "]": for "Items[3]"
        // the first "]" is at 7 and the text is "3". A key with no "]" before or at position 6
        // fails.
        const auto index = close == std::string_view::npos || close < 6
                               ? std::nullopt
                               : ParseWhole(key.substr(6, close - 6));
        if (!index) return fail(n + 1, "radio item index is not a number: " + CutUtf8(line.key, 40));
        // Negative indexes and indexes above 1,000,000 are refused before the cast to int, so the
        // cast cannot overflow; they count as no such item.
        const bool exists = *index >= 0 && *index <= 1'000'000 &&
                            component->ReplaceItem(static_cast<int>(*index), line.value);
        if (!exists) return fail(n + 1, "no such radio item: " + CutUtf8(line.key, 40));
      } else {
        component->SetCaption(line.key);
      }
    }
  }
  return result;
}

ApplyResult ApplyLanguage(const std::vector<std::string>& lines, ComponentSink& sink) {
  MessageTable messages = MessageTable::FromProgram();
  const ApplyResult result = ApplyLanguage(lines, sink, messages);
  // The table is stored whether or not the applying failed, so messages set before a failing line
  // reach the program.
  messages.StoreToProgram();
  return result;
}

}  // namespace wendrel
