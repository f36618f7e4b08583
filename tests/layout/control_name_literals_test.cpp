// The window finds its controls by the constants generated from the layout
// file (ctl::kEd0101), never by a name written as a string: a misspelt
// constant does not compile, a misspelt string finds nothing at run time.
// This guard reads every source of app/ and fails, by file and line, on a
// string literal that holds a control name ("Ed0101": two letters, a
// capital and a small one, then four digits). The controls the program
// builds outside the layout file have their names in one header.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace wendrel {
namespace {

namespace fs = std::filesystem;

// The one file of app/ that may spell control names.
constexpr std::string_view kNamesHeader = "widgets/built_control_names.h";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Whether `text` holds a control name: a capital and a small letter, four
// digits, not inside a longer word or number ("Ed0101", "Bu0701Click"; not
// "WnD.0012", "xEd0101", "Ed01011").
bool HoldsControlName(std::string_view text) {
  for (std::size_t i = 0; i + 6 <= text.size(); ++i) {
    if (i > 0 && IsWordChar(text[i - 1])) continue;
    if (!std::isupper(static_cast<unsigned char>(text[i])) || !std::islower(static_cast<unsigned char>(text[i + 1])))
      continue;
    if (!IsDigit(text[i + 2]) || !IsDigit(text[i + 3]) || !IsDigit(text[i + 4]) || !IsDigit(text[i + 5])) continue;
    if (i + 6 < text.size() && IsDigit(text[i + 6])) continue;
    return true;
  }
  return false;
}

struct Literal {
  int line;
  std::string text;
};

// The string literals of a C++ source, with the line each starts on;
// comments and character literals are skipped, raw strings are read whole.
std::vector<Literal> StringLiterals(const std::string& source) {
  std::vector<Literal> literals;
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = source.size();
  auto advance = [&](std::size_t to) {
    for (; i < to && i < n; ++i)
      if (source[i] == '\n') ++line;
  };
  while (i < n) {
    const char c = source[i];
    if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      advance(source.find('\n', i) == std::string::npos ? n : source.find('\n', i));
    } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      const std::size_t end = source.find("*/", i + 2);
      advance(end == std::string::npos ? n : end + 2);
    } else if (c == 'R' && i + 1 < n && source[i + 1] == '"' && (i == 0 || !IsWordChar(source[i - 1]) ||
                                                                  source[i - 1] == 'u' || source[i - 1] == 'L' ||
                                                                  source[i - 1] == '8' || source[i - 1] == 'U')) {
      const std::size_t open = source.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = source.find(close, open + 1);
      const std::size_t stop = end == std::string::npos ? n : end;
      literals.push_back({line, source.substr(open + 1, stop - open - 1)});
      advance(end == std::string::npos ? n : end + close.size());
    } else if (c == '\'') {
      // A character literal ('"', '\'', u'0'), or a digit separator (1'000).
      std::size_t close = std::string::npos;
      if (i + 2 < n && source[i + 1] != '\\' && source[i + 2] == '\'') close = i + 2;
      if (i + 1 < n && source[i + 1] == '\\') close = source.find('\'', i + 2 + (i + 2 < n && source[i + 2] == '\'' ? 1 : 0));
      advance(close == std::string::npos ? i + 1 : close + 1);
    } else if (c == '"') {
      const int start_line = line;
      std::string text;
      ++i;
      while (i < n && source[i] != '"' && source[i] != '\n') {
        if (source[i] == '\\' && i + 1 < n) text += source[i++];
        text += source[i++];
      }
      literals.push_back({start_line, text});
      advance(i + 1);
    } else {
      advance(i + 1);
    }
  }
  return literals;
}

TEST(ControlNameLiteralsTest, TheScannerFindsANameInAStringAndNotInACommentOrAnotherWord) {
  const std::string source =
      "// Ed0101 in a comment, and \"Ed0102\" quoted in one\n"
      "/* \"Bu0701\" */ int x = 1'000; QChar q(u'\"'), r('\\''); char e = '\\x41';\n"
      "auto* edit = Find(u\"Ed0103\");\n"
      "const char* raw = R\"(Lb0104)\";\n"
      "QString a = QStringLiteral(\"WnD.0012\") + \"xEd0105\" + \"Ed01066\" + \"Lb14%1\";\n"
      "QString b = \"a \\\" quote\" \"Mn00Edit\" \"ed0107\" \"Bu0701Click\";\n";
  std::vector<std::string> found;
  std::vector<int> lines;
  for (const Literal& literal : StringLiterals(source)) {
    if (!HoldsControlName(literal.text)) continue;
    found.push_back(literal.text);
    lines.push_back(literal.line);
  }
  EXPECT_EQ(found, (std::vector<std::string>{"Ed0103", "Lb0104", "Bu0701Click"}));
  EXPECT_EQ(lines, (std::vector<int>{3, 4, 6}));
}

TEST(ControlNameLiteralsTest, NoSourceOfTheWindowNamesAControlByAString) {
  const fs::path app = fs::path(WENDREL_SOURCE_DIR) / "app";
  ASSERT_TRUE(fs::is_directory(app)) << app;
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(app)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    const std::string relative = path.lexically_relative(app).generic_string();
    if (relative == kNamesHeader) continue;
    ++files;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (const Literal& literal : StringLiterals(text.str())) {
      EXPECT_FALSE(HoldsControlName(literal.text))
          << "app/" << relative << ":" << literal.line << ": the control name in \"" << literal.text
          << "\" is a constant of layout/control_names.h (ctl::k...)";
    }
  }
  EXPECT_GT(files, 50) << "the window's sources were not found";
}

}  // namespace
}  // namespace wendrel
