/*
 * Runs distord::readSourceData over example files and small files written on the spot, and checks
 * the table, the refusal or the warning that comes out. readSource gives the table, and
 * sourceFailure turns a CalculationStop into its text, so one comparison covers both a refused and
 * an accepted file. dataFile builds full-format text for the small cases. The tests that look at
 * warnings call readSourceData themselves with a prompt they keep. The last two tests hold a
 * file's size against the size of the table it claims or holds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "distord/core/CalculationStop.h"
#include "common/tests/LargeClaimFiles.h"
#include "testing/LowerCaseFormat.h"
#include "testing/MadeLocale.h"
#include "testing/PeakMemory.h"
#include "testing/ReaderVerdicts.h"
#include "testing/RecordingPrompt.h"
#include "distord/core/SourceData.h"
#include "common/tests/TestReader.h"
#include "distord/tests/TestTables.h"

namespace {

// The recording prompt dies with the call, so a warning raised during the read goes unseen here.
distord::SampleTable readSource(const std::string& path) {
  platformtest::RecordingPrompt prompt;
  return distord::readSourceData(path, toolstest::reader(), prompt);
}

// An accepted file gives an empty string, so comparing with "" asserts that the read succeeded.
// Another kind of exception is not caught and fails the test.
std::string sourceFailure(const std::string& path) {
  try {
    readSource(path);
  } catch (const distord::CalculationStop& stop) {
    return stop.what();
  }
  return "";
}

// Lays out title, format, variable count, records, a closing line for sample 0 and the labels.
// With two variables the format is (I5,2F5.1): five columns for the sample number, then five for
// each value. The records and labels must bring their own line ends.
std::string dataFile(const std::string& records, int variables, const std::string& labels) {
  return "test table\n(I5," + std::to_string(variables) + "F5.1)\n" + std::to_string(variables) + "\n" + records +
         "    0\n" + labels;
}

}  // namespace

TEST(SourceData, ReadsValuesRowBySampleAndTheSampleLabels) {
  ASSERT_NE(toolstest::reader(), nullptr);
  const distord::SampleTable t = readSource(distordtest::example("valley_env.dta"));
  EXPECT_EQ(t.samples, 30);
  EXPECT_EQ(t.species, 7);
  // Labels keep their padding to eight characters: three of text and five spaces.
  EXPECT_EQ(t.names[0], "R01     ");
  EXPECT_EQ(t.names[29], "R30     ");
  EXPECT_FLOAT_EQ(t.at(0, 0), 7.17f);
  EXPECT_FLOAT_EQ(t.at(0, 6), 1.0f);
}

// distord takes the user's locale: a format line in lower case reads under a Turkish one too.
TEST(SourceData, ALowerCaseFormatReadsUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  testfolder::UnderLocale under(turkish);
  // If the locale did not take hold, the read below would pass without testing anything Turkish.
  ASSERT_TRUE(under.taken());
  const distord::SampleTable t = readSource(readertest::lowerCaseFormatFile(testfolder::make()).string());
  EXPECT_EQ(t.samples, 30);
  EXPECT_EQ(t.species, 7);
  EXPECT_FLOAT_EQ(t.at(0, 0), 7.17f);
}

TEST(SourceData, RefusesSmallTablesAndGapsInTheSampleNumbers) {
  const std::string labels = "a       b       \ns1      s2      s3      s4\n";
  // Two samples are too few even with two variables, and in the next case one variable is too few
  // even with three samples.
  EXPECT_EQ(sourceFailure(distordtest::testFile("two.dta", dataFile("    1  1.0  2.0\n    2  0.0  1.0\n", 2, labels))),
            "Data too small (2 samples X 2 variables)!");
  EXPECT_EQ(sourceFailure(distordtest::testFile("one.dta", dataFile("    1  1.0\n    2  0.0\n    3  2.0\n", 1, "a\n"))),
            "Data too small (3 samples X 1 variables)!");
  // Three samples by two variables is the smallest table these cases find accepted; the empty
  // string means no stop.
  EXPECT_EQ(sourceFailure(distordtest::testFile("three.dta", dataFile("    1  1.0  2.0\n    2  0.0  1.0\n    3  2.0  2.0\n", 2, labels))),
            "");
  // Samples 1, 2 and 4: the reader's rows would put sample 4's values on sample 3's row.
  EXPECT_EQ(sourceFailure(distordtest::testFile("gap.dta",
                                          dataFile("    1  1.0  2.0\n    2  0.0  1.0\n    4  2.0  2.0\n", 2, labels))),
            "The sequence of samples is not contiguous, with 1 samples missing\r\nDistord cannot analyse such a datafile!");
  // The box names the file it could not read.
  const std::string notThere = distordtest::testFile("missing.dta", "") + ".not-there";
  // Only missing.dta was written. The longer name beside it does not exist, though its folder
  // does.
  const std::string missing = sourceFailure(notThere);
  EXPECT_EQ(missing.rfind("Error reading source datafile:\r\n" + notThere + "\r\n", 0), 0u) << missing;
  // The fixed text around the path is 34 characters: 30 for the first line and two for each of the
  // two line ends. Anything longer means a reason follows the path.
  EXPECT_GT(missing.size(), notThere.size() + 34);
  // One character over the 260 that the message allows.
  EXPECT_EQ(sourceFailure(std::string(261, 'x')), "The path of the input file is longer than 260 characters!");
}

// The reader's refusals refuse the file; what it passed over is told, naming the lines, and the
// table read as the file stands. Values past single precision are read as written.
TEST(SourceData, TheReadersRefusalAndWarningAreShown) {
  // A verdict is one of three kinds, tested in this order: a value read exactly and without a
  // message, a refusal, or a warning with the table still read.
  for (const readertest::Verdict& v : readertest::verdicts()) {
    SCOPED_TRACE(v.name);
    const std::string path = distordtest::testFile(v.name, v.text);
    if (v.singlePrecision) {
      platformtest::RecordingPrompt prompt;
      const distord::SampleTable t = distord::readSourceData(path, toolstest::reader(), prompt);
      EXPECT_EQ(t.at(0, 1), v.exact);
      EXPECT_TRUE(prompt.shown.empty());
      continue;
    }
    if (!v.refusal.empty()) {
      EXPECT_EQ(sourceFailure(path), "Error reading source datafile:\r\n" + path + "\r\n " + v.refusal);
      continue;
    }
    platformtest::RecordingPrompt prompt;
    const distord::SampleTable t = distord::readSourceData(path, toolstest::reader(), prompt);
    EXPECT_EQ(t.samples, 3);
    // Comparing the whole list also fails on a second message, not just on a wrong first one.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Source datafile:\r\n" + path + "\r\n " + v.warning});
    // The icon is read from the first entry, so an empty list has to stop the test here.
    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_EQ(prompt.shown[0].icon, platform::MessageIcon::Warning);
  }
}

TEST(SourceData, AHeaderThatClaimsALargeTableClaimsNoMemoryBeforeItsRows) {
  const std::string gap =
      "The sequence of samples is not contiguous, with 24999 samples missing\r\nDistord cannot analyse such a datafile!";
  const struct {
    std::string text;
    std::string failure;
  } cases[] = {
      {toolstest::kLargeClaimInASmallFile, gap},
      {toolstest::largeClaimIn50KB(), gap},
      {toolstest::emptyFreeSamplesIn50KB(),
       "Error parsing data the second time:\r\nThe file's 50018 bytes cannot hold the values of 25000 samples X 5000 "
       "variables!"},
  };
  for (const auto& c : cases) {
    const std::string path = distordtest::testFile("claims.dta", c.text);
    // Measuring starts after the file is written, so the work of writing it does not count towards
    // the rise caused by the read.
    const testmemory::PeakMemory memory;
    EXPECT_EQ(sourceFailure(path), c.failure);
    const auto rise = memory.Rise();
    // The bound below dereferences the figure, so a system without one fails here.
    ASSERT_TRUE(rise) << "the kernel gives no memory figures here";
    EXPECT_LT(*rise, toolstest::kSmallFileMemoryBound) << c.failure;
  }
}

// A condensed file writes only the non-zero values: its table is far larger than its bytes
// and is read whole.
TEST(SourceData, ACondensedFileHoldsMoreValuesThanBytes) {
  std::string records;
  const int samples = 300;
  for (int i = 1; i <= samples; ++i) {
    char record[32];
    // Each sample writes one value, at variable 7i, and the last one at variable 5000, which gives
    // the table its width. The value cycles through 2, 3 and 1. A record is 16 characters with its
    // line end, well inside the buffer.
    std::snprintf(record, sizeof record, "%5d%5d%5.1f\n", i, i == samples ? 5000 : i * 7, 1.0 + i % 3);
    records += record;
  }
  // The 300 records take 4800 bytes, while the table they describe has 300 x 5000 = 1,500,000
  // values. No labels follow the closing zero.
  const std::string path = distordtest::testFile("sparse.dta", "sparse\n(I5,1(I5,F5.1))\n1\n" + records + "    0\n");
  const distord::SampleTable t = readSource(path);
  ASSERT_EQ(t.samples, samples);
  ASSERT_EQ(t.species, 5000);
  // Sample 1 wrote 1.0 + 1 % 3 = 2.0 at variable 7, which is column 6 counted from zero. Its
  // neighbour was not written and must read as zero.
  EXPECT_EQ(t.at(0, 6), 2.0f);
  EXPECT_EQ(t.at(0, 7), 0.0f);
  // Sample 299 wrote at variable 2093, and 299 % 3 is 2, so the value is 3.0.
  EXPECT_EQ(t.at(298, 299 * 7 - 1), 3.0f);
  EXPECT_EQ(t.at(samples - 1, 4999), 1.0f);
}
