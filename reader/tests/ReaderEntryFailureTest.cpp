// Bad calls and bad files fail with a message through both libraries and never write past
// the arrays the caller passed.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/EntryCall.h"
#include "tests/TempFile.h"

namespace entrytest {
namespace {

// One sample of n variables, a value a line: the sample number, then reversion onto (F3.0).
std::string oneSample(int nVariables) {
  std::string values;
  for (int v = 1; v <= nVariables; ++v) values += "  1\n";
  // The closing sample 0 carries a full set of values too, as the format spreads each sample over
  // 1 + n lines. For n = 2 the data lines are "     1", "  1", "  1", "     0", "  1", "  1".
  return "limits\n(I6/(F3.0))\n" + std::to_string(nVariables) + "\n     1\n" + values + "     0\n" + values;
}

// One variable whose value is the sample number, so that every sample makes a block.
std::string distinctValues(int nSamples) {
  std::string text = "blocks\n(I5,F6.0)\n1\n";
  char line[32];
  for (int s = 1; s <= nSamples; ++s) {
    // The widths match the header's I5 and F6.0, so sample 1001 is written " 1001  1001"; wider
    // numbers would shift the fields.
    std::snprintf(line, sizeof line, "%5d%6d\n", s, s);
    text += line;
  }
  return text + "    0\n";
}

const std::string kThreeByThree =
    "small\n(I5,3F5.0)\n3\n    1    1    2    3\n    2    4    5    6\n    3    7    8    9\n    0\n";

// One failing call: `arrange` spoils a call whose file name is already set, and `message` is the
// whole text expected back.
struct Case {
  const char* name;
  Entry entry;
  std::string text;  // the file; none for a missing file
  std::function<void(EntryCall&)> arrange;
  std::string message;
};

// Factors pair up by position and count variables from 1, so {1, 2} with {2, 3} means 1 * 2 and 2
// * 3. Both lists need the same length, as the count comes from `first` alone, read before it is
// moved from.
void interactions(EntryCall& c, std::vector<int> first, std::vector<int> second) {
  c.nInteractions = static_cast<int>(first.size());
  c.interactionFirst = std::move(first);
  c.interactionSecond = std::move(second);
}

// The data call of _GRADDAT for kThreeByThree, with room for exactly its three rows.
void asDataCall(EntryCall& c) {
  c.readFlag = 1;
  c.nSamples = 3;
  c.nVars = 3;
  // 3 samples times 3 variables. Cases lower one limit after this call, so that only that limit is
  // too small.
  c.valueCapacity = 9;
}

// A block call for kThreeByThree, with room for exactly its three rows.
void asBlockCall(EntryCall& c) {
  c.blockFlag = 1;
  c.nSamples = 3;
  c.nVars = 3;
  c.valueCapacity = 9;
  // One flag per variable: only the first, with values 1, 4 and 7, defines the blocks.
  c.blockMask = {1, 0, 0};
}

TEST(ReaderEntryFailures, BadCallsAndBadFilesGetTheirMessage) {
  const auto none = [](EntryCall&) {};
  // Samples 1, 3, 3: the message names the repeated 3, not the gap between 1 and 3.
  const std::string nonSequential = "t\n(I5,F5.0)\n1\n    1    1\n    3    1\n    3    1\n    0\n";

  // Where both libraries refuse the same file, each has its own row, as their wording may differ:
  // 101 couplets are refused with "less than 101" by one and "smaller than 100" by the other. The
  // limits are passed by as little as possible, as with 4999 variables and 2 interactions, 5001 in
  // all.
  const Case cases[] = {
      {"missing file", Entry::C, "", none, "Error opening data file: No such file or directory"},
      {"missing file", Entry::FrontEnd, "", none, "Error opening data file: No such file or directory"},
      {"5001 variables", Entry::C, oneSample(5001), none, "Too many variables in the file"},
      {"101 couplets", Entry::C, "t\n(I5,101(I5,F5.0))\n101\n    0\n", none,
       "Number of couplets must be less than 101"},
      {"101 couplets", Entry::FrontEnd, "t\n(I5,101(I5,F5.0))\n101\n    0\n", none,
       "Number of couplets must be smaller than 100"},
      {"non-sequential samples", Entry::C, nonSequential, none,
       "Non-sequential or equal sample numbers at samples with numbers 3 and 3"},
      {"non-sequential samples", Entry::FrontEnd, nonSequential, none,
       "Non-sequential or equal sample numbers at samples with numbers 3 and 3"},
      {"values without a sample count", Entry::C, kThreeByThree, [](EntryCall& c) { c.readFlag = 1; },
       "Incorrect call to GRADDATC"},
      {"blocks without a variable count", Entry::C, kThreeByThree,
       [](EntryCall& c) {
         c.blockFlag = 1;
         c.nSamples = 3;
       },
       "Incorrect call to GRADDATC"},
      {"variables plus interactions above 5000", Entry::C, oneSample(4999),
       [](EntryCall& c) { interactions(c, {1, 2}, {1, 2}); }, "Too many variables+interactions in data"},
      {"interaction factor 0", Entry::C, kThreeByThree, [](EntryCall& c) { interactions(c, {1, 0}, {2, 2}); },
       "Interaction variable 2 names variable 0, not one of 1 to 3"},
      {"interaction factor past the variables", Entry::FrontEnd, kThreeByThree,
       [](EntryCall& c) { interactions(c, {1}, {4}); }, "Interaction variable 1 names variable 4, not one of 1 to 3"},
      {"interaction factor naming an interaction", Entry::C, kThreeByThree,
       [](EntryCall& c) { interactions(c, {1, 4}, {2, 1}); },
       "Interaction variable 2 names variable 4, not one of 1 to 3"},
      {"negative interaction count", Entry::C, kThreeByThree, [](EntryCall& c) { c.nInteractions = -1; },
       "Negative number of interaction variables"},
      {"value array a row short", Entry::C, kThreeByThree,
       [](EntryCall& c) {
         // The shared setup must run first, since it would set the capacity back to 9.
         asDataCall(c);
         c.valueCapacity = 8;
       },
       "Data space exhausted reading data"},
      {"no room for interactions", Entry::C, kThreeByThree,
       [](EntryCall& c) {
         // The interaction makes a fourth variable, so three rows need 12 values where 9 fit.
         asDataCall(c);
         interactions(c, {1}, {2});
       },
       "Data space exhausted reading data"},
      {"present flags for fewer samples", Entry::C, kThreeByThree,
       [](EntryCall& c) {
         // Room for 9 values remains, so only the sample count of 2 is too small for the file's
         // three samples.
         asDataCall(c);
         c.nSamples = 2;
       },
       "Too many samples for the sample arrays"},
      {"block array for fewer samples", Entry::C, kThreeByThree,
       [](EntryCall& c) {
         asBlockCall(c);
         c.nSamples = 2;
       },
       "Too many samples for the sample arrays"},
      {"front-end work array a row short", Entry::FrontEnd, kThreeByThree,
       [](EntryCall& c) {
         // The same arguments as in the C case above, but here the data space is reported instead
         // of the sample arrays.
         asBlockCall(c);
         c.nSamples = 2;
       },
       "Data space exhausted reading data"},
      {"front-end block array for no samples", Entry::FrontEnd, kThreeByThree,
       [](EntryCall& c) {
         asBlockCall(c);
         c.nSamples = 0;
       },
       "Too many samples for the sample arrays"},
      {"front-end work array beyond the suite's table", Entry::FrontEnd, kThreeByThree,
       [](EntryCall& c) {
         // Three samples of 100000000 variables make 300000000 values, still within a 32-bit int,
         // so the case tests a huge size and not a wrapped product.
         asBlockCall(c);
         c.nVars = 100000000;
       },
       "Out of data space reading file"},
      {"sample labels for fewer samples", Entry::C, kThreeByThree, [](EntryCall& c) { c.sampleCapacity = 2; },
       "Too many samples for the label arrays"},
      {"variable labels for fewer variables", Entry::FrontEnd, kThreeByThree,
       [](EntryCall& c) { c.varCapacity = 2; }, "Too many variables for the label arrays"},
      {"no room for the interaction labels", Entry::C, kThreeByThree,
       [](EntryCall& c) {
         // Three labels fit the file's own variables; the interaction's label would be the fourth.
         c.varCapacity = 3;
         interactions(c, {1}, {2});
       },
       "Too many variables for the label arrays"},
      {"1001 blocks", Entry::C, distinctValues(1001),
       [](EntryCall& c) {
         // The arrays have room for all 1001 samples, so no capacity message comes before the one
         // about blocks.
         c.blockFlag = 1;
         c.nSamples = 1001;
         c.nVars = 1;
         c.valueCapacity = 1001;
         c.blockMask = {1};
       },
       "Covariables specify more than 1000 of blocks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " through " + entryName(c.entry));
    EntryCall call;
    // A case without text gets a path in a folder that does not exist, so the open itself fails.
    call.fileName = c.text.empty() ? ::testing::TempDir() + "no/such/file.dta" : testfiles::write("bad.dta", c.text);
    c.arrange(call);
    // The local `call` hides the function of that name, so the qualifier is needed.
    entrytest::call(c.entry, call);
    EXPECT_EQ(call.result, 0);
    EXPECT_EQ(call.messageText(), c.message);
    // The message starts with a blank and is padded with blanks to its 512th character, index 511.
    EXPECT_EQ(call.message.at(0), ' ');
    EXPECT_EQ(call.message.at(511), ' ');
    EXPECT_TRUE(call.guardsIntact());
  }
}

TEST(ReaderEntryFailures, MessageFillsTheLengthPassedUpTo512Characters) {
  // One length cuts the message, the other exceeds the 512 characters that are written at most.
  for (int length : {10, 600}) {
    EntryCall call;
    call.fileName = ::testing::TempDir() + "no/such/file.dta";
    call.messageLength = length;
    entrytest::call(Entry::C, call);
    const std::string written(call.message.items().begin(), call.message.items().end());
    // The leading blank counts towards the length, which leaves 9 characters of text.
    if (length == 10) EXPECT_EQ(written, " Error ope");
    else
      EXPECT_EQ(written, " Error opening data file: No such file or directory" + std::string(461, ' ') +
                             std::string(88, '#'));
    EXPECT_TRUE(call.guardsIntact());
  }
}

}  // namespace
}  // namespace entrytest
