/*
 * Checks the text typed to the engine for several kinds of run, and then the sharing of real runs
 * between callers. The second test needs a working engine: it changes one copy and looks at the
 * next to see that the cached original was not touched.
 */
#include <gtest/gtest.h>

#include "project/testing/EngineRuns.h"
#include "project/testing/ExampleRun.h"
#include "project/testing/TempFiles.h"

namespace {

using testfiles::Analysis;
using testfiles::ExampleRun;

TEST(ExampleRun, DialogueAnswersTheEnginesQuestionsInOrder) {
  // An empty file name still types its line, so the default run has a blank line after
  // valley_species.dta. The long dialogue opens with 0, 1, 0 instead of 0, 0, and later answers
  // follow the analysis number, as in 6 and then 2.
  const struct {
    ExampleRun run;
    const char* typed;
  } cases[] = {
      {{}, "0\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n5\n"},
      {{.analysis = Analysis::Ca, .environment = ""}, "0\n0\nvalley_species.dta\n\n\nrun.out\nrun.sol\n4\n"},
      {{.analysis = Analysis::Rda, .covariables = "valley_cov.dta"},
       "0\n0\nvalley_species.dta\nvalley_cov.dta\nvalley_env.dta\nrun.out\nrun.sol\n2\n"},
      {{.analysis = Analysis::HybridCca, .longDialogue = true, .laterAnswers = "2\n"},
       "0\n1\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n6\n2\n"},
      {{.species = "a.dta", .environment = "b.dta", .print = "x.out", .solution = "x.sol"},
       "0\n0\na.dta\n\nb.dta\nx.out\nx.sol\n5\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.run.Dialogue(), c.typed);
}

// The engine runs once for a kind of run; every caller gets a copy of its own.
TEST(ExampleRun, CopiesOfOneRunPerProcess) {
  const auto first = testfiles::CopyOfExampleRun({.analysis = Analysis::Ca, .environment = ""});
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(std::filesystem::exists(first / "run.sol"));
  EXPECT_EQ(testfiles::Read(first / "run.con"), testfiles::Read(first / "GRADIX.CON"));
  const std::string solution = testfiles::Read(first / "run.sol");
  // Spoils the first copy only; the second must still hold the text read before this.
  testfiles::Write(first / "run.sol", "changed");

  const auto second = testfiles::CopyOfExampleRun({.analysis = Analysis::Ca, .environment = ""});
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second, first);
  EXPECT_EQ(testfiles::Read(second / "run.sol"), solution);
  // Both copies take their times from the same original, so the times agree although the copies
  // were made one after the other.
  EXPECT_EQ(std::filesystem::last_write_time(second / "GRADIX.CON"),
            std::filesystem::last_write_time(first / "GRADIX.CON"));

  // Another analysis number makes another dialogue and so a run of its own.
  const auto other = testfiles::CopyOfExampleRun({.analysis = Analysis::Cca});
  ASSERT_FALSE(other.empty());
  EXPECT_NE(testfiles::Read(other / "run.sol"), solution);
  for (const auto& folder : {first, second, other}) std::filesystem::remove_all(folder);
}

}  // namespace
