// wendrel-calc --boilers TEXT [--db FILE]: the matches as text, CSV and JSON,
// the file it reads by default, and its errors.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "boilers/boiler_file_choice.h"
#include "cli/run_calc.h"

namespace wendrel::cli {
namespace {

const std::string kResources = WENDREL_RESOURCE_DIR;
const std::string kMadeUp = kResources + "/data/boilers_made_up.dat";

struct CliResult {
  int status;
  std::string out, err;
};

// wendrel-calc with `program_dir` as the folder it finds its files in.
CliResult Calc(const std::vector<std::string>& args, const std::string& program_dir = kResources + "/") {
  std::ostringstream out, err;
  // The second field is a clock that always gives a zeroed std::tm, so no run's output depends on
  // when the test runs. The program folder ends in "/" because the made-up file is looked for in
  // its "data" folder.
  const int status = RunCalc(args, out, err, ReportEnvironment{program_dir, [] { return std::tm{}; }});
  return {status, out.str(), err.str()};
}

TEST(BoilersCli, ListsTheMatchesAsText) {
  // Each match takes one line: index, names, GC number, years, fuel, type and condensing, output,
  // then the SEDBUK figures. After the matches comes a count of how many of the file's 12 boilers
  // were listed.
  const CliResult run = Calc({"--boilers", "condensa", "--db", kMadeUp});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "900007  Nonesuch Condensa 24 C | GC No. 47-900-07 | 2010-current | mains gas, combi, condensing | 24 kW"
            " | SEDBUK A 90.0 %\n"
            "900012  Nonesuch Condensa 30 C | GC No. 47-900-12 | 2010-current | mains gas, combi, condensing | 30 kW"
            " | SEDBUK A 90.0 %\n"
            "2 boilers of 12 in " + kMadeUp + "\n");
  // An upper-case query still matches. A record without a range of years or an output shows "until
  // 1985" and "output not given", and its GC number appears as stored, without dashes.
  const CliResult old = Calc({"--boilers", "GLOWMASTER", "--db", kMadeUp});
  EXPECT_EQ(old.out,
            "900006  Nonesuch Glowmaster 40 BF | 4159901 | until 1985 | mains gas, regular, non-condensing | output not given"
            " | SEDBUK 65.0 %\n"
            "1 boiler of 12 in " + kMadeUp + "\n");
  const CliResult none = Calc({"--boilers", "no such boiler", "--db", kMadeUp});
  EXPECT_EQ(none.status, 0) << "no match is an answer, not a failure";
  EXPECT_EQ(none.out, "0 boilers of 12 in " + kMadeUp + "\n");
}

TEST(BoilersCli, ListsTheMatchesAsCsvAndJson) {
  const CliResult csv = Calc({"--csv", "--boilers", "oakfire", "--db", kMadeUp});
  EXPECT_EQ(csv.status, 0);
  // The CSV always has the same fixed header. last_year holds "current" for a boiler still made,
  // and a boiler without a GC number gets an empty field, as the 900008 row below shows.
  EXPECT_EQ(csv.out,
            "index,manufacturer,brand,model,qualifier,gc_number,first_year,last_year,fuel,type,condensing,"
            "output_kw_min,output_kw_max,sedbuk_band,sedbuk_efficiency\n"
            "900005,Fictitia Boilers Ltd,Fictitia,Oakfire,50/70 Kitchen,GC 41-900-05,1998,2004,oil,regular,no,15,20.5,"
            "D,83.2\n");
  // --csv takes effect wherever it stands, here after --db.
  const CliResult quoted = Calc({"--boilers", "oil combi", "--db", kMadeUp, "--csv"});
  EXPECT_NE(quoted.out.find("\n900008,Dummy & Sons (Oil) Ltd,Dummy & Sons,Oil Combi,26,,2007,current,oil,combi,yes,"
                            "26,26,A,90.2\n"),
            std::string::npos)
      << quoted.out;

  const CliResult json = Calc({"--json", "--boilers", "AuroraCombi", "--db", kMadeUp});
  EXPECT_EQ(json.status, 0);
  // The JSON keeps the index and the GC number as text, spaced as in the file. It gives last_year
  // as null together with current = true, and the fuel both by name and by code.
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["schema"], "wendrel-boilers/1");
  EXPECT_EQ(document["query"], "AuroraCombi");
  EXPECT_EQ(document["file"], kMadeUp);
  // "AuroraCombi" matches 900001 and 900003, so the second entry is the LPG model, as its
  // qualifier confirms.
  ASSERT_EQ(document["boilers"].size(), 2u);
  const nlohmann::json& b = document["boilers"][1];
  EXPECT_EQ(b["index"], "900003");
  EXPECT_EQ(b["qualifier"], "35 LPG");
  EXPECT_EQ(b["gc_number"], "47 900 03");
  EXPECT_EQ(b["first_year"], 2006);
  EXPECT_TRUE(b["last_year"].is_null());
  EXPECT_EQ(b["current"], true);
  EXPECT_EQ(b["fuel"], "lpg");
  EXPECT_EQ(b["fuel_code"], 2);
  EXPECT_EQ(b["type"], "combi");
  EXPECT_EQ(b["condensing"], true);
  EXPECT_EQ(b["output_kw_max"], 35.0);
  EXPECT_EQ(b["sedbuk_band"], "A");
  EXPECT_EQ(b["sedbuk_efficiency"], 91.2);
}

TEST(BoilersCli, ReadsTheRememberedFileElseTheMadeUpOneAndSaysSo) {
  // With no --db and no remembered file, the made-up file in the program folder is used. The
  // answer still has status 0, but stderr warns that the boilers listed are made up.
  const CliResult made_up = Calc({"--boilers", "stowaway"});
  EXPECT_EQ(made_up.status, 0);
  EXPECT_NE(made_up.out.find("900004  Fictitia Stowaway 30 CPSU"), std::string::npos) << made_up.out;
  EXPECT_EQ(made_up.err,
            "wendrel-calc: warning: no boiler data file chosen: these are the made-up example boilers shipped with "
            "the program\n");

  // A temporary program folder with a "data" folder in it. Once RememberBoilerFile has recorded
  // mine.dat there, the run reads that file and warns of nothing.
  test::TempFolder temp;
  std::filesystem::create_directories(temp / "data");
  const std::string app_dir = temp / "";
  std::filesystem::copy_file(kMadeUp, temp / "mine.dat");
  ASSERT_TRUE(boilers::RememberBoilerFile(app_dir, temp / "mine.dat").ok);
  const CliResult remembered = Calc({"--boilers", "stowaway"}, app_dir);
  EXPECT_EQ(remembered.status, 0);
  EXPECT_EQ(remembered.err, "");
  EXPECT_NE(remembered.out.find(" in " + temp / "mine.dat"), std::string::npos) << remembered.out;

  // This program folder holds neither a remembered file nor the made-up one, so the run fails and
  // names the made-up file it could not read.
  const CliResult none = Calc({"--boilers", "x"}, temp / "nowhere/");
  EXPECT_EQ(none.status, 2) << "without any file there is nothing to list";
  EXPECT_NE(none.err.find("boilers_made_up.dat: cannot read the boiler data file"), std::string::npos) << none.err;
}

TEST(BoilersCli, AnUnusableFileFailsAndABrokenLineWarns) {
  test::TempFolder temp;
  const CliResult missing = Calc({"--boilers", "x", "--db", temp / "missing.dat"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  // rfind at position 0 checks that the message starts with this prefix; the reason the system
  // gives follows it and differs between platforms.
  EXPECT_EQ(missing.err.rfind("wendrel-calc: " + temp / "missing.dat" + ": cannot read the boiler data file: ", 0), 0u)
      << missing.err;

  const CliResult worksheet = Calc({"--boilers", "x", "--db", kResources + "/data/sapdata.dbl"});
  EXPECT_EQ(worksheet.status, 2);
  EXPECT_EQ(worksheet.err, "wendrel-calc: " + kResources + "/data/sapdata.dbl: not a boiler efficiency data file: it "
                           "has no gas and oil boiler table (Table 103)\n");

  std::string text = test::ReadBytes(kMadeUp);
  const std::size_t efficiency = text.find(",90.1,");
  ASSERT_NE(efficiency, std::string::npos);
  text.replace(efficiency, 6, ",9O.1,");
  test::WriteBytes(temp / "broken.dat", text);
  const CliResult broken = Calc({"--boilers", "aurora", "--db", temp / "broken.dat"});
  EXPECT_EQ(broken.status, 0);
  EXPECT_EQ(broken.err, "wendrel-calc: warning: " + temp / "broken.dat" + ":27: a field that can't be read: 21 '9O.1'\n");
  EXPECT_NE(broken.out.find("3 boilers of 11 in"), std::string::npos) << broken.out;
}

TEST(BoilersCli, BadArgumentsStopBeforeAnyOutput) {
  struct Case {
    std::vector<std::string> args;
    const char* refused;
  };
  // Each combination must be refused before anything is listed. The message names the argument it
  // refused and the only options --boilers takes.
  for (const Case& c : {Case{{"--boilers", "x", kResources + "/data/sapdata.dbl"}, "data files"},
                        Case{{"--boilers", "x", "--report"}, "--report"},
                        Case{{"--boilers", "x", "--boxes"}, "--boxes"},
                        Case{{"--boilers", "x", "--lang", "nl"}, "--lang"},
                        Case{{"--boilers", "x", "--set", "1=2"}, "--set"}}) {
    const CliResult run = Calc(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "wendrel-calc: --boilers can't be combined with " + std::string(c.refused) +
                           " (--boilers takes --csv, --json and --db only)\n");
  }
  // --db without --boilers, --boilers with no value and an empty --db are each a one-line error of
  // their own.
  EXPECT_EQ(Calc({"--db", kMadeUp}).err, "wendrel-calc: --db goes with --boilers\n");
  EXPECT_EQ(Calc({"--boilers"}).err, "wendrel-calc: --boilers needs a value\n");
  EXPECT_EQ(Calc({"--boilers", "x", "--db", ""}).err, "wendrel-calc: --db needs a file name\n");
}

}  // namespace
}  // namespace wendrel::cli
