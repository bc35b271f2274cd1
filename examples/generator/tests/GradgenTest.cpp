// What the generator promises: a seed fixes the tables, and the three forms of a table hold
// the same values and labels, as the suite's reader takes them back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/Community.h"
#include "DataFileReading.h"
#include "generator/DataFileForms.h"
#include "testing/TempFolder.h"

namespace gradgen {
namespace {

using Dense = std::vector<std::vector<double>>;

// Spreads the sparse entries over a full grid of samples by variables. Cells without an entry stay
// 0, and variable 1 lands in column 0.
Dense dense(const Table& table) {
  Dense values(table.samples.size(), std::vector<double>(static_cast<std::size_t>(table.variables), 0.0));
  for (std::size_t i = 0; i < table.samples.size(); ++i) {
    for (const Entry& entry : table.samples[i]) values[i][static_cast<std::size_t>(entry.variable - 1)] = entry.value;
  }
  return values;
}

std::string textOf(const Table& table, Form form) {
  std::ostringstream stream;
  writeDataFile(stream, table, form);
  return stream.str();
}

// Splitting into lines lets a failed comparison show the lines that differ, and lets the width of
// each line be checked.
std::vector<std::string> linesOf(const Table& table, Form form) {
  std::vector<std::string> lines;
  std::istringstream text(textOf(table, form));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> trimmedLabels(const std::vector<datafile::Label>& labels) {
  std::vector<std::string> out;
  for (const auto& label : labels) out.push_back(label.trimmed());
  return out;
}

// Writes the table in the form and reads it back through the reader.
void expectReadsBack(const Table& table, Form form) {
  const std::string path = (testfolder::own() / "readback.dta").string();
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the reader opens it.
  std::ofstream(path, std::ios::binary) << textOf(table, form);
  const datafile::DataTable back = datafile::readDataTable(path);
  // A failed ASSERT leaves only this helper, not the test that called it, so the remaining forms
  // and cases still run.
  ASSERT_TRUE(back.info.ok) << back.info.message;
  const Dense expected = dense(table);
  // Both sizes must agree before the loops below use the expected table's indices on the table
  // read back.
  ASSERT_EQ(back.info.nVariables, table.variables);
  ASSERT_EQ(back.sampleNumbers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(back.sampleNumbers[i], static_cast<int>(i) + 1);
    for (std::size_t v = 0; v < expected[i].size(); ++v)
      EXPECT_EQ(static_cast<float>(back.value(i, v)), static_cast<float>(expected[i][v])) << "sample " << i + 1 << " variable " << v + 1;
  }
  EXPECT_EQ(trimmedLabels(back.info.variableLabels), table.variableLabels);
  EXPECT_EQ(trimmedLabels(back.info.sampleLabels), table.sampleLabels);
  // The lines come from a second rendering of the table, as the reader's result does not show how
  // wide they were. The title must fit in 80 characters in all forms, the other lines only in the
  // condensed one.
  const std::vector<std::string> lines = linesOf(table, form);
  EXPECT_LE(lines.at(0).size(), 80u) << "title";
  if (form == Form::Condensed) {
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  }
}

// Builds a table by hand with labels "Var1", "Var2" and "Plot 1", "Plot 2" and so on. The title
// has 90 characters, so the check for 80 in expectReadsBack fails unless the writer shortens it.
// Entries must come with variables rising from 1, as nothing here sorts them.
Table fixture(int variables, std::vector<std::vector<Entry>> samples, int decimals) {
  Table table;
  table.title = std::string(90, 'x');
  table.variables = variables;
  table.decimals = decimals;
  for (int v = 1; v <= variables; ++v) table.variableLabels.push_back("Var" + std::to_string(v));
  for (std::size_t i = 1; i <= samples.size(); ++i) table.sampleLabels.push_back("Plot " + std::to_string(i));
  table.samples = std::move(samples);
  return table;
}

// Runs the simulation twice with equal settings and compares the written lines, then changes
// nothing but the seed. The labels must differ as well, since the species names are drawn from a
// stream of the same seed.
TEST(GradgenTest, SeedFixesTheTables) {
  Settings settings{40, 30, 7, Scale::Counts, "test"};
  const Community first = simulate(settings);
  const Community again = simulate(settings);
  for (const Form form : {Form::Full, Form::Condensed, Form::Free}) {
    EXPECT_EQ(linesOf(first.species, form), linesOf(again.species, form));
  }
  EXPECT_EQ(linesOf(first.environment, Form::Full), linesOf(again.environment, Form::Full));
  EXPECT_EQ(linesOf(first.covariables, Form::Full), linesOf(again.covariables, Form::Full));

  settings.seed = 8;
  const Community other = simulate(settings);
  EXPECT_NE(dense(first.species), dense(other.species));
  EXPECT_NE(dense(first.environment), dense(other.environment));
  EXPECT_NE(first.species.variableLabels, other.species.variableLabels);
}

// With 6 samples and 400 species many species are missed by the random draws, so the table depends
// on the step that adds one individual for each of them. That step inserts into finished samples,
// which is why the order is checked too.
TEST(GradgenTest, EverySpeciesIsFoundAndEntriesRise) {
  // Far more species than a few samples would catch by chance.
  const Table table = simulate({6, 400, 3, Scale::Octaves, "test"}).species;
  std::vector<int> found(400, 0);
  for (const auto& entries : table.samples) {
    // Comparing with <= makes equal neighbours count as unsorted, so a variable entered twice in a
    // sample fails: 3, 5 passes, but 3, 3 does not.
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const Entry& a, const Entry& b) { return a.variable <= b.variable; }));
    for (const Entry& entry : entries) {
      // Octave classes start at 1 for a single individual and are capped at 9, so a count of 300
      // and one of 5000 both give 9.
      EXPECT_GE(entry.value, 1.0);
      EXPECT_LE(entry.value, 9.0);
      ++found.at(static_cast<std::size_t>(entry.variable - 1));
    }
  }
  // No species may be left with zero samples.
  EXPECT_EQ(std::count(found.begin(), found.end(), 0), 0);
}

// Sends simulated and handmade tables through each form and back. The environment and covariable
// tables are included in all three, although the program writes them in full form only.
TEST(GradgenTest, AllFormsHoldTheSameTable) {
  const Community counts = simulate({25, 37, 11, Scale::Counts, "test"});
  const struct {
    const char* name;
    Table table;
  } cases[] = {
      {"species counts, groups of four lines", counts.species},
      {"octave classes, twenty variables", simulate({12, 20, 5, Scale::Octaves, "test"}).species},
      {"environment, two decimals", counts.environment},
      {"covariables", counts.covariables},
      // Wide and negative values (nine to a line), an empty sample, a sample needing two
      // condensed records, a last variable that is zero everywhere, a long title.
      {"awkward values",
       fixture(12,
               {{{1, -3.25}, {2, 12345.5}},
                {},
                {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 0.05}}},
               2)},
      {"one variable, empty last sample", fixture(1, {{{1, 2.5}}, {}}, 1)},
  };
  for (const auto& [name, table] : cases) {
    for (const Form form : {Form::Full, Form::Condensed, Form::Free}) {
      // Names the case and form in the message of a failure inside the helper, whose own lines are
      // the same for all cases.
      SCOPED_TRACE(std::string(name) + ", form " + std::to_string(static_cast<int>(form)));
      expectReadsBack(table, form);
    }
  }
}

}  // namespace
}  // namespace gradgen
