#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "DataFile.h"
#include "PcoaOutputFile.h"
#include "TestTables.h"

namespace {

// Scores 1.5, -2.25, ... on `axes` axes for `samples` samples.
distord::PrincipalCoordinates coordinates(int samples, int axes, double scale = 1.0) {
  distord::PrincipalCoordinates c;
  c.axes = axes;
  for (int i = 0; i < samples; ++i)
    for (int a = 0; a < axes; ++a) c.scores.push_back(scale * (i + 1) * (a % 2 ? -0.75 : 1.5) + a * 0.125);
  c.eigenvalues.assign(static_cast<std::size_t>(samples), 1.0);
  return c;
}

std::vector<std::string> names(int samples) {
  std::vector<std::string> result;
  for (int i = 1; i <= samples; ++i) result.push_back("Plot" + std::to_string(i));
  return result;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

const distord::OutputHeading kHeading{"/data/surveys/2026/valley/a-rather-long-folder/species.dta", "Bray-Curtis"};

}  // namespace

TEST(PcoaOutputFile, OneAxisByteForByte) {
  EXPECT_EQ(distord::pcoaOutputText(kHeading, coordinates(3, 1), {"R01", "Sample02", "LongerName"}),
            "PCoA from file /data/surveys/2026/valley/a-rather-, Bray-Curtis distances\n"
            "(I5,1X,6F12.5)\n"
            "1\n"
            "    1      1.50000\n"
            "    2      3.00000\n"
            "    3      4.50000\n"
            "    0      0.00000\n"
            "Ax1     \n"
            "R01     Sample02LongerNa\n");
}

TEST(PcoaOutputFile, ContinuationLinesAndFormatLineByNumberOfAxes) {
  struct Case {
    int axes;
    const char* format;
    std::size_t linesPerRecord;
  };
  const Case cases[] = {{6, "(I5,1X,6F12.5)", 1}, {7, "(I5,1X,6F12.5,1(/6X,(6F12.5)))", 2},
                        {12, "(I5,1X,6F12.5,1(/6X,(6F12.5)))", 2}, {13, "(I5,1X,6F12.5,2(/6X,(6F12.5)))", 3}};
  for (const Case& c : cases) {
    const std::vector<std::string> out = lines(distord::pcoaOutputText(kHeading, coordinates(11, c.axes), names(11)));
    EXPECT_EQ(out[1], c.format);
    EXPECT_EQ(out[2], std::to_string(c.axes));
    const std::size_t firstRecord = 3, zeroRecord = firstRecord + 11 * c.linesPerRecord;
    EXPECT_EQ(out[firstRecord].substr(0, 6), "    1 ");
    EXPECT_EQ(out[firstRecord].size(), 6 + 12 * std::min(c.axes, 6));
    if (c.linesPerRecord > 1) {
      EXPECT_EQ(out[firstRecord + 1].substr(0, 18), "           2.25000");
    }
    EXPECT_EQ(out[zeroRecord].substr(0, 18), "    0      0.00000");
    // Axis labels ten to a line, then the sample labels: ten, and the eleventh on a new line.
    const std::size_t labels = zeroRecord + c.linesPerRecord;
    EXPECT_EQ(out[labels].substr(0, 16), "Ax1     Ax2     ");
    const std::size_t axisLines = (static_cast<std::size_t>(c.axes) + 9) / 10;
    EXPECT_EQ(out[labels + axisLines], "Plot1   Plot2   Plot3   Plot4   Plot5   Plot6   Plot7   Plot8   Plot9   Plot10  ");
    EXPECT_EQ(out[labels + axisLines + 1], "Plot11  ");
    EXPECT_EQ(out.size(), labels + axisLines + 2);
  }
}

TEST(PcoaOutputFile, ScoresTooWideForTheirFieldsWidenEveryField) {
  distord::PrincipalCoordinates c = coordinates(3, 2);
  c.scores[1] = -12345678.125;  // needs 15 characters
  const std::vector<std::string> out = lines(distord::pcoaOutputText(kHeading, c, names(3)));
  EXPECT_EQ(out[1], "(I5,1X,6F16.5)");
  EXPECT_EQ(out[3], "    1          1.50000 -12345678.12500");
  EXPECT_EQ(out[6], "    0          0.00000         0.00000");
}

TEST(PcoaOutputFile, ReadsBackThroughTheReaderAsPrincipalCoordinates) {
  for (const int axes : {1, 6, 7, 13}) {
    for (const double scale : {1.0, 1e7}) {
      const distord::PrincipalCoordinates c = coordinates(12, axes, scale);
      const std::string path = distordtest::testFile("pcoa.dta", "");
      ASSERT_TRUE(distord::writePcoaOutput(path, distord::pcoaOutputText(kHeading, c, names(12))));
      const datafile::DataTable table = datafile::readDataTable(path);
      ASSERT_TRUE(table.info.ok) << table.info.message;
      ASSERT_EQ(table.info.nVariables, axes);
      ASSERT_EQ(table.info.highestSample, 12);
      EXPECT_EQ(table.info.variableLabels.back().trimmed(), "Ax" + std::to_string(axes));
      EXPECT_EQ(table.info.sampleLabels[10].trimmed(), "Plot11");
      for (int i = 0; i < 12; ++i)
        for (int a = 0; a < axes; ++a)
          EXPECT_NEAR(table.value(static_cast<std::size_t>(i), static_cast<std::size_t>(a)), c.score(i, a),
                      1e-5 * std::max(1.0, std::fabs(c.score(i, a))));
    }
  }
}

TEST(PcoaOutputFile, AFailedWriteLeavesNoFile) {
  EXPECT_FALSE(distord::writePcoaOutput("/no/such/folder/out.dta", "text"));
}
