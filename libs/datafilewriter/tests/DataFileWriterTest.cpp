#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "DataFileReading.h"
#include "datafilewriter/DataFileWriter.h"
#include "datafilewriter/LabelText.h"
#include "datafilewriter/ReadBackText.h"
#include "testing/GeneratedLabels.h"
#include "testing/TempFolder.h"

namespace {

struct Table {
  int samples, variables;
  std::vector<float> values;  // sample-major
  std::vector<std::string> variableNames, sampleNames;

  Table(int n, int p, std::vector<float> v) : samples(n), variables(p), values(std::move(v)) {
    for (int k = 1; k <= p; ++k) variableNames.push_back("Var" + std::to_string(k));
    for (int i = 1; i <= n; ++i) sampleNames.push_back("Samp" + std::to_string(i));
  }
  datafile::TableToWrite view() const {
    return {samples, variables, &variableNames, &sampleNames,
            [this](int i, int k) { return values[static_cast<std::size_t>(i * variables + k)]; }};
  }
};

std::string path(const std::string& name) { return (testfolder::own() / name).string(); }

std::string written(const Table& table, bool condensed, const std::string& name = "out.dta") {
  datafile::ValueField field;
  EXPECT_EQ(datafile::valueFieldFor(table.view(), field), "");
  platform::SafeFileWriter out(path(name));
  const std::string error = condensed ? datafile::writeCondensedFormat(out, "title", table.view(), field)
                                      : datafile::writeFullFormat(out, "title", table.view(), field);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(out.commit());
  std::ifstream in(path(name));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

}  // namespace

TEST(DataFileWriter, TheWidthRuleFollowsTheNaturalLogarithmOfTheLargestValue) {
  struct Case {
    float largest;
    int digits, width;
  };
  // ln 0.5 < 0 and ln 2.5 < 1 give one digit; ln 123.4 = 4.8 gives 5; ln 1e6 = 13.8 gives 14.
  const Case cases[] = {{0.0f, 1, 9}, {0.5f, 1, 9}, {-2.5f, 1, 9}, {123.4f, 5, 13}, {-1e6f, 14, 22}};
  for (const Case& c : cases) {
    const Table table(2, 2, {0.25f, c.largest, 0.0f, 0.1f});
    datafile::ValueField field;
    EXPECT_EQ(datafile::valueFieldFor(table.view(), field), "");
    EXPECT_EQ(field.digits, c.digits) << c.largest;
    EXPECT_EQ(field.width, c.width) << c.largest;
  }
}

TEST(DataFileWriter, WorkedExamplesOfValuesPerLine) {
  // Largest value 0.5: width 9, eight values a line, each a blank and 8 characters.
  const std::vector<std::string> small = lines(written(Table(3, 9, std::vector<float>(27, 0.5f)), false));
  EXPECT_EQ(small[1], "(I5,1X,8F9.5,1(/6X,(8F9.5)))");
  EXPECT_EQ(small[3], "    1   0.50000  0.50000  0.50000  0.50000  0.50000  0.50000  0.50000  0.50000");
  EXPECT_EQ(small[4], "        0.50000");
  // Largest value 123.4: width 13, five values a line, each a blank and 12 characters.
  std::vector<float> values(15, 1.0f);
  values[0] = 123.4f;
  const std::vector<std::string> large = lines(written(Table(3, 5, values), false));
  EXPECT_EQ(large[1], "(I5,1X,5F13.5)");
  EXPECT_EQ(large[3], "    1     123.40000      1.00000      1.00000      1.00000      1.00000");
}

TEST(DataFileWriter, FormatLineSwitchesAfterOneLineOfValues) {
  EXPECT_EQ(lines(written(Table(3, 8, std::vector<float>(24, 0.5f)), false))[1], "(I5,1X,8F9.5)");
  const std::vector<std::string> nine = lines(written(Table(3, 9, std::vector<float>(27, 0.5f)), false));
  EXPECT_EQ(nine[1], "(I5,1X,8F9.5,1(/6X,(8F9.5)))");
  EXPECT_EQ(nine[9], "    0   0.00000  0.00000  0.00000  0.00000  0.00000  0.00000  0.00000  0.00000");
  EXPECT_EQ(nine[10], "        0.00000");
}

TEST(DataFileWriter, RefusesValuesItCannotWrite) {
  datafile::ValueField field;
  EXPECT_EQ(datafile::valueFieldFor(Table(2, 1, {1.0f, NAN}).view(), field),
            "Value of variable 1 in sample 2 is not a finite number!");
  EXPECT_EQ(datafile::valueFieldFor(Table(2, 1, {1.0f, INFINITY}).view(), field),
            "Value of variable 1 in sample 2 is not a finite number!");
  // e^66 and more need 67 digits: a field of 75 characters, wider than the line's 74.
  const Table huge(2, 1, {1.0f, 1e29f * 1e0f});
  EXPECT_EQ(datafile::valueFieldFor(huge.view(), field), "");
  EXPECT_EQ(field.digits, 67);
  platform::SafeFileWriter out(path("huge.dta"));
  EXPECT_EQ(datafile::writeFullFormat(out, "t", huge.view(), field),
            "Values of 67 digits before the decimal point need a field wider than a line!");
  EXPECT_EQ(datafile::writeCondensedFormat(out, "t", huge.view(), field),
            "Values of 67 digits before the decimal point need a field wider than a line!");
  // A table of values far apart needs many digits on both sides of the point.
  const Table apart(2, 1, {1e20f, 1.5e-30f});
  EXPECT_EQ(datafile::valueFieldFor(apart.view(), field), "");
  EXPECT_EQ(datafile::writeFullFormat(out, "t", apart.view(), field),
            "Values of 47 digits before and 31 after the decimal point need a field wider than a line!");
}

// A name longer than a label is cut between characters: the file reads back without a word.
TEST(DataFileWriter, LabelsEndBetweenCharacters) {
  Table table(1, 2, {1, 2});
  table.variableNames = {"R\xc3\xb6telk\xc3\xa4ut", "K\xc3\xa4se"};
  written(table, false, "letters.dta");
  const datafile::DataTable read = datafile::readDataTable(path("letters.dta"));
  ASSERT_TRUE(read.info.ok) << read.info.message;
  EXPECT_EQ(read.info.warning, "");
  EXPECT_EQ(read.info.variableLabels[0].text(), "R\xc3\xb6telk ");
  EXPECT_EQ(read.info.variableLabels[1].text(), "K\xc3\xa4se   ");
}

// Names in every script, of any length, become labels cut between characters: each form reads
// back without a word (but the note of a line that reads whole as labels of 8 characters too,
// which the file's other lines do not settle: read by bytes), every label its name or the cut
// that labelText makes of it.
TEST(DataFileWriter, GeneratedLabelsReadBackAsReported) {
  std::mt19937 random(1133);
  for (std::size_t c = 0; c < readertest::propertyCases(40); ++c) {
    const int samples = 1 + static_cast<int>(random() % 12), variables = 1 + static_cast<int>(random() % 25);
    Table table(samples, variables, std::vector<float>(static_cast<std::size_t>(samples * variables), 1.0f));
    table.variableNames = readertest::generatedNames(random, static_cast<std::size_t>(variables));
    table.sampleNames = readertest::generatedNames(random, static_cast<std::size_t>(samples));
    std::vector<std::string> names = table.variableNames;
    names.insert(names.end(), table.sampleNames.begin(), table.sampleNames.end());
    // Every cut, not only the first ten that the note names.
    std::string cuts;
    for (const std::string& name : names)
      if (datafile::labelText(name) != name) cuts += name + " to " + datafile::labelText(name) + "\n";
    for (const bool condensed : {false, true}) {
      written(table, condensed, "names.dta");
      const datafile::DataTable read = datafile::readDataTable(path("names.dta"));
      ASSERT_TRUE(read.info.ok) << read.info.message;
      EXPECT_EQ(readertest::notesBesides(read.info.warning, {readertest::kEitherWayNote}), "");
      std::vector<std::string> labels;
      for (const auto* block : {&read.info.variableLabels, &read.info.sampleLabels})
        for (const datafile::Label& label : *block) labels.push_back(label.trimmed());
      EXPECT_EQ(readertest::unreportedChange(names, labels, cuts), "") << cuts;
    }
  }
}

TEST(DataFileWriter, BothFormsReadBackToTheSameTable) {
  // An empty sample and an empty last variable must survive the condensed form too.
  const Table table(4, 12, {1,   0, 0, 2.5f, 0, 0, 0, 0, 0, 0, 0, 0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            0.5f, 3, 4, 5,    6, 7, 8, 9, 10, 11, 12.25f, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (const bool condensed : {false, true}) {
    written(table, condensed, "roundtrip.dta");
    const datafile::DataTable read = datafile::readDataTable(path("roundtrip.dta"));
    ASSERT_TRUE(read.info.ok) << read.info.message;
    EXPECT_EQ(read.info.form, condensed ? datafile::DataForm::Condensed : datafile::DataForm::Full);
    EXPECT_EQ(read.info.title, "title");
    ASSERT_EQ(read.info.nVariables, 12);
    ASSERT_EQ(read.info.highestSample, 4);
    ASSERT_EQ(read.sampleNumbers.size(), 4u);
    EXPECT_EQ(read.info.variableLabels[11].trimmed(), "Var12");
    EXPECT_EQ(read.info.sampleLabels[3].trimmed(), "Samp4");
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(read.value(static_cast<std::size_t>(i), static_cast<std::size_t>(k)), table.values[i * 12 + k])
            << condensed << " " << i << " " << k;
  }
}

namespace {

// Values as a data file holds them, with the decimal digits single precision can carry: each
// must come back as the same number, not as its binary expansion (139.89999 for 139.9).
const char* const kValuesAsRead[] = {"139.9",     "519.4",     "0.1",        "-2.7",       "1234567",   "0.0000001",
                                     "1.2345678", "987654.3",  "3.3333333",  "1e20",       "-4.2e15",   "1.5e-30",
                                     "0.000004",  "16777216",  "0.3",        "65504.125",  "0"};

}  // namespace

TEST(DataFileWriter, EveryValueReadsBackAsTheNumberThatWasRead) {
  for (const char* text : kValuesAsRead) {
    const float value = std::strtof(text, nullptr);
    EXPECT_EQ(std::strtod(datafile::readBackText(value, 5).c_str(), nullptr), std::strtod(text, nullptr)) << text;
  }
  EXPECT_EQ(datafile::readBackText(139.9f, 5), "139.90000");
  EXPECT_EQ(datafile::readBackText(519.4f, 5), "519.40000");
  EXPECT_EQ(datafile::readBackText(1e20f, 5), "100000000000000000000.00000");
  EXPECT_EQ(datafile::readBackText(-0.0f, 5), "0.00000");

  // Through a file in both forms and the reader: the same single-precision value, in a table of
  // its own, as the field follows the table's largest value and the decimals its values need.
  for (const char* text : kValuesAsRead) {
    const float value = std::strtof(text, nullptr);
    const Table table(2, 2, {value, 1.0f, 0.0f, -value});
    for (const bool condensed : {false, true}) {
      written(table, condensed, "exact.dta");
      const datafile::DataTable read = datafile::readDataTable(path("exact.dta"));
      ASSERT_TRUE(read.info.ok) << read.info.message;
      EXPECT_EQ(static_cast<float>(read.value(0, 0)), value) << text << " " << condensed;
      EXPECT_EQ(static_cast<float>(read.value(1, 1)), -value) << text << " " << condensed;
    }
  }
  std::filesystem::remove(path("exact.dta"));
}

TEST(DataFileWriter, ATableTakesTheDecimalsItsValuesNeed) {
  const std::vector<std::string> wide = lines(written(Table(2, 2, {139.9f, 1.2345678f, 0.5f, 2.0f}), false));
  EXPECT_EQ(wide[1], "(I5,1X,2F15.7)");
  EXPECT_EQ(wide[3], "    1     139.9000000      1.2345678");
  const std::vector<std::string> usual = lines(written(Table(2, 2, {139.9f, 519.4f, 0.5f, 2.0f}), true));
  EXPECT_EQ(usual[3], "    1     1      139.90000     2      519.40000");
}

// Values read from text are doubles and keep their own digits: through single precision,
// 20230415 and 20230417 would both be 20230416 and 625753.967 would be 625753.94.
TEST(DataFileWriter, DoublePrecisionValuesKeepTheirDigits) {
  EXPECT_EQ(datafile::readBackText(20230415.0, 0), "20230415");
  EXPECT_EQ(datafile::readBackText(625753.967, 5), "625753.96700");
  EXPECT_EQ(datafile::readBackText(0.1, 5), "0.10000");
  EXPECT_EQ(datafile::readBackText(-0.0, 2), "0.00");
  const std::vector<double> values{20230415.0, 1234.5678, 20230417.0, 625753.967};
  const std::vector<std::string> names{"A", "B"}, samples{"S1", "S2"};
  const datafile::TableToWrite table{2, 2, &names, &samples,
                                     [&values](int i, int k) { return values[static_cast<std::size_t>(i * 2 + k)]; },
                                     datafile::Precision::Double};
  datafile::ValueField field;
  ASSERT_EQ(datafile::valueFieldFor(table, field), "");
  EXPECT_EQ(field.decimals, 5);
  platform::SafeFileWriter out(path("double.dta"));
  ASSERT_EQ(datafile::writeFullFormat(out, "t", table, field), "");
  ASSERT_TRUE(out.commit());
  std::ifstream in(path("double.dta"));
  const std::vector<std::string> written = lines(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(written[3], "    1            20230415.00000               1234.56780");
  EXPECT_EQ(written[4], "    2            20230417.00000             625753.96700");
}
