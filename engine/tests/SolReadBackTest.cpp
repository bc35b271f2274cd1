#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "DataFileReading.h"
#include "format/LineSource.h"
#include "input/DataHead.h"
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

// A data file's title whose letter straddles the last column of a title field (an accent
// written after its e, a letter of three bytes) keeps the letter whole or leaves it out, with
// blanks after it that keep the field's width: as the engine reads the file, in the print file
// and in the SOL file of either layout, and as the reader reads both files back.
TEST(SolReadBack, ATitleIsCutBetweenWholeLettersInEveryHeader) {
  const std::string a77(77, 'a'), a78(78, 'a');
  const std::string accented = "e\xcc\x81";
  const struct {
    std::string line;
    std::string read;      // the title as the engine reads it, blank-padded to 80 bytes
    std::string compact;   // the compact SOL file's first line: the title within 79 bytes
    std::string readBack;  // the tabbed SOL file's title, as the reader reads it within 80 bytes
  } cases[] = {
      {a78 + accented + "x", a78 + "  ", " " + a78 + " ", " " + a78 + " "},
      {a77 + accented + "xyz", a77 + accented, " " + a77 + "  ", " " + a77},
      {a78 + "\xe8\x8d\x89", a78 + "  ", " " + a78 + " ", " " + a78 + " "},
  };
  for (const auto& c : cases) {
    const std::string file = (testfolder::make() / "title.dta").string();
    std::ofstream(file, std::ios::binary) << c.line << "\n(I5,2F5.0)\n2\n    1    1    2\n    0\n";
    std::istringstream lines(c.line + "\n(I5,2F5.0)\n2\n");
    fmtio::StreamLineSource source(lines);
    DataHead head;
    ASSERT_EQ(readDataHead(source, head, false), HeadProblem::None);
    EXPECT_EQ(head.title, c.read);
    EXPECT_EQ(datafile::readDataTable(file).info.title, c.read.substr(0, c.read.find_last_not_of(' ') + 1));

    ScoreTable table = fixtures::sampleTable(3);  // to the print file and the SOL file
    table.runTitle = head.title;
    for (const int layout : {0, 1}) {
      const std::string sol = (testfolder::make() / "run.sol").string();
      std::ostringstream print;
      {
        std::ofstream out(sol, std::ios::binary);
        wrTable(table, fixtures::ccaContext(layout), {nullptr, &print, &out});
      }
      const std::string written = testfolder::read(sol);
      EXPECT_EQ(written.substr(0, written.find('\n')), layout == 0 ? c.compact : " " + c.read);
      EXPECT_EQ(datafile::readDataTable(sol).info.title, layout == 0 ? c.compact : c.readBack);
      EXPECT_NE(print.str().find("1\n " + c.read + "\n"), std::string::npos) << print.str();
    }
  }
}

}  // namespace
}  // namespace engine
