// One term per thing: no text the program ships uses a word the glossary
// (data/glossary.txt) lists as not to be used, in Dutch or in English. A hit
// names its file and line, the word and the term to use instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace wendrel {
namespace {

namespace fs = std::filesystem;

struct Avoided {
  std::string word;                     // lower case, without its * marks
  bool any_start = false;               // "*word"
  bool any_end = false;                 // "word*"
  std::vector<std::string> exceptions;  // lower case
};

struct Concept {
  std::string name, english, dutch;
  std::vector<Avoided> avoid_dutch, avoid_english;
};

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Split(const std::string& text, char mark) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, mark)) parts.push_back(Trim(part));
  if (!text.empty() && text.back() == mark) parts.emplace_back();
  return parts;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<Avoided> AvoidedWords(const std::string& field) {
  std::vector<Avoided> words;
  for (const std::string& item : Split(field, ',')) {
    if (item.empty()) continue;
    std::vector<std::string> parts = Split(item, '!');
    Avoided a;
    std::string word = parts[0];
    a.any_start = !word.empty() && word.front() == '*';
    a.any_end = word.size() > 1 && word.back() == '*';
    word = word.substr(a.any_start ? 1 : 0, word.size() - (a.any_start ? 1 : 0) - (a.any_end ? 1 : 0));
    a.word = Lower(word);
    for (std::size_t i = 1; i < parts.size(); ++i) a.exceptions.push_back(Lower(parts[i]));
    words.push_back(a);
  }
  return words;
}

// The glossary's concepts; a line that is not five fields is a fault.
std::vector<Concept> ParseGlossary(const std::string& text, std::vector<std::string>& faults) {
  std::vector<Concept> concepts;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = Split(line, '|');
    if (fields.size() != 5) {
      faults.push_back("glossary line " + std::to_string(n) + " has " + std::to_string(fields.size()) +
                       " fields, not 5: " + line);
      continue;
    }
    concepts.push_back({fields[0], fields[1], fields[2], AvoidedWords(fields[3]), AvoidedWords(fields[4])});
  }
  return concepts;
}

// Letters, digits, hyphens and every byte of a multi-byte character belong
// to a word.
bool WordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || std::isalnum(b) != 0 || c == '-';
}

bool WholeAt(const std::string& text, std::size_t at, std::size_t length, bool any_start, bool any_end,
             const std::string& word) {
  if (!any_start && WordByte(word.front()) && at > 0 && WordByte(text[at - 1])) return false;
  if (!any_end && WordByte(word.back()) && at + length < text.size() && WordByte(text[at + length])) return false;
  return true;
}

// Whether an exception holding the word covers its place in the line.
bool Excepted(const std::string& lower, std::size_t at, std::size_t length, const Avoided& a) {
  for (const std::string& e : a.exceptions) {
    for (std::size_t q = lower.find(e); q != std::string::npos; q = lower.find(e, q + 1))
      if (q <= at && q + e.size() >= at + length && WholeAt(lower, q, e.size(), false, false, e)) return true;
  }
  return false;
}

// Every avoided word of one language in a text, as "file:line: ..." lines.
std::vector<std::string> Hits(const std::vector<Concept>& glossary, const std::string& name, const std::string& text,
                              bool dutch) {
  std::vector<std::string> hits;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const std::string lower = Lower(line);
    for (const Concept& c : glossary) {
      for (const Avoided& a : dutch ? c.avoid_dutch : c.avoid_english) {
        for (std::size_t at = lower.find(a.word); at != std::string::npos; at = lower.find(a.word, at + 1)) {
          if (!WholeAt(lower, at, a.word.size(), a.any_start, a.any_end, a.word)) continue;
          if (Excepted(lower, at, a.word.size(), a)) continue;
          hits.push_back(name + ":" + std::to_string(n) + ": \"" + line.substr(at, a.word.size()) + "\" for " +
                         c.name + ": use \"" + (dutch ? c.dutch : c.english) + "\"");
        }
      }
    }
  }
  return hits;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kResources = WENDREL_RESOURCE_DIR;

std::vector<Concept> ShippedGlossary() {
  std::vector<std::string> faults;
  const std::vector<Concept> glossary = ParseGlossary(ReadFile(kResources / "data/glossary.txt"), faults);
  EXPECT_TRUE(faults.empty()) << faults.front();
  return glossary;
}

// A text is Dutch when it is the Dutch twin of an English one: compn.lng, a
// guide page N_*, or a file whose name ends in "n" beside one without it or
// with "e" in its place (t11n.txt beside t11e.txt, t03n.txt beside t03.txt).
bool IsDutch(const fs::path& path) {
  const std::string stem = path.stem().string();
  const std::string ext = path.extension().string();
  if (stem.starts_with("N_")) return true;
  if (stem.starts_with("E_") || stem.empty() || stem.back() != 'n') return false;
  const std::string base = stem.substr(0, stem.size() - 1);
  const fs::path folder = path.parent_path();
  return fs::exists(folder / (base + ext)) || fs::exists(folder / (base + "e" + ext));
}

TEST(Glossary, EveryLineHasItsFiveFieldsAndNoTermIsItsOwnAvoidedWord) {
  const std::vector<Concept> glossary = ShippedGlossary();
  ASSERT_GE(glossary.size(), 12u);
  for (const Concept& c : glossary) {
    EXPECT_FALSE(c.english.empty() || c.dutch.empty()) << c.name;
    EXPECT_TRUE(Hits(glossary, "term", c.dutch, true).empty()) << c.name << ": " << c.dutch;
    EXPECT_TRUE(Hits(glossary, "term", c.english, false).empty()) << c.name << ": " << c.english;
  }
}

// Every shipped text: the language files, the measures, the tables, the
// compliance table's fuel names, the help and guide pages and their contents.
TEST(Glossary, NoShippedTextUsesAnAvoidedWord) {
  const std::vector<Concept> glossary = ShippedGlossary();
  std::vector<std::string> hits;
  int dutch_files = 0;
  int english_files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kResources)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".txt" && path.extension() != ".lng")) continue;
    if (path.filename() == "glossary.txt") continue;
    const std::string name = fs::relative(path, kResources).string();
    const std::string text = ReadFile(path);
    std::vector<std::string> found;
    if (path.filename() == "part_l_2006.txt") {
      // "name ENGLISH | DUTCH": the Dutch fuel names after the bar.
      std::istringstream in(text);
      std::string line, english, dutch;
      while (std::getline(in, line)) {
        const std::size_t bar = Trim(line).starts_with("name ") ? line.find('|') : std::string::npos;
        english += (bar == std::string::npos ? line : line.substr(0, bar)) + "\n";
        dutch += (bar == std::string::npos ? "" : line.substr(bar + 1)) + "\n";
      }
      found = Hits(glossary, name, english, false);
      const std::vector<std::string> more = Hits(glossary, name, dutch, true);
      found.insert(found.end(), more.begin(), more.end());
      ++dutch_files;
      ++english_files;
    } else {
      const bool dutch = IsDutch(path);
      found = Hits(glossary, name, text, dutch);
      ++(dutch ? dutch_files : english_files);
    }
    hits.insert(hits.end(), found.begin(), found.end());
  }
  EXPECT_GE(dutch_files, 60) << "the Dutch texts were not found under " << kResources;
  EXPECT_GE(english_files, 60);
  std::sort(hits.begin(), hits.end());
  std::string all;
  for (const std::string& hit : hits) all += hit + "\n";
  EXPECT_TRUE(hits.empty()) << hits.size() << " avoided words:\n" << all;
}

// A planted text: each avoided word is found with its file and line, whole
// words only, and an exception or a longer word lets it pass.
TEST(Glossary, FindsAPlantedAvoidedWordByFileAndLine) {
  std::vector<std::string> faults;
  const std::vector<Concept> glossary = ParseGlossary(
      "# test\n"
      "cylinder | cylinder | voorraadvat | boiler ! boiler room | \n"
      "tariff | off-peak | laag tarief | *nachttarief | \n"
      "band | band | klasse | label C | W/(m²·K)\n",
      faults);
  ASSERT_TRUE(faults.empty());
  const std::string planted =
      "Het voorraadvat staat op zolder.\n"
      "De Boiler staat op zolder, naast de zonneboiler.\n"
      "Energielabel C is geen klasse; label C wel, en label Cd niet.\n"
      "Elektriciteitsnachttarief en nachttarief.\n"
      "In de boiler room.\n";
  const std::vector<std::string> want = {
      "planted.txt:2: \"Boiler\" for cylinder: use \"voorraadvat\"",
      "planted.txt:3: \"label C\" for band: use \"klasse\"",
      "planted.txt:4: \"nachttarief\" for tariff: use \"laag tarief\"",
      "planted.txt:4: \"nachttarief\" for tariff: use \"laag tarief\"",
  };
  EXPECT_EQ(Hits(glossary, "planted.txt", planted, true), want);
  EXPECT_EQ(Hits(glossary, "planted.txt", "U in W/(m²·K).\n", false),
            std::vector<std::string>{"planted.txt:1: \"W/(m²·K)\" for band: use \"band\""});
  EXPECT_TRUE(Hits(glossary, "planted.txt", planted, false).empty()) << "Dutch words are not English rules";

  ParseGlossary("a | b | c\n", faults);
  EXPECT_EQ(faults.size(), 1u) << "a line without its five fields";
}

}  // namespace
}  // namespace wendrel
