// The columns of the whole compliance report as a fixed-pitch font shows it:
// every row's value starts in the value column, counted in displayed
// characters (², ·, ë, é take one), and no caption reaches into it, in English
// and in the Dutch of the shipped language file. Checked on the shipped
// example (most sections "not assessed") and on the example with every
// summer and services input set, so that every section prints all its rows;
// the short check of the compliance window and its notional worksheet too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compliance/compliance_check.h"
#include "compliance/compliance_inputs.h"
#include "compliance/compliance_text.h"
#include "compliance/regulations_report.h"
#include "compliance/summer_overheating.h"
#include "compliance/summer_text.h"
#include "language/lang_file.h"
#include "language/message_ids.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::compliance {
namespace {

// The characters of a line as the screen shows them, one string each.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 1;
    while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
    const std::string character = line.substr(i, length);
    if (DisplayWidth(character) == 0 && !columns.empty()) {
      columns.back() += character;  // a combining mark stays with its letter
    } else {
      columns.push_back(character);
    }
    i += length;
  }
  return columns;
}

bool StartsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

// The words of `text` before its first "%1".
std::string Before(Text id) {
  const std::string t = TextOf(id);
  return t.substr(0, t.find("%1"));
}

struct Language {
  const char* file;
  bool dutch;
  char decimal;
};
constexpr Language kLanguages[] = {{"compe.lng", false, '.'}, {"compn.lng", true, ','}};

void LoadMessages(const Language& language) {
  ClearMessages();
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadLanguageFile(std::string(WENDREL_RESOURCE_DIR) + "/data/" + language.file, lines).ok);
  for (const std::string& line : lines) {
    const LangLine parts = SplitLangLine(line);
    if (parts.class_name == "TArray") SetLanguageMessage(std::stoi(parts.component), parts.key);
  }
}

Worksheet Example() {
  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  return ws;
}

// The example with every input of the summer check and the services set, a
// pressure test, secondary heating and extract ventilation: every row prints.
Worksheet EverySection() {
  Worksheet ws = Example();
  namespace s = summer_opt;
  ws.Opts[s::kRegion] = 11;
  ws.Opts[s::kWindowOpening] = 3;
  ws.Opts[s::kStoreys] = 2;
  ws.Opts[s::kCrossVentilation] = 2;
  ws.Opts[s::kBlinds] = 4;
  ws.Opts[s::kBlindsClosedPercent] = 50;
  ws.Opts[s::kOvershading] = 2;
  for (int row = 0; row < kWindowRows; ++row) {
    ws.Opts[s::kFirstOverhangRatio + row] = 40 + 10 * row;
    ws.Opts[s::kFirstOverhangWidth + row] = 1 + row % 2;
  }
  ws.Opts[s::kThermalMass] = 4;
  ws.Opts[s::kTypedTmp] = 2830;
  for (int i = slot::kFirst; i <= slot::kLast; ++i) ws.Opts[i] = 1;
  ws.Opts[slot::kStage] = 2;
  ws.Opts[slot::kAirPermeabilityBasis] = 2;
  ws.Opts[slot::kPrimaryPipeworkInsulated] = 2;  // one fail, so an outcome follows a value
  ws.Vals[box::kPressureTest] = 6.5;
  ws.Vals[box::kSecondaryFraction] = 10;
  ws.Vals[heating::FirstBoxOf(1, heating::kEfficiencyRow)] = 50;
  ws.Opts[wendrel::opt::kMechanicalVentilation] = 1;  // mechanical extract
  ws.Vals[318] = 0.7;
  ws.ProjData[4].SetText("12 Kerkstraat");
  ws.ProjData[6].SetText("Leeds");
  ws.ProjData[kDwellingTypeRow].SetText("Twee-onder-een-kap, type B");
  return ws;
}

// Every line of a report whose rows put their values at `column`: a line
// indented by two or more blanks that reaches the column is a row, with a
// blank just before the column and its value's first character in it. The
// lines in `sentences` (a sentence with a figure in it) are left out.
void ExpectValuesAt(const std::vector<std::string>& lines, std::size_t column,
                    const std::vector<std::string>& sentences, const std::string& what) {
  for (const std::string& line : lines) {
    if (!StartsWith(line, "  ")) continue;  // a title, a section's heading, a note
    bool sentence = false;
    for (const std::string& s : sentences) sentence = sentence || (!s.empty() && StartsWith(line, s));
    if (sentence) continue;
    const std::vector<std::string> c = Columns(line);
    if (c.size() <= column) {
      // Shorter than the column: a line without a value ("  Uitgangspunten:").
      continue;
    }
    EXPECT_EQ(c[column - 1], " ") << what << ": the caption reaches into the value column:\n" << line;
    EXPECT_NE(c[column], " ") << what << ": the value starts after its column:\n" << line;
  }
}

// The working page: a row's value starts at its column, or its figures
// stand right-aligned in cells of 11 characters from it (June, July,
// August), each cell's last character a figure's.
void ExpectCellsAt(const std::vector<std::string>& lines, const std::vector<std::string>& sentences,
                   const std::string& what) {
  constexpr std::size_t kColumn = 62, kCell = 11;
  for (const std::string& line : lines) {
    bool sentence = !StartsWith(line, "  ");
    for (const std::string& s : sentences) sentence = sentence || StartsWith(line, s);
    const std::vector<std::string> c = Columns(line);
    if (sentence || c.size() <= kColumn) continue;
    EXPECT_EQ(c[kColumn - 1], " ") << what << ": the caption reaches into the value column:\n" << line;
    if (c[kColumn] != " ") continue;  // a value that starts at the column
    EXPECT_EQ((c.size() - kColumn) % kCell, 0u) << what << ": the cells end off their edges:\n" << line;
    for (std::size_t end = kColumn + kCell; end <= c.size(); end += kCell)
      EXPECT_NE(c[end - 1], " ") << what << ": a cell's figure ends before its edge:\n" << line;
  }
}

// The lines of the report that are sentences with a figure in them: the
// basis of the thermal bridging, what the summer check lacks, its months.
std::vector<std::string> ReportSentences() {
  return {"  " + Before(Text::kBridgingDefault),   "  " + Before(Text::kBridgingAccredited),
          "  " + Before(Text::kBridgingTypedY),    "  " + Before(Text::kBridgingPsi),
          "  " + TextOf(Text::kNoAirPermeability), "  " + TextOf(Text::kNoFloorArea),
          "  " + MessageText(Msg::kSummerMissing), "    " + MessageText(Msg::kSummerJune) + " "};
}

// The working's window rows: their heading and "    North: 12.00, 0.76, ...".
std::vector<std::string> WorkingSentences(bool dutch) {
  std::vector<std::string> out = {"  " + MessageText(Msg::kSummerWindowHead)};
  for (int row = 0; row < kWindowRows; ++row)
    out.push_back("    " + BuiltInSummerTable().Label("orientation_" + std::to_string(row), dutch) + ":");
  return out;
}

TEST(ComplianceReportColumns, EveryValueStartsInItsColumnInBothLanguages) {
  for (const Language& language : kLanguages) {
    LoadMessages(language);
    for (const bool full : {false, true}) {
      const Worksheet ws = full ? EverySection() : Example();
      const RegulationsReport r = MakeRegulationsReport(ws);
      const std::vector<std::string> lines = RegulationsReportLines(r, language.dutch, language.decimal, "17-12-2026");
      const std::string what = std::string(language.file) + (full ? ", every section" : ", shipped example");
      if (full) {
        // Every section printed its rows: the summer check was assessed, the
        // services were all answered.
        EXPECT_TRUE(r.summer.assessed) << what;
        EXPECT_EQ(r.OutcomeOf(Section::Controls), Outcome::Ok) << what;
        EXPECT_EQ(r.OutcomeOf(Section::Cylinder), Outcome::Fail) << what;
        EXPECT_EQ(r.OutcomeOf(Section::Ventilation), Outcome::Ok) << what;
      }
      ExpectValuesAt(lines, kValueColumn, ReportSentences(), what);
      // The working of the summer check, on its own page, at its own column.
      const std::vector<std::string> working = SummerWorkingLines(r.summer, language.dutch, language.decimal);
      if (r.summer.assessed) {
        ExpectCellsAt(working, WorkingSentences(language.dutch), what + ", summer working");
      } else {
        ExpectValuesAt(working, kValueColumn, ReportSentences(), what + ", summer not assessed");
      }
      // The compliance window's check, and its notional worksheet.
      const ComplianceResult c = CheckCompliance(ws);
      ExpectValuesAt(ComplianceLines(c, language.dutch, language.decimal), kValueColumn,
                     {"  " + TextOf(Text::kTerFormula), "    "}, what + ", check");
      // Its notional worksheet, by captions with a diaeresis and by one too
      // long for the column.
      const auto caption = [](int box) {
        return box % 2 != 0 ? "Geïsoleerde buitenwanden type 1 29, U-waarde m²" : std::string(70, 'x');
      };
      const std::vector<std::string> notional = NotionalLines(c.notional, language.decimal, caption);
      ASSERT_GT(notional.size(), 20u);
      for (std::size_t i = 1; i < notional.size(); ++i) {
        const std::vector<std::string> n = Columns(notional[i]);
        ASSERT_GT(n.size(), kNotionalValueColumn) << notional[i];
        EXPECT_EQ(n[kNotionalValueColumn - 1], " ") << notional[i];
        EXPECT_NE(n[kNotionalValueColumn], " ") << notional[i];
      }
    }
  }
  ClearMessages();
}

}  // namespace
}  // namespace wendrel::compliance
