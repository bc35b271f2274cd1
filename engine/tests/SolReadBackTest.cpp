#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "DataFileReading.h"
#include "tests/ScoreTableFixtures.h"
#include "output/TableWriter.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

using fixtures::row;

// A species section whose scores need another multiplier than the samples' comes first,
// as the analysis writes them, so the reader must find the sample section by its title.
std::string writeSolFile(const TableContext& context) {
  const std::string path = (testfolder::make() / "run.sol").string();
  std::ofstream sol(path, std::ios::binary);
  ScoreTable species = fixtures::sampleTable(2);
  species.style = TableStyle::Species;
  species.title = "Spec: Species scores";
  species.rows = {row(1, "Carex ac", {0.25, -0.5, 0.125, 0.0}, {1.0, 3.0})};
  wrTable(species, context, {nullptr, nullptr, &sol});
  wrTable(fixtures::sampleTable(2), context, {nullptr, nullptr, &sol});
  return path;
}

void expectSampleScores(const datafile::DataTable& t, double tolerance) {
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.info.form, datafile::DataForm::Solution);
  EXPECT_EQ(t.info.nVariables, 4);
  EXPECT_EQ(t.info.highestSample, 5);
  ASSERT_EQ(t.sampleNumbers, (std::vector<int>{1, 2, 5}));
  const ScoreTable written = fixtures::sampleTable(2);
  for (std::size_t r = 0; r < written.rows.size(); ++r) {
    const TableRow& w = written.rows[r];
    EXPECT_EQ(t.info.sampleLabels[static_cast<std::size_t>(w.number - 1)], w.label);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(t.value(r, k), w.scores[k], tolerance) << r << "," << k;
  }
  EXPECT_EQ(t.info.sampleLabels[2].trimmed(), "");
}

TEST(SolReadBack, TabbedLayoutGivesTheScoresToFourDecimals) {
  TableContext plain = fixtures::ccaContext(1);
  TableContext own = plain;
  own.fieldSeparator = ';';
  own.labelQuote = '\'';
  own.tableEnd = '*';
  for (const TableContext& context : {plain, own})
    expectSampleScores(datafile::readDataTable(writeSolFile(context)), 0.5e-4 + 1e-6);
}

TEST(SolReadBack, CompactLayoutGivesTheScoresToTheMultipliersPrecision) {
  // The sample scores have multiplier 100, the species section before them 1000.
  expectSampleScores(datafile::readDataTable(writeSolFile(fixtures::ccaContext(0))), 0.5 / 100 + 1e-6);
}

// Scores in small units are written in exponent form, which the reader takes as any real field.
TEST(SolReadBack, TabbedLayoutGivesSmallScoresFourSignificantDigits) {
  const std::string path = (testfolder::make() / "small.sol").string();
  ScoreTable samples = fixtures::sampleTable(2);
  for (TableRow& r : samples.rows)
    for (double& v : r.scores) v *= 1e-9;
  {
    std::ofstream sol(path, std::ios::binary);
    wrTable(samples, fixtures::ccaContext(1), {nullptr, nullptr, &sol});
  }
  const datafile::DataTable t = datafile::readDataTable(path);
  ASSERT_TRUE(t.info.ok) << t.info.message;
  ASSERT_EQ(t.sampleNumbers, (std::vector<int>{1, 2, 5}));
  for (std::size_t r = 0; r < samples.rows.size(); ++r)
    for (std::size_t k = 0; k < 4; ++k) {
      const double want = samples.rows[r].scores[k];
      EXPECT_LE(std::fabs(t.value(r, k) - want), 5e-4 * std::fabs(want)) << r << "," << k;
      EXPECT_EQ(t.value(r, k) == 0.0, want == 0.0) << r << "," << k;
    }
}

}  // namespace
}  // namespace engine
