/*
 * Pins down the text layout of the environment-by-species table and proves that the data file
 * reader accepts it. One builder writes header, records, closing and optional weights into a
 * string. The first test compares that string character by character, and the second saves it to a
 * folder and reads it back. Any change to widths, line breaks or label padding therefore has to
 * suit both the exact text and the reader.
 */
#include "output/SpecEnvTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

std::vector<datafile::Label> labels(const char* stem, int count) {
  std::vector<datafile::Label> out;
  for (int i = 1; i <= count; ++i) out.push_back(datafile::Label::fromText(stem + std::to_string(i)));
  return out;
}

// Two environmental variables by seventeen species: three lines of values a record.
std::string seventeenSpeciesTable(bool weighted) {
  std::ostringstream out;
  writeSpecEnvHeader(out, {5, 2, 17, 1});
  for (int v = 1; v <= 2; ++v) {
    std::vector<double> values;
    // Each value is a multiple of 1/16, so four decimals show it exactly and rounding cannot blur
    // the comparison: variable 2 with species 17 gives 0.25 - 1.0625 = -0.8125.
    for (int j = 1; j <= 17; ++j) values.push_back(v * 0.125 - j * 0.0625);
    writeSpecEnvRecord(out, v, values);
  }
  writeSpecEnvClosing(out, labels("Sp", 17), labels("Env", 2));
  if (weighted) {
    const SpeciesWeightFit fits[] = {{0.5, 1, 0.0625, 0.25}, {1.25, 17, 0.1, 0.875}};
    writeSpecEnvTrailer(out, fits);
  }
  return out.str();
}

TEST(SpecEnvTable, LayoutOfSeventeenSpecies) {
  // Seventeen values at eight to a line take 8 + 8 + 1, hence three value lines below each
  // variable number. The closing record of zeros has the same four lines, because a reader
  // following the format consumes a whole record before it sees the number 0.
  EXPECT_EQ(seventeenSpeciesTable(true),
            "Environment-by-species table, analysis 5.  2 Vars   17 Specs  1 Cov\n"
            " (I5/  3(8F9.4:/))\n"
            "    17\n"
            "    1\n"
            "   0.0625   0.0000  -0.0625  -0.1250  -0.1875  -0.2500  -0.3125  -0.3750\n"
            "  -0.4375  -0.5000  -0.5625  -0.6250  -0.6875  -0.7500  -0.8125  -0.8750\n"
            "  -0.9375\n"
            "    2\n"
            "   0.1875   0.1250   0.0625   0.0000  -0.0625  -0.1250  -0.1875  -0.2500\n"
            "  -0.3125  -0.3750  -0.4375  -0.5000  -0.5625  -0.6250  -0.6875  -0.7500\n"
            "  -0.8125\n"
            " 0000\n"
            " 00000000\n"
            " 00000000\n"
            " 00000000\n"
            "Sp1     Sp2     Sp3     Sp4     Sp5     Sp6     Sp7     Sp8     Sp9     Sp10    \n"
            "Sp11    Sp12    Sp13    Sp14    Sp15    Sp16    Sp17    \n"
            "Env1    Env2    \n"
            "\n"
            " WEIGHT, SPECIES,  VARIANCE, FIT \n"
            "\n"
            "    0.5000     1    0.0625    0.2500\n"
            "    1.2500    17    0.1000    0.8750\n");
  EXPECT_EQ(specEnvLinesPerRecord(1), 1);
  EXPECT_EQ(specEnvLinesPerRecord(8), 1);
  EXPECT_EQ(specEnvLinesPerRecord(9), 2);
}

// The table is a data file: the reader takes the variables as samples and the species as
// variables, and stops before the block of weights.
TEST(SpecEnvTable, ReadsBackAsAFullFormatDataFile) {
  const auto path = testfolder::make() / "SPEC_ENV.TAB";
  testfolder::write(path, seventeenSpeciesTable(true));
  const datafile::DataTable t = datafile::readDataTable(path.string());
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.info.form, datafile::DataForm::Full);
  EXPECT_EQ(t.info.nVariables, 17);
  EXPECT_EQ(t.sampleNumbers, (std::vector<int>{1, 2}));
  // Indices count from zero, so (1, 16) is variable 2 with species 17, the last value before the
  // closing record.
  EXPECT_FLOAT_EQ(t.value(0, 0), 0.0625f);
  EXPECT_FLOAT_EQ(t.value(1, 16), -0.8125f);
  ASSERT_TRUE(t.info.variableLabelsRead && t.info.sampleLabelsRead);
  EXPECT_EQ(t.info.variableLabels[16].trimmed(), "Sp17");
  EXPECT_EQ(t.info.sampleLabels[1].trimmed(), "Env2");
}

}  // namespace
}  // namespace engine
