// A language file: its lines split into their parts and applied to a window
// of stand-in components and to a message table.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "language/apply_language.h"
#include "language/lang_file.h"
#include "persistence/text_lines.h"

using namespace wendrel;

namespace {

// A component that keeps what it is told, like a label or a combo box.
class StandInComponent : public LanguageComponent {
 public:
  void SetCaption(const std::string& text) override { caption_ = text; }
  void SetHint(const std::string& text) override { hint_ = text; }
  void ClearItems() override { items_.clear(); }
  void AppendItem(const std::string& text) override {
    if (items_.size() < 1000) items_.push_back(text);
  }
  bool ReplaceItem(int index, const std::string& text) override {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return false;
    items_[static_cast<std::size_t>(index)] = text;
    return true;
  }

 private:
  std::string caption_, hint_;
  std::vector<std::string> items_{"a", "b", "c"};
};

// Every name that starts like a control of the window has a component.
class StandInWindow : public ComponentSink {
 public:
  LanguageComponent* FindComponent(std::string_view name) override {
    if (name.size() < 2 || name.size() > 16) return nullptr;
    return &components_[std::string(name)];
  }

 private:
  std::map<std::string, StandInComponent> components_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = SplitTextLines(fuzz::AsText(data, size));
  for (const std::string& line : lines) (void)SplitLangLine(line);
  StandInWindow window;
  MessageTable messages;
  const ApplyResult result = ApplyLanguage(lines, window, messages);
  if (!result.ok) {
    fuzz::Require(result.failed_line >= 1 && result.failed_line <= lines.size(),
                  "a failure names a line of the file");
  }
  for (int index = 1; index <= kMessageCount; ++index) {
    fuzz::Require(messages.Get(index).size() <= kMessageMax, "a message holds at most 127 bytes");
  }
  // The message lines the language tools write read back as the same table.
  MessageTable again;
  StandInWindow other;
  const std::vector<std::string> written = WriteMessageLines(messages, 0);
  (void)ApplyLanguage(written, other, again);
  for (int index = 1; index <= kMessageCount; ++index) {
    if (!messages.Get(index).empty() && messages.Get(index).find('=') == std::string::npos &&
        messages.Get(index).find_first_of("\r\n") == std::string::npos) {
      fuzz::Require(again.Get(index) == messages.Get(index), "a written message reads back");
    }
  }
  return 0;
}
