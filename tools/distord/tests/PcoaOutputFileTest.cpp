#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "DataFileReading.h"
#include "distord/core/PcoaOutputFile.h"
#include "distord/tests/TestTables.h"

namespace {

// Scores 1.5, -0.75, ... times `scale` on `axes` axes for `samples` samples.
distord::PrincipalCoordinates coordinates(int samples, int axes, double scale = 1.0) {
  distord::PrincipalCoordinates c;
  c.axes = axes;
  for (int i = 0; i < samples; ++i)
    for (int a = 0; a < axes; ++a) c.scores.push_back(scale * ((i + 1) * (a % 2 ? -0.75 : 1.5) + a * 0.125));
  c.eigenvalues.assign(static_cast<std::size_t>(samples), 1.0);
  return c;
}

std::vector<std::string> names(int samples) {
  std::vector<std::string> result;
  for (int i = 1; i <= samples; ++i) result.push_back("Plot" + std::to_string(i));
  return result;
}

platform::WorkProgress none;
const distord::OutputHeading kHeading{"/data/surveys/2026/valley/a-rather-long-folder/species.dta", "Bray-Curtis"};

}  // namespace

TEST(PcoaOutputFile, ADataFileOfTheAxesWithTitleAndLabels) {
  const std::string path = distordtest::testFile("pcoa.dta", "");
  distord::PrincipalCoordinates c = coordinates(3, 1);
  ASSERT_EQ(distord::writePcoaOutput(path, kHeading, c, {"R01", "Sample02", "LongerName"}, none), "");
  EXPECT_EQ(distordtest::fileText(path),
            "PCoA from file /data/surveys/2026/valley/a-rather-, Bray-Curtis distances\n"
            "(I5,1X,1F10.5)\n"
            "1\n"
            "    1    1.50000\n"
            "    2    3.00000\n"
            "    3    4.50000\n"
            "    0    0.00000\n"
            "Ax1     \n"
            "R01     Sample02LongerNa\n");
}

// The title says where the distances came from and the correction they got, within the 80
// columns a reader keeps of it: the path gives up its end for them, never inside a letter.
TEST(PcoaOutputFile, TheTitleNamesTheDistancesAndTheCorrectionWithinALine) {
  const std::string longPath = "/data/surveys/2026/valley/a-rather-long-folder/species.dta";
  const struct {
    distord::OutputHeading heading;
    std::string title;
  } cases[] = {
      {{longPath, "Bray-Curtis", false}, "PCoA from file /data/surveys/2026/valley/a-rather-, Bray-Curtis distances"},
      {{"bcmat.txt", "", false}, "PCoA from distance matrix file bcmat.txt"},
      {{"bcmat.txt", "", true}, "PCoA from distance matrix file bcmat.txt, Lingoes correction"},
      {{longPath, "", true}, "PCoA from distance matrix file /data/surveys/2026/valley/a-r, Lingoes correction"},
      {{longPath, "SQRT(Bray-Curtis)", true},
       "PCoA from file /data/surveys/20, SQRT(Bray-Curtis) distances, Lingoes correction"},
      // 16 bytes are left for the path, the 16th inside the Ž: it goes whole.
      {{"/data/Třezalk/Žluťoučký.dta", "SQRT(Bray-Curtis)", true},
       "PCoA from file /data/Třezalk/, SQRT(Bray-Curtis) distances, Lingoes correction"},
      // The 35th byte is the first of the accent written after its e: the e goes with it.
      {{"/data/surveys/2026/valley/Lukov-Pe\xcc\x81" "cky.dta", "Bray-Curtis", false},
       "PCoA from file /data/surveys/2026/valley/Lukov-P, Bray-Curtis distances"},
  };
  for (const auto& c : cases) {
    const std::string title = distord::pcoaTitle(c.heading);
    EXPECT_EQ(title, c.title);
    EXPECT_LE(title.size(), 80u) << title;
  }
}

// The scores read back through the reader as the scores computed, in any units and with any
// number of axes (continuation lines included).
TEST(PcoaOutputFile, ReadsBackThroughTheReaderInAnyUnits) {
  for (const int axes : {1, 8, 9, 13}) {
    for (const double scale : {1e-12, 1e-6, 1.0, 1e6, 1e12}) {
      const distord::PrincipalCoordinates c = coordinates(12, axes, scale);
      const std::string path = distordtest::testFile("pcoa.dta", "");
      ASSERT_EQ(distord::writePcoaOutput(path, kHeading, c, names(12), none), "");
      const datafile::DataTable table = datafile::readDataTable(path);
      ASSERT_TRUE(table.info.ok) << table.info.message;
      ASSERT_EQ(table.info.nVariables, axes);
      ASSERT_EQ(table.info.highestSample, 12);
      EXPECT_EQ(table.info.variableLabels.back().trimmed(), "Ax" + std::to_string(axes));
      EXPECT_EQ(table.info.sampleLabels[10].trimmed(), "Plot11");
      for (int i = 0; i < 12; ++i)
        for (int a = 0; a < axes; ++a)
          EXPECT_EQ(table.value(static_cast<std::size_t>(i), static_cast<std::size_t>(a)), c.score(i, a))
              << scale << " " << i << " " << a;
    }
  }
}

// Each score is the shortest decimal that reads back as it, padded only to the decimals the
// table's most demanding score needs.
TEST(PcoaOutputFile, ScoresAreWrittenWithTheirOwnDigits) {
  distord::PrincipalCoordinates c;
  c.axes = 1;
  c.scores = {13.4385075468, 0.0000000001, -2.5};
  c.eigenvalues.assign(3, 1.0);
  const std::string path = distordtest::testFile("pcoa.dta", "");
  ASSERT_EQ(distord::writePcoaOutput(path, kHeading, c, names(3), none), "");
  const std::string text = distordtest::fileText(path);
  EXPECT_NE(text.find("    1    13.4385075468\n    2     0.0000000001\n    3    -2.5000000000\n"), std::string::npos)
      << text;
}

TEST(PcoaOutputFile, AFailedWriteLeavesNoFileAndSaysWhy) {
  EXPECT_NE(distord::writePcoaOutput("/no/such/folder/out.dta", kHeading, coordinates(3, 1), names(3), none), "");
  distord::PrincipalCoordinates c = coordinates(3, 2);
  c.scores[1] = std::nan("");
  const std::string path = distordtest::testFile("nan.dta", "");
  std::filesystem::remove(path);
  EXPECT_EQ(distord::writePcoaOutput(path, kHeading, c, names(3), none), "Value of variable 2 in sample 1 is not a finite number!");
  EXPECT_FALSE(std::filesystem::exists(path));
}
