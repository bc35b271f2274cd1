// What the generator promises: a seed fixes the tables, and the three forms of a table hold
// the same values and labels in the columns that their format lines name. The files are read
// back here in the plainest way; the suite's reader has tests of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Community.h"
#include "DataFileWriter.h"

namespace gradgen {
namespace {

using Dense = std::vector<std::vector<double>>;

struct ReadBack {
  Dense values;  // by sample, by variable
  std::vector<std::string> variableLabels;
  std::vector<std::string> sampleLabels;
};

Dense dense(const Table& table) {
  Dense values(table.samples.size(), std::vector<double>(static_cast<std::size_t>(table.variables), 0.0));
  for (std::size_t i = 0; i < table.samples.size(); ++i) {
    for (const Entry& entry : table.samples[i]) values[i][static_cast<std::size_t>(entry.variable - 1)] = entry.value;
  }
  return values;
}

std::vector<std::string> linesOf(const Table& table, Form form) {
  std::ostringstream stream;
  writeDataFile(stream, table, form);
  std::vector<std::string> lines;
  std::istringstream text(stream.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::string columns(const std::string& line, std::size_t first, std::size_t width) {
  return first < line.size() ? line.substr(first, width) : std::string();
}

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

int integerAt(const std::string& line, std::size_t first, std::size_t width) {
  const std::string field = columns(line, first, width);
  return blank(field) ? 0 : std::stoi(field);
}

double realAt(const std::string& line, std::size_t first, std::size_t width) {
  const std::string field = columns(line, first, width);
  return blank(field) ? 0.0 : std::stod(field);
}

int number(const std::ssub_match& match) { return std::stoi(match.str()); }

// Ten labels of 8 columns per line, from line `at` on.
std::vector<std::string> readLabels(const std::vector<std::string>& lines, std::size_t& at, std::size_t count) {
  std::vector<std::string> labels;
  for (std::size_t k = 0; k < count; ++k) {
    std::string label = columns(lines.at(at + k / 10), (k % 10) * 8, 8);
    label.erase(label.find_last_not_of(' ') + 1);
    labels.push_back(label);
  }
  at += (count + 9) / 10;
  return labels;
}

void readAllLabels(const std::vector<std::string>& lines, std::size_t at, ReadBack& back) {
  const std::size_t variables = back.values.empty() ? 0 : back.values.front().size();
  back.variableLabels = readLabels(lines, at, variables);
  back.sampleLabels = readLabels(lines, at, back.values.size());
  EXPECT_EQ(at, lines.size()) << "lines after the label blocks";
}

ReadBack readFull(const std::vector<std::string>& lines) {
  std::smatch format;
  const std::regex layout(R"(\(I(\d+),(\d*)F(\d+)\.\d+(/\((\d+)X,(\d+)F(\d+)\.\d+\))?\))");
  if (!std::regex_match(lines.at(1), format, layout)) {
    ADD_FAILURE() << "full-form format line " << lines.at(1);
    return {};
  }
  const int sampleWidth = number(format[1]);
  const int perLine = format[2].length() ? number(format[2]) : 1;
  const int width = number(format[3]);
  if (format[4].matched) {
    EXPECT_EQ(number(format[5]), sampleWidth) << "continuation lines skip the sample-number columns";
    EXPECT_EQ(number(format[6]), perLine);
    EXPECT_EQ(number(format[7]), width);
  }
  const int variables = std::stoi(lines.at(2));
  ReadBack back;
  std::size_t at = 3;
  for (;;) {
    const int sample = integerAt(lines.at(at), 0, static_cast<std::size_t>(sampleWidth));
    std::vector<double> row;
    for (int v = 0; v < variables; ++v) {
      const std::string& line = lines.at(at + static_cast<std::size_t>(v / perLine));
      row.push_back(realAt(line, static_cast<std::size_t>(sampleWidth + (v % perLine) * width), width));
    }
    at += static_cast<std::size_t>((variables + perLine - 1) / perLine);
    if (sample == 0) break;
    EXPECT_EQ(sample, static_cast<int>(back.values.size()) + 1);
    back.values.push_back(row);
  }
  readAllLabels(lines, at, back);
  return back;
}

ReadBack readCondensed(const std::vector<std::string>& lines) {
  std::smatch format;
  if (!std::regex_match(lines.at(1), format, std::regex(R"(\(I(\d+),(\d+)\(I(\d+),F(\d+)\.\d+\)\))"))) {
    ADD_FAILURE() << "condensed format line " << lines.at(1);
    return {};
  }
  const auto sampleWidth = static_cast<std::size_t>(number(format[1]));
  const int couplets = number(format[2]);
  const auto variableWidth = static_cast<std::size_t>(number(format[3]));
  const auto width = static_cast<std::size_t>(number(format[4]));
  EXPECT_EQ(std::stoi(lines.at(2)), couplets);
  EXPECT_LE(sampleWidth + static_cast<std::size_t>(couplets) * (variableWidth + width), 80u);

  std::vector<std::vector<std::pair<int, double>>> samples;
  int variables = 0;
  std::size_t at = 3;
  for (;;) {
    const std::string& line = lines.at(at++);
    EXPECT_LE(line.size(), 80u) << line;
    const int sample = integerAt(line, 0, sampleWidth);
    if (sample == 0) break;
    EXPECT_TRUE(sample == static_cast<int>(samples.size()) || sample == static_cast<int>(samples.size()) + 1);
    samples.resize(static_cast<std::size_t>(sample));
    for (int k = 0; k < couplets; ++k) {
      const std::size_t first = sampleWidth + static_cast<std::size_t>(k) * (variableWidth + width);
      const int variable = integerAt(line, first, variableWidth);
      if (variable == 0) break;
      samples.back().emplace_back(variable, realAt(line, first + variableWidth, width));
      variables = std::max(variables, variable);
    }
  }
  ReadBack back;
  back.values.assign(samples.size(), std::vector<double>(static_cast<std::size_t>(variables), 0.0));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    for (const auto& [variable, value] : samples[i]) back.values[i][static_cast<std::size_t>(variable - 1)] = value;
  }
  readAllLabels(lines, at, back);
  return back;
}

ReadBack readFree(const std::vector<std::string>& lines) {
  EXPECT_EQ(lines.at(1), "FREE");
  std::size_t variables = 0, samples = 0;
  std::istringstream(lines.at(2)) >> variables >> samples;
  ReadBack back;
  std::size_t at = 3;
  for (std::size_t i = 0; i < samples; ++i) {
    std::vector<double> row;
    while (row.size() < variables) {
      std::istringstream line(lines.at(at++));
      for (double value; line >> value;) row.push_back(value);
    }
    EXPECT_EQ(row.size(), variables) << "sample " << i + 1 << " runs into the next";
    back.values.push_back(row);
  }
  readAllLabels(lines, at, back);
  return back;
}

ReadBack readBack(const Table& table, Form form) {
  const std::vector<std::string> lines = linesOf(table, form);
  EXPECT_LE(lines.at(0).size(), 80u) << "title";
  switch (form) {
    case Form::Full: return readFull(lines);
    case Form::Condensed: return readCondensed(lines);
    case Form::Free: return readFree(lines);
  }
  return {};
}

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

TEST(GradgenTest, EverySpeciesIsFoundAndEntriesRise) {
  // Far more species than a few samples would catch by chance.
  const Table table = simulate({6, 400, 3, Scale::Octaves, "test"}).species;
  std::vector<int> found(400, 0);
  for (const auto& entries : table.samples) {
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const Entry& a, const Entry& b) { return a.variable <= b.variable; }));
    for (const Entry& entry : entries) {
      EXPECT_GE(entry.value, 1.0);
      EXPECT_LE(entry.value, 9.0);
      ++found.at(static_cast<std::size_t>(entry.variable - 1));
    }
  }
  EXPECT_EQ(std::count(found.begin(), found.end(), 0), 0);
}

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
      SCOPED_TRACE(std::string(name) + ", form " + std::to_string(static_cast<int>(form)));
      const ReadBack back = readBack(table, form);
      EXPECT_EQ(back.values, dense(table));
      EXPECT_EQ(back.variableLabels, table.variableLabels);
      EXPECT_EQ(back.sampleLabels, table.sampleLabels);
    }
  }
}

}  // namespace
}  // namespace gradgen
