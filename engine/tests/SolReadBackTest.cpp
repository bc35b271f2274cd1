#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
