/*
 * Turns the lines of the boiler data file into a BoilerFile. ParseBoilerLines passes each line,
 * with its 1-based number, to a Parser. The Parser reads non-UTF-8 text as Windows-1252, skips
 * blank and '#' lines, lets '$' control lines turn record reading on only for Table 103 in format
 * 206, and makes each record either a BoilerRecord or a problem. The loop stops right after the
 * "$999" line, then Finish adds the problems that concern the whole file. ReadBoilerFile reads the
 * text lines first, and ProblemText formats a problem through FaultMessage.
 */
#include "boilers/boiler_file.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "persistence/text_lines.h"

namespace wendrel::boilers {

namespace {

// The 1-based numbers of the fields read from a Table 103 record.
enum Field : int {
  // The numbers are 1-based, so a field's text is f[field - 1]. Fields not named here are only
  // counted, never checked.
  kIndex = 1,
  kManufacturer = 3,
  kBrand = 4,
  kModel = 5,
  kQualifier = 6,
  kGcNumber = 7,
  kFirstYear = 8,
  kLastYear = 9,
  kFuel = 10,
  kMainType = 13,
  kCondensing = 14,
  kOutputMin = 17,
  kOutputMax = 18,
  kBand = 19,
  kEfficiency = 21,
};

// A problem's value is cut to this many bytes, so a long line stays readable.
constexpr std::size_t kShownValueMax = 40;
// A record line longer than this is no record of the file (its longest are a few hundred bytes).
constexpr std::size_t kLineBytesMax = 4096;

// A lead byte fixes the sequence length and each following byte must be 10xxxxxx. Lead bytes
// 0x80–0xC1 and 0xF5 and above are refused. A Windows-1252 "é" (lone 0xE9) claims three bytes and
// fails, so the line gets converted.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text fails here. This also guarantees text[i + 1]
    // exists below, since length is at least 2.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    // Second-byte limits: E0 needs A0 or more (else overlong), ED at most 9F (else a surrogate),
    // F0 at least 90, and F4 at most 8F.
    if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90) ||
        (c == 0xF4 && second > 0x8F))
      return false;  // overlong, a surrogate, or beyond U+10FFFF
    i += length;
  }
  return true;
}

// Writes at most three bytes, which is enough here: every caller passes a code of 0xFFFF or below.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Windows-1252 as UTF-8; its five unassigned bytes become U+FFFD.
std::string FromWindows1252(std::string_view text) {
  static constexpr char16_t k80To9F[32] = {
      0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  std::string out;
  out.reserve(text.size() + 8);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else if (c < 0xA0) {
      AppendUtf8(out, k80To9F[c - 0x80]);
    } else {
      // Bytes 0xA0–0xFF keep their own code point, so 0xE9 becomes C3 A9.
      AppendUtf8(out, c);
    }
  }
  return out;
}

// Takes off spaces and tabs only. An all-blank field becomes empty, which the optional fields
// treat as absent.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Always gives at least one field, and n commas give n + 1 fields. So "a, b,," gives "a", "b", "",
// "". The views point into `line`, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(Trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

// A whole number of digits only, at most nine of them.
std::optional<int> WholeNumber(std::string_view text) {
  // Nine digits stay below 10^9, so from_chars cannot overflow an int.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end-pointer test refuses trailing text such as "12a". The sign test refuses a leading '-',
  // and from_chars itself refuses '+'.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<double> Number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reads "inf" and "nan", so isfinite is what keeps them out.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The first bytes of a value, never cut inside a UTF-8 character.
std::string Shown(std::string_view value) {
  // Steps back from byte 40 past continuation bytes, so the cut lands on a lead byte. For example,
  // a two-byte character at bytes 39–40 leaves 39 bytes, then "…".
  if (value.size() <= kShownValueMax) return std::string(value);
  std::size_t end = kShownValueMax;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
  return std::string(value.substr(0, end)) + "…";
}

class Parser {
 public:
  explicit Parser(BoilerFile& file) : file_(file) {}

  // `converted` stays empty for UTF-8 input and `raw` is used. Record lines that come outside a
  // readable table are dropped without a problem.
  void Line(std::string_view raw, int number) {
    const std::string converted = IsUtf8(raw) ? std::string() : FromWindows1252(raw);
    const std::string_view line = Trim(converted.empty() ? raw : std::string_view(converted));
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '$') {
      ControlLine(line, number);
    } else if (reading_) {
      Record(line, number);
    }
  }

  bool ended() const { return ended_; }

  // Without Table 103 only one problem is given, so NoEndLine and NoBoilers appear only for a file
  // that has the table. `last_line` is the number of lines passed in.
  void Finish(int last_line) {
    if (!seen_boiler_table_) {
      file_.problems.push_back(
          {seen_product_table_ ? BoilerFault::ProductDataFile : BoilerFault::NotBoilerFile, 0, 0, 0, {}});
      return;
    }
    if (!ended_) file_.problems.push_back({BoilerFault::NoEndLine, last_line, 0, 0, {}});
    if (file_.boilers.empty()) file_.problems.push_back({BoilerFault::NoBoilers, 0, 0, 0, {}});
  }

 private:
  // "$103,206,344,2015,12,16": which table follows, in which format.
  void ControlLine(std::string_view line, int number) {
    // fields[0] always exists. Every control line first stops reading, so records of a later table
    // are never taken as boilers.
    const std::vector<std::string_view> fields = SplitFields(line.substr(1));
    const std::optional<int> table = WholeNumber(fields[0]);
    reading_ = false;
    if (!table) return;
    if (*table == 999) {
      ended_ = true;
    } else if (*table == kBoilerTable) {
      seen_boiler_table_ = true;
      // A missing format is nullopt, which never equals 206, so it is reported as UnknownFormat.
      // The lines after it are then skipped, because reading_ stays false.
      const std::optional<int> format = fields.size() > 1 ? WholeNumber(fields[1]) : std::nullopt;
      if (format == kBoilerTableFormat) {
        reading_ = true;
        // Only the first Table 103 control line is kept.
        if (file_.revision.empty()) file_.revision = line;
      } else {
        file_.problems.push_back({BoilerFault::UnknownFormat, number, 0, 0, Shown(line)});
      }
    } else if (*table == kProductDataBoilerTable) {
      seen_product_table_ = true;
    }
  }

  // Always returns false, so a check can end a record with `return Bad(...)`.
  bool Bad(int number, int field, std::string_view value) {
    file_.problems.push_back({BoilerFault::BadField, number, field, 0, Shown(value)});
    return false;
  }

  // An optional whole number: empty gives 0.
  bool OptionalWhole(const std::vector<std::string_view>& f, int field, int number, int& out) {
    const std::string_view text = f[field - 1];
    if (text.empty()) return true;
    const std::optional<int> value = WholeNumber(text);
    if (!value) return Bad(number, field, text);
    out = *value;
    return true;
  }

  // An empty field leaves `out` unset. A negative output is refused.
  bool OptionalKw(const std::vector<std::string_view>& f, int field, int number, std::optional<double>& out) {
    const std::string_view text = f[field - 1];
    if (text.empty()) return true;
    const std::optional<double> value = Number(text);
    if (!value || *value < 0) return Bad(number, field, text);
    out = value;
    return true;
  }

  // "current" is matched in any letter case, for example "Current". It leaves last_year unset and
  // skips its number check.
  bool Years(const std::vector<std::string_view>& f, int number, BoilerRecord& b) {
    if (!OptionalWhole(f, kFirstYear, number, b.first_year)) return false;
    const std::string_view last = f[kLastYear - 1];
    if (last.size() == 7) {
      std::string lower(last);
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (lower == "current") {
        b.current = true;
        return true;
      }
    }
    return OptionalWhole(f, kLastYear, number, b.last_year);
  }

  void Record(std::string_view line, int number) {
    // An overlong line is reported as a FieldCount problem with the text "> 40", without being
    // split.
    if (line.size() > kLineBytesMax) {
      file_.problems.push_back({BoilerFault::FieldCount, number, 0, 0, "> " + std::to_string(kBoilerFieldCount)});
      return;
    }
    const std::vector<std::string_view> f = SplitFields(line);
    if (f.size() != static_cast<std::size_t>(kBoilerFieldCount)) {
      file_.problems.push_back({BoilerFault::FieldCount, number, 0, 0, std::to_string(f.size())});
      return;
    }
    BoilerRecord b;
    b.line = number;
    // The length test limits an index to six digits, so at most 999999.
    const std::optional<int> index = f[kIndex - 1].size() <= 6 ? WholeNumber(f[kIndex - 1]) : std::nullopt;
    if (!index) {
      Bad(number, kIndex, f[kIndex - 1]);
      return;
    }
    b.index = *index;
    b.manufacturer = f[kManufacturer - 1];
    b.brand = f[kBrand - 1];
    b.model = f[kModel - 1];
    b.qualifier = f[kQualifier - 1];
    b.gc_number = f[kGcNumber - 1];
    if (!Years(f, number, b)) return;
    const std::optional<int> fuel = WholeNumber(f[kFuel - 1]);
    if (!fuel) {
      Bad(number, kFuel, f[kFuel - 1]);
      return;
    }
    b.fuel_code = *fuel;
    // The raw code is kept in fuel_code. Any code other than 1, 2 or 4 maps to Other, and the
    // record is still kept.
    b.fuel = *fuel == 1 ? BoilerFuel::MainsGas : *fuel == 2 ? BoilerFuel::Lpg : *fuel == 4 ? BoilerFuel::Oil
                                                                                         : BoilerFuel::Other;
    int type = 0;
    int condensing = 0;
    if (!OptionalWhole(f, kMainType, number, type) || !OptionalWhole(f, kCondensing, number, condensing)) return;
    // A type that is empty (0) or outside 1–3 gives Unknown. A condensing value other than 1 or 2,
    // including empty, leaves b.condensing as it was.
    b.type = type >= 1 && type <= 3 ? static_cast<BoilerType>(type) : BoilerType::Unknown;
    if (condensing == 1 || condensing == 2) b.condensing = condensing == 2;
    if (!OptionalKw(f, kOutputMin, number, b.output_min_kw) || !OptionalKw(f, kOutputMax, number, b.output_max_kw))
      return;
    const std::string_view band = f[kBand - 1];
    if (!band.empty()) {
      // A lower-case a–g is upper-cased before the range test, so "b" gives "B". "BB" still fails
      // on its length.
      const char letter = static_cast<char>(band[0] >= 'a' && band[0] <= 'g' ? band[0] - 'a' + 'A' : band[0]);
      if (band.size() != 1 || letter < 'A' || letter > 'G') {
        Bad(number, kBand, band);
        return;
      }
      b.sedbuk_band = std::string(1, letter);
    }
    const std::optional<double> efficiency = Number(f[kEfficiency - 1]);
    // Efficiency is required: an empty field fails Number. It must lie in (0, 100].
    if (!efficiency || *efficiency <= 0 || *efficiency > 100) {
      Bad(number, kEfficiency, f[kEfficiency - 1]);
      return;
    }
    b.sedbuk_efficiency = *efficiency;
    // The index is claimed only after every other check passes. A duplicate names the line where
    // the index was first used. The map spans every Table 103 section of the file.
    const auto [first, added] = first_line_.try_emplace(b.index, number);
    if (!added) {
      file_.problems.push_back({BoilerFault::DuplicateIndex, number, 0, first->second, IndexText(b.index)});
      return;
    }
    file_.boilers.push_back(std::move(b));
  }

  BoilerFile& file_;
  bool reading_ = false;
  bool ended_ = false;
  bool seen_boiler_table_ = false;
  bool seen_product_table_ = false;
  std::unordered_map<int, int> first_line_;  // index number -> its line
};

}  // namespace

BoilerFile ParseBoilerLines(const std::vector<std::string>& lines, const std::string& path) {
  BoilerFile file;
  file.path = path;
  Parser parser(file);
  // Blank and comment lines are counted too, so each problem names the file's own line.
  int number = 0;
  for (const std::string& line : lines) {
    parser.Line(line, ++number);
    if (parser.ended()) break;
  }
  parser.Finish(number);
  return file;
}

BoilerFile ReadBoilerFile(const std::string& path) {
  std::vector<std::string> lines;
  const TextReadResult read = ReadTextLines(path, lines);
  // A failed read gives one Unreadable problem and no parse, so no NotBoilerFile or NoBoilers is
  // added.
  if (!read.ok) {
    BoilerFile file;
    file.path = path;
    file.problems.push_back({BoilerFault::Unreadable, 0, 0, 0, read.reason});
    return file;
  }
  return ParseBoilerLines(lines, path);
}

Msg FaultMessage(BoilerFault fault) {
  switch (fault) {
    case BoilerFault::Unreadable: return Msg::kBoilerFileUnreadable;
    case BoilerFault::NotBoilerFile: return Msg::kBoilerNotDataFile;
    case BoilerFault::ProductDataFile: return Msg::kBoilerProductDataFile;
    case BoilerFault::UnknownFormat: return Msg::kBoilerUnknownFormat;
    case BoilerFault::FieldCount: return Msg::kBoilerFieldCount;
    case BoilerFault::BadField: return Msg::kBoilerBadField;
    case BoilerFault::DuplicateIndex: return Msg::kBoilerDuplicateIndex;
    case BoilerFault::NoEndLine: return Msg::kBoilerNoEndLine;
    case BoilerFault::NoBoilers: return Msg::kBoilerNoBoilers;
  }
  // Reached only for a value outside the enum.
  return Msg::kBoilerNotDataFile;
}

std::string ProblemText(const std::string& path, const BoilerProblem& problem) {
  std::string text = path;
  if (problem.line > 0) text += ":" + std::to_string(problem.line);
  text += ": " + MessageText(FaultMessage(problem.fault));
  switch (problem.fault) {
    case BoilerFault::Unreadable:
    case BoilerFault::UnknownFormat:
      if (!problem.text.empty()) text += ": " + problem.text;
      break;
    case BoilerFault::FieldCount: text += " " + problem.text; break;
    case BoilerFault::BadField: text += ": " + std::to_string(problem.field) + " '" + problem.text + "'"; break;
    case BoilerFault::DuplicateIndex:
      text += ": " + problem.text + " (" + MessageText(Msg::kBoilerLine) + " " + std::to_string(problem.earlier_line) +
              ")";
      break;
    default: break;
  }
  return text;
}

}  // namespace wendrel::boilers
