// --compliance: the Regulations Compliance Report of each data file or
// folder, as text (every section, the summer working on a page of its own,
// the pressure tests of a folder's dwelling types) or one CSV row per
// dwelling with a column per criterion, with the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_calc.h"
#include "compliance/site_summary.h"
#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::TempFolder;

std::string Shipped(const char* name) { return std::string(WENDREL_RESOURCE_DIR) + "/data/" + name; }

struct ComplianceRun {
  int status;
  std::string out, err;
};
ComplianceRun Compliance(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = cli::RunCalc(args, out, err, {WENDREL_RESOURCE_DIR, nullptr});
  return {status, out.str(), err.str()};
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CommandLineCompliance, TheShippedExampleFailsWithItsExcess) {
  const std::string example = Shipped("sapdata.dbl");
  const ComplianceRun text = Compliance({"--compliance", example});
  EXPECT_EQ(text.status, 1) << text.err;
  // The whole report now, under its own title; the figures of the check as before.
  EXPECT_TRUE(Has(text.out, example + "\nRegulations Compliance Report, Approved Document L1A 2006\n")) << text.out;
  for (const char* part : {"Mains gas", "Fuel factor", "1.00", "22.86", "29.36", "excess emissions 6.50 kg/m² (28.4 %)",
                           "Walls, average U", "Floors, worst element U"})
    EXPECT_TRUE(Has(text.out, part)) << part << "\n" << text.out;

  const ComplianceRun dutch = Compliance({"--compliance", "--lang", "nl", example});
  for (const char* part : {"Aardgas", "Brandstoffactor", "22,86", "voldoet niet"})
    EXPECT_TRUE(Has(dutch.out, part)) << part << "\n" << dutch.out;

  const ComplianceRun csv = Compliance({"--compliance", "--csv", example});
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n') + 1), compliance::SiteCsvHeader());
  EXPECT_TRUE(Has(csv.out, example + ",71.08,C,29.36,22.86,no,")) << csv.out;
}

TEST(CommandLineCompliance, FoldersUnreadableFilesAndExitStatus) {
  TempFolder dir;
  const std::string example = Shipped("sapdata.dbl");
  std::filesystem::copy_file(example, dir.File("plot1.dbl"));
  std::filesystem::create_symlink(dir.File("gone.dbl"), dir.File("plot2.dbl"));
  const ComplianceRun folder = Compliance({"--compliance", "--csv", dir.File("")});
  EXPECT_EQ(folder.status, 2) << "a file that can't be read outranks a failing one";
  EXPECT_TRUE(Has(folder.out, "plot1.dbl,71.08,C,")) << folder.out;
  EXPECT_TRUE(Has(folder.out, "plot2.dbl,,,,,,not readable: ")) << folder.out;
  EXPECT_TRUE(Has(folder.err, "plot2.dbl")) << folder.err;
  // Other outputs and changes don't mix with it.
  EXPECT_EQ(Compliance({"--compliance", "--set", "61=0.3", example}).status, 2);
  EXPECT_EQ(Compliance({"--compliance", "--boxes", example}).status, 2);
}

// The shipped example with the summer inputs (region, window opening,
// thermal mass) and project row 23 set, written to `path`.
void WriteExample(const std::string& path, const std::vector<std::string>& changes) {
  std::vector<std::string> args{Shipped("sapdata.dbl")};
  args.insert(args.end(), changes.begin(), changes.end());
  args.insert(args.end(), {"--write", path});
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCalc(args, out, err, {WENDREL_RESOURCE_DIR, nullptr}), 0) << err.str();
}

const std::vector<std::string> kSummerInputs = {"--opt", "115=1", "--opt", "116=3", "--opt", "141=2"};

// Every section of the report, in order, in both languages; the summer
// working follows a form feed only when the check could be made.
TEST(CommandLineCompliance, EverySectionInEnglishAndDutchAndTheSummerWorkingOnAPageOfItsOwn) {
  TempFolder dir;
  WriteExample(dir.File("summer.dbl"), kSummerInputs);
  struct Case {
    const char* lang;
    std::vector<const char*> titles;
    const char* working;  // a line only the working page has
  };
  const Case cases[] = {
      {"en",
       {"Regulations Compliance Report", "1 TER and DER", "2 Fabric U-values", "2a Thermal bridging",
        "3 Air permeability", "4 Heating efficiency", "5 Cylinder insulation and primary pipework", "6 Controls",
        "7 Low energy lights", "8 Mechanical ventilation", "9 Summertime temperature", "10 Key features"},
       "P7"},
      {"nl",
       {"Toetsing aan de Building Regulations", "1 TER en DER", "2 U-waarden van de schil", "2a Thermische bruggen",
        "3 Luchtdoorlatendheid", "4 Rendement van de verwarming", "5 Isolatie van voorraadvat en primaire leidingen",
        "6 Regeling", "7 Spaarlampen", "8 Mechanische ventilatie", "9 Temperatuur in de zomer",
        "10 Belangrijkste kenmerken"},
       "P7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    const ComplianceRun shipped = Compliance({"--compliance", "--lang", c.lang, Shipped("sapdata.dbl")});
    const ComplianceRun summer = Compliance({"--compliance", "--lang", c.lang, dir.File("summer.dbl")});
    EXPECT_EQ(summer.status, 1) << summer.err;
    std::size_t at = 0;
    for (const char* title : c.titles) {
      const std::size_t found = summer.out.find(std::string("\n") + title, at);
      ASSERT_NE(found, std::string::npos) << title << " (in order)\n" << summer.out;
      at = found + 1;
    }
    const std::size_t page = summer.out.find("\n\f\n");
    ASSERT_NE(page, std::string::npos) << summer.out;
    EXPECT_GT(page, summer.out.find(c.titles.back())) << "the working follows the report";
    EXPECT_TRUE(Has(summer.out.substr(page), c.working)) << summer.out.substr(page);
    // Without the summer inputs: "not assessed", and no working page.
    EXPECT_FALSE(Has(shipped.out, "\f")) << shipped.out;
    EXPECT_TRUE(Has(shipped.out, std::string(c.lang) == "en" ? "not assessed" : "niet beoordeeld")) << shipped.out;
  }
}

// One column per criterion after the old ones, with language-free outcomes;
// an unreadable file leaves them empty.
TEST(CommandLineCompliance, CsvHasAColumnPerCriterionAfterTheOldColumns) {
  TempFolder dir;
  WriteExample(dir.File("a.dbl"), kSummerInputs);
  std::filesystem::create_symlink(dir.File("gone.dbl"), dir.File("b.dbl"));
  const ComplianceRun csv = Compliance({"--compliance", "--csv", dir.File("")});
  std::istringstream rows(csv.out);
  std::string header, a, b;
  std::getline(rows, header);
  std::getline(rows, a);
  std::getline(rows, b);
  EXPECT_EQ(header,
            "file,sap_rating,band,der,ter,pass,failed_checks,ter_der,fabric_u_values,thermal_bridging,"
            "air_permeability,heating_efficiency,cylinder_and_pipework,controls,low_energy_lighting,"
            "mechanical_ventilation,summer_overheating");
  const auto fields = [](const std::string& row) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (const char ch : row) {
      if (ch == '"') quoted = !quoted;
      if (ch == ',' && !quoted) out.emplace_back(); else out.back() += ch;
    }
    return out;
  };
  const std::vector<std::string> filled = fields(a), empty = fields(b);
  ASSERT_EQ(filled.size(), 17u) << a;
  ASSERT_EQ(empty.size(), 17u) << b;
  EXPECT_EQ(filled[7], "fail") << "DER above TER";
  EXPECT_EQ(filled[8], "fail") << "the example's floor is above 0.25";
  EXPECT_EQ(filled[16], "ok") << "the summer check, made with the inputs given";
  for (std::size_t i = 7; i < 17; ++i) {
    EXPECT_TRUE(filled[i] == "ok" || filled[i] == "fail" || filled[i] == "not_assessed" ||
                filled[i] == "not_applicable")
        << i << ": " << filled[i];
    EXPECT_EQ(empty[i], "") << i;
  }
}

// A folder's dwellings grouped by type with the pressure tests each type
// needs, the plots tested and those still to test, after the reports.
TEST(CommandLineCompliance, AFolderGivesThePressureTestsEachDwellingTypeNeeds) {
  TempFolder dir;
  WriteExample(dir.File("plot1.dbl"), {"--text", "23=Semi A", "--set", "35=7.5"});
  WriteExample(dir.File("plot2.dbl"), {"--text", "23=semi a"});
  WriteExample(dir.File("plot3.dbl"), {"--text", "23=Flat", "--set", "35=12"});
  WriteExample(dir.File("plot4.dbl"), {});
  for (const char* lang : {"en", "nl"}) {
    const ComplianceRun run = Compliance({"--compliance", "--lang", lang, dir.File("")});
    EXPECT_EQ(run.status, 1) << run.err;
    const std::size_t at = run.out.rfind(std::string(lang) == "en" ? "\nAir pressure tests" : "\nLuchtdichtheidsmetingen");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string tests = run.out.substr(at);
    const std::vector<std::string> expected =
        std::string(lang) == "en"
            ? std::vector<std::string>{"Semi A", "2 plots, 1 tests needed, 1 tested, 0 still to test",
                                       "tested: plot1.dbl", "not tested: plot2.dbl", "Flat",
                                       "1 plots, 1 tests needed, 1 tested, 0 still to test", "tested: plot3.dbl",
                                       "Dwelling type: not stated", "1 plots, 1 tests needed, 0 tested, 1 still to test",
                                       "not tested: plot4.dbl"}
            : std::vector<std::string>{"Semi A", "2 woningen, 1 metingen nodig, 1 gemeten, 0 nog te meten",
                                       "gemeten: plot1.dbl", "niet gemeten: plot2.dbl", "Flat",
                                       "Woningtype: niet opgegeven"};
    std::size_t from = 0;
    for (const std::string& part : expected) {
      const std::size_t found = tests.find(part, from);
      ASSERT_NE(found, std::string::npos) << lang << ": " << part << " (in order)\n" << tests;
      from = found + part.size();
    }
  }
  // A file named alone is no site.
  EXPECT_FALSE(Has(Compliance({"--compliance", dir.File("plot1.dbl")}).out, "Air pressure tests"));
}

}  // namespace
}  // namespace wendrel
