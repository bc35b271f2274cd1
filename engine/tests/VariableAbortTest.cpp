/*
 * Checks that reading explanatory variables stops with the right status and text when the file is
 * malformed, a limit is exceeded or the answers run out. Each case is a VariableAbort, which
 * readVariables turns into a file and a call of readVars against three species samples. The main
 * table runs every case in both builds, since the console shows its message on the screen and in
 * the print file while the library build returns it as a string. The later tests cover the
 * selection and product dialogues, where the point at which reading stops matters as much as the
 * status.
 */
#include <gtest/gtest.h>

#include "input/EngineLabels.h"
#include "tests/InputFixture.h"
#include "input/VariableReader.h"

namespace engine {
namespace {

// One failing read: the file, the answers, the limits and what must come out. Kind, capacity and
// dialogue length come last and have defaults, so a row names them only when they matter. An empty
// library text means that the message is not compared, though the status still is.
struct VariableAbort {
  const char* what;
  std::string text;
  std::string answers;
  int status;
  std::string screen;   // console: on the screen and in the print file; %F is the file name
  std::string library;  // the library build's message
  VariableKind kind = VariableKind::Environmental;
  // The first number limits the variables and the second the data values. A row lowers one of them
  // to just below what its file needs.
  VariableCapacity capacity{1000, 500000};
  bool longDialogue = false;
};

// Writes the case's text to a file and reads it for species samples 2, 4 and 6. The answers are
// not taken from c: the caller must already have given them to r. The path is set before the read
// begins, so it can be put into the expected text even when the read stops early.
int readVariables(InputRun& r, const VariableAbort& c, std::string& path) {
  // The gaps let a file hold samples that the species data lack, such as 3 or 9, whose records
  // must be checked as well.
  std::vector<int> numbers{2, 4, 6};
  std::vector<Label> labels(3);
  VariableTable table;
  r.engine.settings.longDialogue = c.longDialogue;
  path = r.file("vars.dta", c.text);
  return r.run([&] { readVars(r.engine, numbers, labels, table, c.kind, path, c.capacity); });
}

// The first 0 passes the question on selecting or deleting, and each 1 1 asks for the product of
// variable 1 with itself. No closing 0 0 is added, so a caller that expects the dialogue to end
// normally must append it.
std::string manyPairs(int n) {
  std::string answers = "0\n";
  for (int i = 0; i < n; ++i) answers += "1 1\n";
  return answers;
}

TEST(ReadVarsAborts, EveryAbortWithItsTextAndStatus) {
  // Four variables with one record, for sample 2. It is well formed, so the rows that use it fail
  // through their answers or their capacity.
  const std::string four = "t\n(I3,4F3.0)\n4\n  2  1  2  3  4\n  0\n";
  // The opening of a condensed file: each record holds a sample number and up to two couplets of
  // variable number and value. The rows add their own records.
  const std::string condensed = "t\n(I3,2(I3,F3.0))\n2\n";
  // The space rows show two ways of counting. Four covariables for three species samples need 12
  // places, so a limit of 11 fails at the first sample. Environmental values are counted as they
  // arrive: two for sample 2 fit into 3 places, and two more for sample 4 do not. Too many
  // variables gives 66 after a selection or deletion, but 70 when all were taken without one.
  const VariableAbort cases[] = {
      {"no I and no free marker", "t\n(F5.0)\n", "", 74,
       " ***ABORT** End of file mark or error detected\n in first three lines of file with environmental variables:\n "
       "%F\n",
       "End of file mark or error detected in first three lines of file with environmental variables: %F"},
      {"no closing parenthesis", "t\n(I3,2F3.0\n", "", 62,
       "**** ABORT, Parentheses do not match in the FORTRAN format\n of the file with environmental variables: %F\n",
       "Parentheses do not match in the FORTRAN format of the file with environmental variables: %F"},
      {"101 couplets", "t\n(I3,101(I3,F3.0))\n101\n", "", 63,
       " ***ABORT*** Number of couplets must be smaller than 100\n", "Number of couplets must be smaller than 100"},
      {"more than 4000 variables", "t\nFREE\n4001 1\n", "", 64,
       " *** ERROR ***\n Number of environmental variables exceeds the current maximum number ( 4000 )\n"
       " Change maximum data size by rerunning GRADIX in a long dialoque\n",
       "Number of environmental variables exceeds the current maximum number ( 4000 ). Change maximum data size in a "
       "long dialoque"},
      {"too many left after omitting",
       four,
       "-1\n1\n0\n",
       66,
       "maximum number (    2 )\n",
       "",
       VariableKind::Environmental,
       {2, 100}},
      {"a selection past the capacity is refused at once",
       four,
       "1\n1\n2\n3\n",
       66,
       "maximum number (    2 )\n",
       "",
       VariableKind::Covariables,
       {2, 100}},
      {"all selected, more than the capacity",
       four,
       "",
       70,
       "maximum number (    3 )\n",
       "",
       VariableKind::Environmental,
       {3, 100}},
      {"covariable values above their space",
       four,
       "",
       71,
       " At sample number      2 the data space for             covariables (    11) turns out to be too small.\n"
       " Enlarge the size by running GRADIX in long dialogue\n",
       "At sample number      2 the data space for             covariables (    11) turns out to be too small.",
       VariableKind::Covariables,
       {10, 11}},
      {"environmental values above their space",
       "t\n(I3,2F3.0)\n2\n  2  1  1\n  4  1  1\n  0\n",
       "",
       71,
       " At sample number      4 the data space for environmental variables (     3)",
       "",
       VariableKind::Environmental,
       {10, 3}},
      {"equal sample numbers", "t\n(I3,1F3.0)\n1\n  1  1\n  3  1\n  3  1\n  0\n", "", 72,
       " Non-sequential or equal sample numbers in file: %F\n at samples with numbers:      3     3\n",
       " Non-sequential or equal sample numbers in file: %F at samples with numbers:      3     3"},
      {"falling condensed sample numbers", condensed + "  3  1  1\n  1  1  1\n  0\n", "", 72,
       "at samples with numbers:      1     3\n", ""},
      {"negative variable number", condensed + "  2  1  1\n  4 -1  1\n  0\n", "", 73,
       " ***ABORT*** Negative sample number found in file %F\n at sample     4\n",
       "Negative sample number found in file %F at sample     4"},
      {"a variable twice in a sample", condensed + "  2  1  1\n  4  2  1\n  4  1  1  2  3\n  0\n", "", 75,
       " ***ABORT*** Variable     2 is given more than once in sample     4\n of file %F\n",
       "Variable     2 is given more than once in sample     4 of file %F"},
      {"a variable twice in a sample the species lack", condensed + "  2  1  1\n  3  1  1  1  1\n  0\n", "", 75,
       "Variable     1 is given more than once in sample     3\n", ""},
      {"a sample number past the data files' limit, though no species sample", "t\n(I10,2(I3,F3.0))\n2\n"
       "         2  1  1\n2000000000  1  1\n         0\n", "", 75,
       " ***ABORT*** Largest sample number is 2000000000 but should not exceed 25000\n in file %F\n",
       "Largest sample number is 2000000000 but should not exceed 25000 in file %F"},
      {"unreadable value", "t\n(I3,1F3.0)\n1\n  2  1\n  4  x\n  0\n", "", 75,
       " ***ABORT*** Error in file %F detected\n when or just after reading sample number     2\n",
       "Error in file %F detected when or just after reading sample number     2"},
      {"full format without its terminating record", "t\n(I3,1F3.0)\n1\n  2  1\n", "", 75,
       "after reading sample number     2\n", ""},
      {"condensed, end of file in the first pass", condensed + "  2  1  1\n", "", 75,
       "after reading sample number     2\n", ""},
      {"condensed, end of file after a skipped record", condensed + "  2  1  1\n  9  1  1\n", "", 75,
       "after reading sample number     9\n", ""},
      {"solution file without its score heading", "t\n GRADIX options\nline\n", "", 75,
       "after reading sample number     0\n", ""},
      {"solution file ending in the lines after its heading", "t\n  Run  Canonical axes:\n       Sample scores\n\n", "",
       75, "after reading sample number     0\n", ""},
  };
  // Every row runs twice with the same answers and must give the same status. Only the way the
  // message is delivered differs.
  for (const VariableAbort& c : cases) {
    std::string path;
    const std::string answers = c.answers.empty() ? "\n" : c.answers;  // RETURN selects all variables
    InputRun console(answers);
    EXPECT_EQ(readVariables(console, c, path), c.status) << c.what << "\n" << console.screen.str();
    // The expected text is searched for, not compared whole, so a row may give just the part of
    // the message that identifies it.
    EXPECT_NE(console.screen.str().find(named(c.screen, path)), std::string::npos) << c.what << "\n"
                                                                                   << console.screen.str();
    EXPECT_NE(console.printed().find(named(c.screen, path)), std::string::npos) << c.what;

    // The second run has a fixture of its own and sets path anew, so the library text is filled in
    // with the name of the file that this run read.
    InputRun library(answers, EngineBuild::Library);
    EXPECT_EQ(readVariables(library, c, path), c.status) << c.what;
    if (!c.library.empty()) {
      EXPECT_EQ(library.message, named(c.library, path)) << c.what;
    }
    // The console's ABORT heading and its advice on rerunning must not reach the library build's
    // screen.
    EXPECT_EQ(library.screen.str().find("ABORT"), std::string::npos) << c.what;
    EXPECT_EQ(library.screen.str().find("rerunning"), std::string::npos) << c.what;
  }
}

TEST(ReadVarsAborts, TheDialoguesAtTheEndOfTheConFile) {
  const std::string four = "t\n(I3,4F3.0)\n4\n  2  1  2  3  4\n  0\n";
  struct Case {
    std::string answers;
    int status;
    std::string message;
  };
  // The first four scripts end where an answer is due. The last fails on its answer instead: four
  // covariables and the product 1 1 make five, one more than the capacity of 4.
  const Case cases[] = {
      {"", 129, " Error reading del/sel mode for             covariables"},
      {"-1\n", 65, " Error reading             covariable to delete"},
      {"1\n", 130, " Error reading             covariable to select"},
      {"0\n", 67, " Error reading interaction specification"},
      {"0\n1 1\n", 69,
       "Number of             covariables exceeds the current maximum number (    4 ). Change maximum data size in a "
       "long "
       "dialoque"},
  };
  for (const Case& c : cases) {
    std::string path;
    InputRun r(c.answers, EngineBuild::Library);
    // The unused fields are filled with blanks and 0, because readVariables looks only at the
    // text, kind, capacity and dialogue length. The final true asks for the long dialogue, which
    // the product question needs.
    EXPECT_EQ(readVariables(r, {"", four, c.answers, 0, "", "", VariableKind::Covariables, {4, 100}, true}, path), c.status)
        << c.answers;
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(ReadVarsAborts, ASelectionPastTheCapacityStopsAtThatAnswer) {
  std::string path;
  // The first 1 chooses selecting, and the next lines name variables 1, 2, 3 and 4. With room for
  // two, the third selection must stop the run at once, which leaves 4 and the closing 0 unread.
  InputRun r("1\n1\n2\n3\n4\n0\n");
  EXPECT_EQ(
      readVariables(r, {"", "t\n(I3,4F3.0)\n4\n  2  1  2  3  4\n  0\n", "", 0, "", "", VariableKind::Covariables, {2, 100}},
             path),
      66);
  // The second selection is confirmed on the screen and the third is not, so the capacity is
  // checked before the confirmation is shown.
  EXPECT_NE(r.screen.str().find("covariable     2  to be selected\n"), std::string::npos);
  EXPECT_EQ(r.screen.str().find("covariable     3  to be selected\n"), std::string::npos);
  std::string unread;
  EXPECT_TRUE(r.engine.console.readAnswer(unread));  // the answer 4 was never asked for
  EXPECT_EQ(unread, "4");
}

TEST(ReadVarsAborts, ProductsBeyondTheirLimits) {
  // A single variable is enough, since 1 1 can be repeated as often as the test needs.
  const std::string one = "t\n(I3,1F3.0)\n1\n  2  1\n  0\n";
  std::string path;
  // At the console a full list ends the dialogue with a message; the library build fails.
  InputRun console(manyPairs(1001) + "0 0\n");
  // The capacity of 2000 is well above the 1002 variables asked for, so the limit on products is
  // met first. The status is 0: the console drops the last entry and reads the file.
  EXPECT_EQ(readVariables(console, {"", one, "", 0, "", "", VariableKind::Covariables, {2000, 100000}, true}, path), 0);
  EXPECT_NE(console.screen.str().find(" *** Number of interaction terms exceeds maximum ***\n *** Last entry ignored"),
            std::string::npos);

  InputRun library(manyPairs(1001), EngineBuild::Library);
  // The same 1001 products stop the library build with status 68, so no closing 0 0 is needed
  // here.
  EXPECT_EQ(readVariables(library, {"", one, "", 0, "", "", VariableKind::Covariables, {2000, 100000}, true}, path), 68);
  EXPECT_EQ(library.message, "Error:Number of interaction terms exceeds maximum");

  // One variable already fills a capacity of 1, so its product does not fit. The console reports
  // this in the print file and still ends with 0.
  InputRun full("0\n1 1\n0 0\n");
  EXPECT_EQ(readVariables(full, {"", one, "", 0, "", "", VariableKind::Environmental, {1, 100}, true}, path), 0);
  EXPECT_NE(full.printed().find("exceeds the current maximum number (    1 )\n"), std::string::npos);
}

}  // namespace
}  // namespace engine
