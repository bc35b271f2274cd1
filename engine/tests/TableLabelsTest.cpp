// Labels of names in every script in the result tables: the SOL file keeps the byte columns that
// its readers take, with every letter whole, and the screen and the print file line their columns
// up by the cells of a fixed-pitch font (two for a wide letter, none for an accent), as the same
// tables of ASCII labels.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "text/TextLetters.h"
#include "numeric/CrossProducts.h"
#include "output/TableWriter.h"
#include "testing/GeneratedLabels.h"
#include "testing/TempFolder.h"
#include "tests/ScoreTableFixtures.h"

namespace engine {
namespace {

// The label of the shadow of its text.
datafile::Label shadowOf(const datafile::Label& label) {
  return datafile::Label::fromText(readertest::shadowOf(label.text()));
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ScoreTable generatedTable(std::mt19937& random, TableStyle style) {
  ScoreTable table = fixtures::sampleTable(6);
  table.style = style;
  table.title = style == TableStyle::Species ? "Spec: Species scores" : "Samp: Sample scores";
  table.rows.clear();
  const std::size_t rows = 1 + random() % 12;
  for (std::size_t i = 0; i < rows; ++i) {
    TableRow row{static_cast<int>(i + 1), datafile::Label::fromText(readertest::labelOf(readertest::generatedName(random)))};
    for (double& score : row.scores) score = static_cast<double>(random() % 2000) / 300.0 - 3.0;
    row.extras = {static_cast<double>(random() % 300) / 100.0, static_cast<double>(random() % 20)};
    table.rows.push_back(row);
  }
  return table;
}

ScoreTable shadowed(ScoreTable table) {
  for (TableRow& row : table.rows) row.label = shadowOf(row.label);
  return table;
}

struct Destinations {
  std::string screen, print, sol;
};

Destinations writtenTo(const ScoreTable& table, const TableContext& context) {
  std::ostringstream screen, print, sol;
  wrTable(table, context, {&screen, &print, &sol});
  return {screen.str(), print.str(), sol.str()};
}

TEST(TableLabels, GeneratedNamesKeepTheSolColumnsAndLineUpWhereShown) {
  std::mt19937 random(1201);
  for (std::size_t c = 0; c < readertest::propertyCases(60); ++c)
    for (const TableStyle style : {TableStyle::Species, TableStyle::Samples, TableStyle::SplitLabel,
                                   TableStyle::Variables})
      for (const int layout : {1, 0}) {
        const ScoreTable table = generatedTable(random, style);
        const Destinations w = writtenTo(table, fixtures::ccaContext(layout));
        const Destinations ascii = writtenTo(shadowed(table), fixtures::ccaContext(layout));
        EXPECT_EQ(readertest::columnMask(w.screen), readertest::columnMask(ascii.screen)) << w.screen;
        EXPECT_EQ(readertest::columnMask(w.print), readertest::columnMask(ascii.print)) << w.print;

        ASSERT_TRUE(platform::isUtf8(w.sol)) << w.sol;
        const std::vector<std::string> lines = linesOf(w.sol), asciiLines = linesOf(ascii.sol);
        ASSERT_EQ(lines.size(), asciiLines.size());
        std::size_t row = 0;
        // A row holds its label apart in halves in 9 bytes from byte 8 on (the tabbed layout for a
        // species' label only), or whole in 8 bytes from byte 9 on.
        const bool apart = layout == 1 ? style == TableStyle::Species : splitsLabel(style);
        const std::size_t begin = apart ? 7 : 8, bytes = apart ? 9 : 8;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          if (lines[i] == asciiLines[i]) continue;
          ASSERT_LT(row, table.rows.size()) << lines[i];
          const datafile::Label& label = table.rows[row++].label;
          const std::string& line = lines[i];
          EXPECT_EQ(line.substr(0, begin), asciiLines[i].substr(0, begin)) << line;
          EXPECT_EQ(line.substr(begin + bytes), asciiLines[i].substr(begin + bytes)) << line;
          const std::string_view columns = std::string_view(line).substr(begin, bytes);
          EXPECT_EQ(apart ? datafile::Label::fromHalvesApart(columns) : datafile::Label::fromText(columns), label)
              << line;
        }
      }
}

// The reader takes the sample labels of either layout back as written.
TEST(TableLabels, TheReaderTakesGeneratedSampleLabelsBackFromEitherLayout) {
  std::mt19937 random(1202);
  for (std::size_t c = 0; c < readertest::propertyCases(20); ++c)
    for (const int layout : {1, 0}) {
      const ScoreTable table = generatedTable(random, TableStyle::Samples);
      const std::string path = (testfolder::make() / "run.sol").string();
      {
        std::ofstream sol(path, std::ios::binary);
        wrTable(table, fixtures::ccaContext(layout), {nullptr, nullptr, &sol});
      }
      const datafile::DataTable read = datafile::readDataTable(path);
      ASSERT_TRUE(read.info.ok) << read.info.message;
      for (const TableRow& row : table.rows)
        EXPECT_EQ(read.info.sampleLabels.at(static_cast<std::size_t>(row.number) - 1), row.label) << row.label.text();
    }
}

// The correlation matrix's rows and column heads line up by cells, on the screen and in the
// print file.
TEST(TableLabels, CorrelationTablesLineUpByCells) {
  std::mt19937 random(1203);
  for (std::size_t c = 0; c < readertest::propertyCases(40); ++c) {
    const int k = 2 + static_cast<int>(random() % 12);
    std::vector<double> r(static_cast<std::size_t>(k * (k + 1) / 2));
    for (double& value : r) value = static_cast<double>(random() % 200) / 100.0 - 1.0;
    std::vector<datafile::Label> labels, shadows;
    for (int j = 0; j < k; ++j) {
      labels.push_back(datafile::Label::fromText(readertest::labelOf(readertest::generatedName(random))));
      shadows.push_back(shadowOf(labels.back()));
    }
    for (const bool screen : {true, false}) {
      std::ostringstream out, asciiOut;
      prtCor(out, screen, r, k, labels, true, '\t');
      prtCor(asciiOut, screen, r, k, shadows, true, '\t');
      EXPECT_EQ(readertest::columnMask(out.str()), readertest::columnMask(asciiOut.str())) << out.str();
    }
  }
}

}  // namespace
}  // namespace engine
