// The reader libraries loaded as the programs load them, reading files of every form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "tests/EntryCall.h"
#include "testing/ReaderVerdicts.h"
#include "tests/TempFile.h"

namespace entrytest {
namespace {

// Runs the same data files through both library entries and compares what comes back with a direct
// readDataTable call or with values written out here. A probe call reports counts, labels and
// message without values; a data call then takes the probe's counts and fetches values and present
// flags. Tests that need unusual arguments fill an EntryCall by hand and pass it to call. Fill
// patterns laid down before a call show which cells the library left alone.
const Entry kEntries[] = {Entry::C, Entry::FrontEnd};

// Labels are asked for by number from 1 while the info vectors start at 0, hence the subtraction.
// The slot after the last label must still hold the fill, so a library that writes one label too
// many fails: with 30 samples, slot 31 is looked at.
void expectLabels(const EntryCall& c, const datafile::DataFileInfo& info) {
  for (int v = 1; v <= info.nVariables; ++v)
    EXPECT_EQ(c.variableLabel(v), info.variableLabels[static_cast<std::size_t>(v) - 1].text()) << "variable " << v;
  for (int s = 1; s <= info.highestSample; ++s)
    EXPECT_EQ(c.sampleLabel(s), info.sampleLabels[static_cast<std::size_t>(s) - 1].text()) << "sample " << s;
  EXPECT_EQ(c.variableLabel(info.nVariables + 1), std::string(8, kLabelFill));
  EXPECT_EQ(c.sampleLabel(info.highestSample + 1), std::string(8, kLabelFill));
}

TEST(ReaderEntries, ProbeAndDataCallReadTheExamplesOfEveryDataForm) {
  const char* files[] = {"valley_species.dta", "valley_species_cond.dta", "valley_species_free.dta", "valley_env.dta",
                         "valley_cov.dta"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const std::string path = examplePath(file);
    const datafile::DataTable expected = datafile::readDataTable(path);
    ASSERT_TRUE(expected.info.ok) << expected.info.message;
    for (Entry entry : kEntries) {
      SCOPED_TRACE(entryName(entry));
      EntryCall p = probe(entry, path);
      ASSERT_EQ(p.result, 1) << p.messageText();
      // The raw field is compared, not the message text, so one stray character anywhere in the
      // 512 fails even after a successful read.
      EXPECT_EQ(std::string(p.message.items().begin(), p.message.items().end()), std::string(512, ' '));
      EXPECT_EQ(p.nSamples, 30);
      EXPECT_EQ(p.nVars, expected.info.nVariables);
      // A probe must not store values, not even the first one.
      EXPECT_EQ(p.values.at(0), kValueFill);
      expectLabels(p, expected.info);
      EXPECT_TRUE(p.guardsIntact());
    }
    // The data call needs the counts that a probe brings back, so it gets a fresh one.
    EntryCall d = dataCall(path, probe(Entry::C, path));
    ASSERT_EQ(d.result, 1) << d.messageText();
    // Comparing whole vectors checks the number of values as well as each of them, converted to
    // float.
    EXPECT_EQ(std::vector<float>(d.values.items().begin(), d.values.items().end()),
              std::vector<float>(expected.values.begin(), expected.values.end()));
    EXPECT_EQ(std::vector<int>(d.present.items().begin(), d.present.items().end()), std::vector<int>(30, 1));
    EXPECT_TRUE(d.guardsIntact());
  }
  // One value seen by eye: sample 1 of the species table holds 7.0 for species 9.
  EntryCall d = dataCall(examplePath("valley_species.dta"), probe(Entry::C, examplePath("valley_species.dta")));
  // Rows count from 0 here but variables from 1, so this is the first stored row and the ninth
  // variable.
  EXPECT_FLOAT_EQ(d.value(0, 9), 7.0f);
  EXPECT_EQ(d.sampleLabel(30), "R30     ");
}

TEST(ReaderEntries, GapsInSampleNumbersLeaveRowsInFileOrderAndClearPresentFlags) {
  // Samples 1, 2 and 5 hold two values each; the line with sample number 0 ends the data.
  const std::string path = testfiles::write("gaps.dta", "gaps\n(I5,2F5.0)\n2\n    1    1    2\n    2    3    4\n"
                                                        "    5    5    6\n    0\n");
  EntryCall p = probe(Entry::C, path);
  ASSERT_EQ(p.result, 1) << p.messageText();
  // The count reported is the highest sample number, not the three rows present, and the data call
  // makes its room from it.
  EXPECT_EQ(p.nSamples, 5);
  EntryCall d = dataCall(path, p);
  ASSERT_EQ(d.result, 1) << d.messageText();
  // Flags go by sample number but values by stored row: the values 5 and 6 of sample 5 lie in the
  // third row, at indexes 4 and 5. A caller has to count the set flags to find a sample's row.
  EXPECT_EQ(std::vector<int>(d.present.items().begin(), d.present.items().end()), (std::vector<int>{1, 1, 0, 0, 1}));
  const std::vector<float> rows = {1, 2, 3, 4, 5, 6};
  EXPECT_TRUE(std::equal(rows.begin(), rows.end(), d.values.items().begin()));
  EXPECT_EQ(d.values.at(6), kValueFill);  // room for five rows, three stored
  EXPECT_TRUE(d.guardsIntact());
}

TEST(ReaderEntries, DefaultSampleLabelsDifferBetweenTheLibraries) {
  // The file ends without labels, so both libraries must make up their own, and sample 7 shows how
  // each one pads the number.
  const std::string path = testfiles::write("nolabels.dta", "t\n(I5,F5.0)\n1\n    1    1\n    7    2\n    0\n");
  EntryCall c = probe(Entry::C, path);
  EntryCall f = probe(Entry::FrontEnd, path);
  ASSERT_EQ(c.result, 1) << c.messageText();
  ASSERT_EQ(f.result, 1) << f.messageText();
  EXPECT_EQ(c.sampleLabel(7), "SAMP   7");
  EXPECT_EQ(f.sampleLabel(7), "S 7     ");
  EXPECT_EQ(c.variableLabel(1), "V 1     ");
  EXPECT_EQ(f.variableLabel(1), "V 1     ");
}

TEST(ReaderEntries, InteractionVariablesFollowTheVariables) {
  const std::string path = testfiles::write("soil.dta",
                                            "soil\n(I5,3F5.1)\n3\n    1  1.0  6.5  2.0\n    2  2.0  7.0  0.5\n    0\n"
                                            "Depth   PH      MOISTURE\nPlot A  Plot B\n");
  for (Entry entry : kEntries) {
    SCOPED_TRACE(entryName(entry));
    EntryCall c;
    c.fileName = path;
    c.nInteractions = 2;
    // The two lists are read in pairs: variable 2 times 3, then variable 1 times itself.
    c.interactionFirst = {2, 1};
    c.interactionSecond = {3, 1};
    call(entry, c);
    ASSERT_EQ(c.result, 1) << c.messageText();
    EXPECT_EQ(c.nVars, 5);
    // A product's label takes three characters of the first name, a star and four of the second,
    // which fills the 8 cells.
    EXPECT_EQ(c.variableLabel(4), "PH *MOIS");
    EXPECT_EQ(c.variableLabel(5), "Dep*Dept");
  }
  EntryCall d;
  d.fileName = path;
  d.readFlag = 1;
  d.nSamples = 2;
  // The count passed in covers the file's own variables only; the product comes on top, so two
  // samples need room for 2 * 4 values.
  d.nVars = 3;
  d.nInteractions = 1;
  d.interactionFirst = {2};
  d.interactionSecond = {3};
  d.valueCapacity = 2 * 4;
  call(Entry::C, d);
  ASSERT_EQ(d.result, 1) << d.messageText();
  // Sample 1 gives 6.5 * 2.0 = 13.0 and sample 2 gives 7.0 * 0.5 = 3.5, stored as variable 4 after
  // the three that were read.
  EXPECT_FLOAT_EQ(d.value(0, 4), 13.0f);
  EXPECT_FLOAT_EQ(d.value(1, 4), 3.5f);
}

// What every program that reads through the libraries shows: a file the reader refuses fails
// with the reason in the message, and what a read that succeeds passed over is told in it.
TEST(ReaderEntries, TheMessageRefusesOrWarnsAsTheReaderDoes) {
  for (const readertest::Verdict& v : readertest::verdicts()) {
    SCOPED_TRACE(v.name);
    const std::string path = testfiles::write(v.name, v.text);
    for (Entry entry : kEntries) {
      SCOPED_TRACE(entryName(entry));
      EntryCall call = probe(entry, path);
      // An empty refusal marks a file that must be read; its message is then the warning, which is
      // empty when there is nothing to tell.
      EXPECT_EQ(call.result, v.refusal.empty() ? 1 : 0);
      EXPECT_EQ(call.messageText(), v.refusal.empty() ? v.warning : v.refusal);
      if (v.refusal.empty()) {
        // The accepted texts all have to yield these same counts and labels, so a warning may not
        // cost any data.
        EXPECT_EQ(call.nSamples, 3);
        EXPECT_EQ(call.variableLabel(1), "Achillea");
      }
      EXPECT_TRUE(call.guardsIntact());
    }
  }
}

// The sample scores of a solution file (tabbed layout) with rows for samples 1 and 3.
const std::string kSolution =
    " Meadow run\n"
    "  CCA\t Canonical axes:\t 2\t Covariables:\t  0\t Scaling:\t 1\n"
    " No transformation\n"
    " Samp: Sample scores\n"
    "\n"
    "    N\t      NAME\t    AX1\n"
    "\n"
    "    \t EIG        \t 0.4100\n"
    "\n"
    "    1\t  Plot A   \t   0.5000\t  -1.0000\t   0.0000\t   2.0000\n"
    "    3\t  Plot C   \t   1.5000\t   0.2500\t   0.0000\t   0.0000\n"
    "\n";

TEST(ReaderEntries, SolutionFileSampleLabelsAreRowLabelsOrLeftAlone) {
  const std::string path = testfiles::write("run.sol", kSolution);
  EntryCall p = probe(Entry::C, path);
  ASSERT_EQ(p.result, 1) << p.messageText();
  EXPECT_EQ(p.nSamples, 3);
  // The heading names one axis, yet the rows carry four scores, and four variables are reported.
  EXPECT_EQ(p.nVars, 4);
  EXPECT_EQ(p.variableLabel(4), "AX4     ");
  EXPECT_EQ(p.sampleLabel(1), "Plot A  ");
  // Sample 2 has no row, so its label is blanks, not a made-up default.
  EXPECT_EQ(p.sampleLabel(2), "        ");

  // The data call passes more samples than the file holds: their labels are blanked too.
  EntryCall d;
  d.fileName = path;
  d.readFlag = 1;
  d.nSamples = 5;
  d.nVars = 4;
  // Room for 5 samples by 4 axes, although only two rows will be stored.
  d.valueCapacity = 20;
  call(Entry::C, d);
  ASSERT_EQ(d.result, 1) << d.messageText();
  EXPECT_EQ(d.sampleLabel(3), "Plot C  ");
  EXPECT_EQ(d.sampleLabel(5), "        ");
  // Blanking stops at the five samples passed; the sixth slot keeps its fill.
  EXPECT_EQ(d.sampleLabel(6), std::string(8, kLabelFill));
  EXPECT_EQ(std::vector<int>(d.present.items().begin(), d.present.items().end()), (std::vector<int>{1, 0, 1, 0, 0}));
  // The second stored row belongs to sample 3, since sample 2 takes up no row.
  EXPECT_FLOAT_EQ(d.value(1, 2), 0.25f);

  EntryCall f = probe(Entry::FrontEnd, path);
  ASSERT_EQ(f.result, 1) << f.messageText();
  EXPECT_EQ(f.nSamples, 3);
  EXPECT_EQ(f.variableLabel(1), "AX1     ");
  // Through this entry the axis labels are written but the sample labels stay as the caller left
  // them, so the fill is still there.
  EXPECT_EQ(f.sampleLabel(1), std::string(8, kLabelFill));
  EXPECT_EQ(f.sampleLabel(2), std::string(8, kLabelFill));
}

TEST(ReaderEntries, FileNameEndsAtNulOrBlanksWithinTheLengthPassed) {
  const std::string path = examplePath("valley_cov.dta");
  EntryCall exact;  // no padding and no terminator: nothing past the area may be read
  exact.fileName = path;
  exact.fileNameArea = static_cast<int>(path.size());
  call(Entry::C, exact);
  EXPECT_EQ(exact.result, 1) << exact.messageText();

  EntryCall tools;  // the data tools pass a 260-character area
  tools.fileName = path;
  tools.fileNameArea = 260;
  call(Entry::FrontEnd, tools);
  EXPECT_EQ(tools.result, 1) << tools.messageText();

  EntryCall nul;
  // The name must end at the NUL; were the characters after it kept, the file would not be found.
  nul.fileName = path + std::string(1, '\0') + "junk";
  call(Entry::C, nul);
  EXPECT_EQ(nul.result, 1) << nul.messageText();

  EntryCall cut;  // the length passed cuts the name short
  cut.fileName = path;
  // Four characters fewer drop ".dta", and no file has the name that remains.
  cut.fileNameArea = static_cast<int>(path.size()) - 4;
  call(Entry::C, cut);
  EXPECT_EQ(cut.result, 0);
  EXPECT_EQ(cut.messageText(), "Error opening data file: No such file or directory");
}

}  // namespace
}  // namespace entrytest
