// The outputs a run leaves beside its print file are that run's, in the console program and the
// library alike: an earlier output that the run sends nothing to is replaced by one without
// results, and a run that stops after its results began replaces them all, its print file
// saying why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dll/tests/ReplayFolder.h"
#include "io/OutputTarget.h"

namespace librarytest {
namespace {

// The example CON file with the answer of each line that holds a marker replaced.
std::string edited(std::vector<std::pair<std::string, std::string>> answers) {
  std::string con = valleyCon();
  for (const auto& [marker, answer] : answers) {
    const std::size_t start = con.rfind('\n', con.find(marker)) + 1;
    con.replace(start, con.find('\n', start) - start, answer + " = " + marker);
  }
  return con;
}

const std::string kScaling = "scaling of sample and species scores?";
const std::string kCodes = "ordination output";
const std::string kNext = "stop, more analyses, other env. data?";

// The CON file of a CA of the species data alone, as a typed run in `folder` records it.
std::string caCon(const fs::path& folder) {
  const testprocess::Outcome typed =
      testprocess::run(GRADIX_PROGRAM, {}, "0\n\n0\nvalley_species.dta\n\n\nvalley.out\nvalley.sol\n4\n" + std::string(8, '\n'),
                       folder.string(), {"GRADIXINI="});
  EXPECT_EQ(typed.exitStatus, 0) << typed.output;
  return testfolder::read(folder / "GRADIX.CON");
}

const std::string kSolNotice =
    " *** No result tables written to the SOL file: the earlier valley.sol is replaced by one without results\n";
const std::string kTableNotice =
    " *** No environment-by-species table written: the earlier SPEC_ENV.TAB is replaced by one without a table\n";

TEST(RunOutputs, AnEarlierOutputThatTheRunSendsNothingToIsReplacedByOneWithoutResults) {
  const fs::path folder = folderWithResults();
  const Outputs earlier = outputsIn(folder);
  const std::string placeholder = engine::noResultsText(engine::OutputKind::Solution);
  const std::string noTable = engine::noResultsText(engine::OutputKind::SpecEnvTable);
  struct Case {
    const char* what;
    std::string con;
    bool earlierSol;
    const std::string* sol;    // what the SOL file holds after the run; null: this run's tables
    const std::string* table;  // the same of the table
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"Hill's scaling, every table to the print file only", edited({{kScaling, " -1"}, {kCodes, "  1  1  1  1  1  1  1  1"}}),
       true, &placeholder, nullptr, {kSolNotice}},
      {"every output option 0", edited({{kCodes, "  0  0  0  0  0  0  0  0"}}), true, &placeholder, nullptr,
       {" *** No result tables written: every output option was 0\n", kSolNotice}},
      {"no earlier SOL file to replace", edited({{kCodes, "  1  1  1  1  1  1  1  1"}}), false, &placeholder, nullptr, {}},
      {"a CA of the species data alone", caCon(folder), true, nullptr, &noTable, {kTableNotice}},
  };
  for (const Case& c : cases) {
    for (const ReplayProgram& program : kPrograms) {
      SCOPED_TRACE(std::string(c.what) + " in " + program.path);
      for (const auto& [name, file] : earlier) testfolder::write(folder / name, file.text);
      if (!c.earlierSol) fs::remove(folder / "valley.sol");
      const Outputs before = outputsIn(folder);
      const StopRun r = replayIn(folder, program, c.con);
      ASSERT_EQ(r.outcome.exitStatus, 0) << saidBy(folder, program, r);
      runoutputs::expectOutputsOfOneRun(folder, before, {0, saidBy(folder, program, r), r.outputs}, "valley.out");
      // Where no earlier SOL file was, none is made.
      const std::string sol = r.outputs.contains("valley.sol") ? r.outputs.at("valley.sol").text : "(none)";
      const std::string table = r.outputs.contains("SPEC_ENV.TAB") ? r.outputs.at("SPEC_ENV.TAB").text : "(none)";
      EXPECT_TRUE(c.sol ? sol == (c.earlierSol ? *c.sol : "(none)") : sol.find(" Samp: ") != std::string::npos) << sol;
      EXPECT_TRUE(c.table ? table == *c.table : table.find("Moisture") != std::string::npos) << table;
      const std::string& print = r.outputs.at("valley.out").text;
      for (const std::string& notice : c.said) {
        EXPECT_NE(print.find(notice), std::string::npos) << print;
        EXPECT_NE(saidBy(folder, program, r).find(notice), std::string::npos);
      }
      EXPECT_TRUE(!c.said.empty() || print.find(" *** No ") == std::string::npos) << print;
    }
  }
}

// A refused answer after the analysis wrote its tables: the print file, the SOL file and the
// table are this run's, all of them, the SOL file one without results where the run sent it
// no table; the print file ends with the reason.
TEST(RunOutputs, ARunThatStopsAfterItsResultsBeganReplacesEveryOutputAndItsPrintFileSaysWhy) {
  const fs::path folder = folderWithResults();
  const Outputs earlier = outputsIn(folder);
  struct Case {
    const char* what;
    std::string con;
    bool solTables;
  };
  const Case cases[] = {
      {"tables to both files", edited({{kNext, "  7"}}), true},
      {"tables to the print file only", edited({{kCodes, "  1  1  1  1  1  1  1  1"}, {kNext, "  7"}}), false},
  };
  for (const Case& c : cases) {
    for (const ReplayProgram& program : kPrograms) {
      SCOPED_TRACE(std::string(c.what) + " in " + program.path);
      for (const auto& [name, file] : earlier) testfolder::write(folder / name, file.text);
      const Outputs before = outputsIn(folder);
      const StopRun r = replayIn(folder, program, c.con);
      EXPECT_NE(r.outcome.exitStatus, 0);
      runoutputs::expectOutputsOfOneRun(folder, before, {r.outcome.exitStatus, saidBy(folder, program, r), r.outputs},
                                        "valley.out");
      EXPECT_EQ(runoutputs::changed(before, r.outputs).size(), 3u);
      EXPECT_NE(runoutputs::stopReason(r.outputs.at("valley.out").text).find("ERROR, parameter out of range"),
                std::string::npos);
      EXPECT_EQ(r.outputs.at("valley.sol").text.find(" Samp: ") != std::string::npos, c.solTables);
    }
  }
}

}  // namespace
}  // namespace librarytest
