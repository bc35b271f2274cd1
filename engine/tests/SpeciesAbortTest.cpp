/*
 * Drives the species reader into each of its aborts and checks the status, the text shown and the
 * message left for a caller. Most of the work is a table of small input files, each run once in
 * the console build and once in the library build. Both runs go through one helper, which sets the
 * limits, writes the file and returns the status. Two further tests cover what the library build
 * puts on its screen and what happens when the answers run out.
 */
#include <gtest/gtest.h>

#include "tests/InputFixture.h"
#include "input/SpeciesReader.h"

namespace engine {
namespace {

// One input file with its expected outcome. The limits come last and have defaults, so a case that
// lowers only idmax must still spell out ity, mmax and nmax before it.
struct SpeciesAbort {
  const char* what;
  std::string text;
  int status;
  // Matched as a fragment, so a case may give just the telling part of the text.
  std::string screen;   // console: on the screen and in the print file; %F is the file name
  // Matched in full, unlike the screen text; left empty, the message is not compared.
  std::string library;  // the library build's message
  // With 1 a negative value aborts with status 10; with -1 the reader stores it.
  int ity = 1;
  long long mmax = 25000, nmax = 5000, idmax = 750000;
};

// Applies the case's limits before the read, since the reader checks against them as it goes. The
// expected status and texts in the case are not looked at here; comparing them is left to the
// caller.
int readSpecies(InputRun& r, const SpeciesAbort& c) {
  r.options.ity = c.ity;
  r.engine.dims.mmax = c.mmax;
  r.engine.dims.nmax = c.nmax;
  r.engine.dims.idmax = c.idmax;
  r.engine.settings.speciesFile = r.file("species.dta", c.text);
  return r.run([&] { readSpec(r.engine, r.data, r.options); });
}

TEST(ReadSpecAborts, EveryAbortWithItsTextAndStatus) {
  // Each record holds a sample number and up to two couplets of species number and value, and a
  // record with sample number 0 ends the data. For example "  1  1  1  2  2" gives sample 1 the
  // value 1 for species 1 and 2 for species 2.
  const std::string condensed = "t\n(I3,2(I3,F3.0))\n2\n";
  // Blanks are counted to hit fixed columns: "(I3,F3.0)" has 9 characters, and 59 blanks put "x1"
  // in columns 69-70, where the count is read. Limits are set just below what the file needs: the
  // full-format store case has two samples of two values, so with idmax 3 the fourth value no
  // longer fits and the abort names sample 2.
  const SpeciesAbort cases[] = {
      {"empty file", "", 12,
       " ***ABORT*** End of file mark or error detected within\n first three lines of the file with species data\n "
       "%F\n",
       "ABORT: End of file mark or error detected within  first three lines of the file with species data %F"},
      {"no I and no free marker", "t\n(F5.0)\n", 12, "first three lines of the file with species data\n", ""},
      {"free in mixed case", "t\nFree\n1 1\n1\n", 12, "first three lines of the file with species data\n", ""},
      {"unreadable count in columns 69-70", "t\n(I3,F3.0)" + std::string(59, ' ') + "x1\n", 12, "first three lines",
       ""},
      {"no closing parenthesis", "t\n(I5,10F6.2\n", 4,
       " Format :  (I5,10F6.2" + std::string(58, ' ') +
           "\n**** ABORT, Parentheses do not match in the FORTRAN format\n of the file with species data: %F\n",
       "ABORT: Parentheses do not match in the FORTRAN format of the file with species data: %F"},
      {"101 couplets", "t\n(I3,101(I3,F3.0))\n101\n", 5, " ***ABORT*** number of couplets must be smaller than 100\n",
       " ABORT: number of couplets must be smaller than 100"},
      {"unreadable value", "t\n(I3,2F3.0)\n2\n  1  1  2\n  2  x\n  0\n", 13,
       " ***ABORT*** Error in species data\n when or just after reading sample number     1\n",
       " ***ABORT*** Error in species data when or just after reading sample number     1"},
      {"condensed file without its terminating record", condensed + "  1  1  1\n  2  1  1\n", 13,
       "after reading sample number     2\n", ""},
      {"full-format file without its terminating record", "t\n(I3,2F3.0)\n2\n  1  1  2\n", 13,
       "after reading sample number     1\n", ""},
      {"equal sample numbers", "t\n(I3,2F3.0)\n2\n  1  1  2\n  3  1  1\n  3  1  1\n  0\n", 11,
       " ***ABORT*** Non-sequential sample number found after sample    3\n",
       " ***ABORT*** Non-sequential sample number found after sample    3"},
      {"falling condensed sample numbers", condensed + "  3  1  1\n  2  1  1\n  0\n", 11, "after sample    3\n", ""},
      {"negative value", "t\n(I3,2F3.0)\n2\n  1  1 -2\n  0\n", 10,
       " ***ABORT*** Negative number found in sample    1\n", " ***ABORT*** Negative number found in sample    1"},
      {"negative condensed value", condensed + "  4  1 -1\n  0\n", 10, "found in sample    4\n", ""},
      {"negative species number", condensed + "  5 -1  1\n  0\n", 10, "found in sample    5\n", ""},
      {"a species twice on one record", condensed + "  1  1  1  1  2\n  0\n", 13,
       " ***ABORT*** Species     1 is given more than once in sample     1\n",
       " ***ABORT*** Species     1 is given more than once in sample     1"},
      {"a species again on a further record", condensed + "  1  1  1\n  2  2  1  1  1\n  2  2  5\n  0\n", 13,
       " ***ABORT*** Species     2 is given more than once in sample     2\n", ""},
      {"value store full", "t\n(I3,2F3.0)\n2\n  1  1  2\n  2  1  2\n  0\n", 9,
       " ***ABORT*** No more space for species data matrix, stopped at sample    2\n",
       " ***ABORT*** No more space for species data matrix, stopped at sample    2", 1, 25000, 5000, 3},
      {"condensed value store full", condensed + "  1  1  1  2  2\n  0\n", 9, "stopped at sample    1\n", "", 1, 25000,
       5000, 4},
      {"sample number above the fixed limit", "t\n(I5,1F3.0)\n1\n    1  1\n25001  1\n    0\n", 8,
       " ***ABORT*** Largest sample number is 25001 but should not exceed 25000\n",
       " ABORT: Largest sample number is 25001 but should not exceed 25000"},
      {"sample number past five digits", "t\n(I6,1F3.0)\n1\n     1  1\n100001  1\n     0\n", 8,
       " ***ABORT*** Largest sample number is 100001 but should not exceed 25000\n",
       " ABORT: Largest sample number is 100001 but should not exceed 25000"},
      {"sample number above the maximum dimensions", condensed + "  1  1  1\n101  1  1\n  0\n", 8,
       "Largest sample number is 101 but should not exceed 100\n", "", 1, 100},
      {"free sample count above the limit", "t\nFREE\n1 101\n", 8, "is 101 but should not exceed 100\n", "", 1, 100},
      {"species count above NMAX", "t\n(I3,4F3.0)\n4\n", 7,
       " ***ABORT*** Largest species number is 4 but should not exceed 3\n",
       " ABORT: Largest species number is 4 but should not exceed 3", 1, 25000, 3},
      {"condensed species number above NMAX", condensed + "  1  4  1\n  0\n", 7,
       "number is 4 but should not exceed 3\n", "", 1, 25000, 3},
      {"free species count above NMAX", "t\nFREE\n4 1\n", 7, "number is 4 but should not exceed 3\n", "", 1,
       25000, 3},
  };
  for (const SpeciesAbort& c : cases) {
    InputRun console;
    EXPECT_EQ(readSpecies(console, c), c.status) << c.what;
    // The helper sets the file name, so it can be taken only after the call; the library run below
    // uses its own.
    const std::string file = console.engine.settings.speciesFile;
    EXPECT_NE(console.screen.str().find(named(c.screen, file)), std::string::npos) << c.what << "\n"
                                                                                   << console.screen.str();
    EXPECT_NE(console.printed().find(named(c.screen, file)), std::string::npos) << c.what;

    // The empty first argument leaves no answer to the question about samples to omit. A file that
    // got past the reading checks would end with status 6, which no case expects, so it could not
    // pass unnoticed.
    InputRun library("", EngineBuild::Library);
    EXPECT_EQ(readSpecies(library, c), c.status) << c.what;
    if (!c.library.empty()) {
      EXPECT_EQ(library.message, named(c.library, library.engine.settings.speciesFile)) << c.what;
    }
  }
}

TEST(ReadSpecAborts, LibraryScreenShowsWhatItsBuildWrites) {
  InputRun parentheses("", EngineBuild::Library);
  // Only the text and the default limits matter here; the status in the braces is not compared.
  readSpecies(parentheses, {"", "t\n(I5,10F6.2\n", 4, "", ""});
  EXPECT_EQ(parentheses.screen.str(), "");

  InputRun couplets("", EngineBuild::Library);
  readSpecies(couplets, {"", "t\n(I3,101(I3,F3.0))\n101\n", 5, "", ""});
  // The header with the couplet count is written before the count is checked, so it stays on the
  // screen although the abort text does not appear there.
  EXPECT_NE(couplets.screen.str().find("per line :  101\n"), std::string::npos);
  EXPECT_EQ(couplets.screen.str().find("ABORT"), std::string::npos);
}

TEST(ReadSpecAborts, TheOmitQuestionAtTheEndOfTheConFile) {
  InputRun r("", EngineBuild::Library);
  // The file itself is sound, and the reader gets as far as asking which samples to omit. With no
  // answer to read it returns 6. The 0 inside the braces is just a filler that nothing compares.
  EXPECT_EQ(readSpecies(r, {"", "t\n(I3,1F3.0)\n1\n  1  1\n  0\n", 0, "", ""}), 6);
  EXPECT_EQ(r.message, "Error reading number of sample to omit");
}

}  // namespace
}  // namespace engine
