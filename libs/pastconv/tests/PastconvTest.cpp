#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <charconv>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DataFileReading.h"
#include "library/SharedLibrary.h"
#include "testing/DesktopLocale.h"
#include "testing/GeneratedLabels.h"
#include "testing/TempFolder.h"
#include "pastconv_api.h"

namespace fs = std::filesystem;

namespace {

struct Library {
  platform::SharedLibrary library = platform::SharedLibrary::loadFile(PASTCONV_LIBRARY);
  PastgrdEntry convert = library.entry<PastgrdEntry>("_pastgrd");
  PastgrdMessageEntry message = library.entry<PastgrdMessageEntry>("pastgrd_message");
  PastgrdConvertEntry convertSaying = library.entry<PastgrdConvertEntry>("pastgrd_convert");
  PastgrdConvertWatchedEntry convertWatched = library.entry<PastgrdConvertWatchedEntry>("pastgrd_convert_watched");
};

const Library& pastconv() {
  static const Library library;
  return library;
}

struct Options {
  bool generateVariableLabels = false;
  bool generateSampleLabels = false;
  bool condensed = false;
  bool samplesInColumns = false;
  const char* title = "Pastgrad produced data file";
};

fs::path folder() { return testfolder::own(); }

int convert(const std::string& text, const Options& o, const std::string& target = "table.dta") {
  const fs::path source = folder() / "clipboard.txt";
  std::ofstream(source, std::ios::binary) << text;
  fs::remove(folder() / target);
  return pastconv().convert(source.c_str(), (folder() / target).c_str(), 0, o.generateVariableLabels,
                            o.generateSampleLabels, 1, o.condensed, o.samplesInColumns, o.title);
}

datafile::DataTable readBack(const std::string& target = "table.dta") {
  return datafile::readDataTable((folder() / target).string());
}

std::vector<std::string> labels(const std::vector<datafile::Label>& all) {
  std::vector<std::string> text;
  for (const datafile::Label& label : all) text.push_back(label.trimmed());
  return text;
}

// Three samples by two species, as a spreadsheet copies it: CR LF line ends, an empty cell.
const char* const kWithLabels = "\tCarex\tJuncus\r\nPlot1\t1.5\t\r\nPlot2\t0\t3\r\nPlot3\t2\t4.25\r\n";

}  // namespace

TEST(Pastconv, LabelledTableInBothFormats) {
  ASSERT_TRUE(pastconv().convert && pastconv().message);
  for (const bool condensed : {false, true}) {
    Options options;
    options.condensed = condensed;
    ASSERT_EQ(convert(kWithLabels, options), 0);
    const datafile::DataTable table = readBack();
    ASSERT_TRUE(table.info.ok) << table.info.message;
    EXPECT_EQ(table.info.form, condensed ? datafile::DataForm::Condensed : datafile::DataForm::Full);
    EXPECT_EQ(table.info.title, "Pastgrad produced data file");
    EXPECT_EQ(labels(table.info.variableLabels), (std::vector<std::string>{"Carex", "Juncus"}));
    EXPECT_EQ(labels(table.info.sampleLabels), (std::vector<std::string>{"Plot1", "Plot2", "Plot3"}));
    ASSERT_EQ(table.info.highestSample, 3);
    const float expected[3][2] = {{1.5f, 0}, {0, 3}, {2, 4.25f}};
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t k = 0; k < 2; ++k) EXPECT_FLOAT_EQ(table.value(i, k), expected[i][k]);
  }
}

TEST(Pastconv, SamplesInColumnsAreTransposed) {
  Options options;
  options.samplesInColumns = true;
  ASSERT_EQ(convert("\tPlot1\tPlot2\nCarex\t1\t2\nJuncus\t3\t4\nTypha\t5\t6\n", options), 0);
  const datafile::DataTable table = readBack();
  ASSERT_TRUE(table.info.ok) << table.info.message;
  EXPECT_EQ(labels(table.info.variableLabels), (std::vector<std::string>{"Carex", "Juncus", "Typha"}));
  EXPECT_EQ(labels(table.info.sampleLabels), (std::vector<std::string>{"Plot1", "Plot2"}));
  EXPECT_FLOAT_EQ(table.value(1, 0), 2.0f);
  EXPECT_FLOAT_EQ(table.value(0, 2), 5.0f);
}

TEST(Pastconv, MissingLabelsAreGenerated) {
  Options options;
  options.generateVariableLabels = true;
  options.generateSampleLabels = true;
  options.title = nullptr;
  ASSERT_EQ(convert("1\t2\n3\t4\n5\t6\n", options), 0);
  datafile::DataTable table = readBack();
  ASSERT_TRUE(table.info.ok) << table.info.message;
  EXPECT_EQ(table.info.title, "");
  EXPECT_EQ(labels(table.info.variableLabels), (std::vector<std::string>{"Var0001", "Var0002"}));
  EXPECT_EQ(labels(table.info.sampleLabels), (std::vector<std::string>{"Samp0001", "Samp0002", "Samp0003"}));
  EXPECT_FLOAT_EQ(table.value(2, 1), 6.0f);

  // Sample labels only, one left empty, one too long for a label; a title of two lines.
  options = Options{};
  options.generateVariableLabels = true;
  options.title = "first\nsecond";
  ASSERT_EQ(convert("A\t1\t2\n\t3\t4\nVery long name\t5\t6\n", options), 0);
  table = readBack();
  ASSERT_TRUE(table.info.ok) << table.info.message;
  EXPECT_EQ(table.info.title, "first second");
  EXPECT_EQ(labels(table.info.sampleLabels), (std::vector<std::string>{"A", "Samp0002", "Very lon"}));
  EXPECT_FLOAT_EQ(table.value(1, 0), 3.0f);
}

TEST(Pastconv, SmallValuesKeepANonZeroDigit) {
  for (const bool condensed : {false, true}) {
    Options o;
    o.condensed = condensed;
    ASSERT_EQ(convert("\tA\tB\nS1\t0.000004\t1\nS2\t2\t0.0000001\n", o), 0);
    const datafile::DataTable table = readBack();
    ASSERT_TRUE(table.info.ok) << table.info.message;
    ASSERT_EQ(table.values.size(), 4u);
    EXPECT_FLOAT_EQ(table.values[0], 0.000004f) << condensed;
    EXPECT_FLOAT_EQ(table.values[3], 0.0000001f) << condensed;
  }
}

namespace {

// The whitespace-parted words of the data file, where its values stand as written.
std::set<std::string> wordsOf(const fs::path& file) {
  std::ifstream in(file);
  std::set<std::string> words;
  for (std::string word; in >> word;) words.insert(word);
  return words;
}

}  // namespace

// Dates, a value with four decimals and a UTM coordinate are written as copied, with the
// table's decimals: none passes through single precision on its way to the file.
TEST(Pastconv, ValuesAreWrittenAsCopied) {
  const std::string text = "\tDate\tMass\tEasting\nS1\t20230415\t1234.5678\t625753.967\nS2\t20230417\t0.1\t-625753.968\n";
  for (const bool condensed : {false, true}) {
    Options options;
    options.condensed = condensed;
    const fs::path source = folder() / "clipboard.txt";
    std::ofstream(source, std::ios::binary) << text;
    char notes[256];
    ASSERT_EQ(pastconv().convertSaying(source.c_str(), (folder() / "table.dta").c_str(), 0, 0, 0, 1, condensed, 0, "t",
                                       notes, sizeof notes),
              0);
    EXPECT_STREQ(notes, "");
    const std::set<std::string> words = wordsOf(folder() / "table.dta");
    for (const char* value : {"20230415.00000", "20230417.00000", "1234.56780", "625753.96700", "0.10000", "-625753.96800"})
      EXPECT_TRUE(words.count(value)) << value << (condensed ? " condensed" : " full");
  }
}

// A cell with more digits than a double holds is written as the nearest value the file can
// hold, and the user is told which cells and what they became.
TEST(Pastconv, AValueThatCannotBeKeptIsTold) {
  const fs::path source = folder() / "clipboard.txt";
  std::ofstream(source, std::ios::binary)
      << "\tA\tB\nS1\t3.14159265358979323846\t1.50\nS2\t1e-400\t-0\nS3\t2.5E3\t0.30000000000000004\n";
  char notes[512];
  ASSERT_EQ(pastconv().convertSaying(source.c_str(), (folder() / "table.dta").c_str(), 0, 0, 0, 1, 0, 0, "t", notes,
                                     sizeof notes),
            0);
  EXPECT_STREQ(notes,
               "2 values have more digits than a data file keeps and were written as the nearest it holds: "
               "3.14159265358979323846 (row 2, column 2) as 3.141592653589793 and 1e-400 (row 3, column 2) as 0.");
  const std::set<std::string> words = wordsOf(folder() / "table.dta");
  for (const char* value : {"3.14159265358979300", "2500.00000000000000000", "0.30000000000000004", "0.00000000000000000"})
    EXPECT_TRUE(words.count(value)) << value;
}

// Spreadsheets copy a cell that holds a line break, a TAB or a quote in quotes: such a cell is
// read whole, its line breaks and TABs as blanks, and a quote that opens no such cell is text.
TEST(Pastconv, AQuotedCellIsReadWhole) {
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> samples;
    std::vector<std::string> variables;
    std::vector<double> values;
  } cases[] = {
      {"a line break in a sample name", "\tA\tB\r\n\"s1\r\nx\"\t1\t2\r\ns2\t3\t4\r\n", {"s1 x", "s2"}, {"A", "B"},
       {1, 2, 3, 4}},
      {"LF line ends, a break in a variable name and a quoted value", "\t\"Carex\nnigra\"\tB\ns1\t\"1.5\"\t2\n",
       {"s1"}, {"Carex ni", "B"}, {1.5, 2}},
      {"a TAB and doubled quotes", "\t\"a\tb\"\t\"say \"\"hi\"\"\"\ns1\t1\t2", {"s1"}, {"a b", "say \"hi\""}, {1, 2}},
      {"quotes that open no quoted cell", "\t\"A\"x\t\"B\n\"s1\t1\t2\n", {"\"s1"}, {"\"A\"x", "\"B"}, {1, 2}},
      {"an empty quoted cell and a quoted last cell", "\t\"\"\t\"B\"\r\ns1\t1\t2\r\n", {"s1"}, {"Var0001", "B"},
       {1, 2}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(convert(c.text, Options{}), 0) << c.what;
    const datafile::DataTable table = readBack();
    ASSERT_TRUE(table.info.ok) << c.what << table.info.message;
    EXPECT_EQ(labels(table.info.sampleLabels), c.samples) << c.what;
    EXPECT_EQ(labels(table.info.variableLabels), c.variables) << c.what;
    EXPECT_EQ(table.values, c.values) << c.what;
  }
}

TEST(Pastconv, FailuresSayWhyAndLeaveNoTarget) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    int result;
  };
  const Case cases[] = {{"\tA\nS1\tx\n", 3},
                       {"\tA\tB\n", 2},
                       {"", 2},
                       {"\tA\nS1\t1e999\n", 3},
                       // A blank line inside the table would be a sample of zeros.
                       {"\tA\nS1\t1\n\nS2\t2\n", 8},
                       {"\tA\tB\r\nS1\t1\t2\r\n\t\t\r\nS2\t1\t1\r\n", 8},
                       // A NUL or a CR inside a label would change it in the data file.
                       {"\tA\0x\nS1\t1\n"s, 9},
                       {"\tA\nS\0\x31\t1\n"s, 9},
                       {"\tA\rB\r\nS1\t1\r\n", 9},
                       {"\tA\r\nS\r1\t1\r\n", 9},
                       {"\tA\nS1\t1\nS2\r\r\n", 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(convert(c.text, Options{}), c.result) << c.text;
    EXPECT_FALSE(fs::exists(folder() / "table.dta"));
    EXPECT_STRNE(pastconv().message(c.result), "");
  }
  const fs::path missing = folder() / "no-such.txt";
  EXPECT_EQ(pastconv().convert(missing.c_str(), (folder() / "t.dta").c_str(), 0, 0, 0, 1, 0, 0, nullptr), 1);
  EXPECT_EQ(convert(kWithLabels, Options{}, "no/such/folder/t.dta"), 6);
  EXPECT_STREQ(pastconv().message(6), "The data file cannot be written.");
}

// A data file that cannot be written is named with the reason: a missing folder, and a device
// that is no file to save into.
TEST(Pastconv, ADataFileThatCannotBeWrittenIsNamedWithTheReason) {
  const fs::path source = folder() / "clipboard.txt";
  std::ofstream(source, std::ios::binary) << kWithLabels;
  const fs::path full = folder() / "full.dta";
  fs::remove(full);
  fs::create_symlink("/dev/full", full);
  const struct {
    fs::path target;
    const char* reason;
  } cases[] = {{folder() / "no" / "t.dta", "cannot create a temporary file beside it: No such file or directory"},
               {full, "it is a character device, not a regular file"}};
  for (const auto& c : cases) {
    char reason[1024];
    EXPECT_EQ(pastconv().convertSaying(source.c_str(), c.target.c_str(), 0, 0, 0, 1, 0, 0, "t", reason, sizeof reason), 6);
    EXPECT_EQ(std::string(reason), "Cannot save " + c.target.string() + ": " + c.reason);
  }
  EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
  fs::remove_all(folder());
}

// Values too far apart for one field of a line are refused with the width they would need.
TEST(Pastconv, ValuesTooWideForALineAreToldWithTheWidthTheyNeed) {
  const fs::path source = folder() / "clipboard.txt";
  const fs::path target = folder() / "table.dta";
  std::ofstream(source, std::ios::binary) << "\tA\tB\nS1\t1e20\t1.5e-30\n";
  for (const int condensed : {0, 1}) {
    char reason[256];
    EXPECT_EQ(pastconv().convertSaying(source.c_str(), target.c_str(), 0, 0, 0, 1, condensed, 0, "t", reason,
                                       sizeof reason),
              7);
    EXPECT_STREQ(reason,
                 "A value is too large for the data file's fields.\r\n"
                 "Values of 47 digits before and 31 after the decimal point need a field wider than a line!");
    EXPECT_FALSE(fs::exists(target));
  }
  fs::remove_all(folder());
}

// A cell that stops the conversion is named by its row and column as copied, with what it holds;
// a decimal comma, as spreadsheets in many languages copy numbers, is told as such.
TEST(Pastconv, TheReasonNamesTheCellThatStopsTheTable) {
  ASSERT_TRUE(pastconv().convertSaying);
  const fs::path target = folder() / "table.dta";
  struct Case {
    const char* text;
    bool samplesInColumns;
    int emptyCellsAreZero;
    int result;
    const char* reason;
  };
  const Case cases[] = {
      {"\tA\tB\nS1\t1.5\t2\nS2\t3\t1,5\n", false, 1, 3,
       "Row 3, column 3 of the table holds \"1,5\", which is not a number.\r\n"
       "It looks like a number with a decimal comma: use a decimal point: 1.5, not 1,5."},
      // A digit-group separator is never advised into a decimal point: 1.000 would be 1.
      {"\tA\tB\nS1\t1.5\t2\nS2\t3\t1,000\n", false, 1, 3,
       "Row 3, column 3 of the table holds \"1,000\", which is not a number.\r\n"
       "It looks like a number with a thousands separator: remove the separator."},
      {"\tA\nS1\t12%\n", false, 1, 3,
       "Row 2, column 2 of the table holds \"12%\", which is not a number.\r\n"
       "It looks like a percentage: give the number without the percent sign."},
      // The minus sign and no-break spaces of a spreadsheet's copy are read as written.
      {"\tA\tB\nS1\t\xE2\x88\x92" "1.5\t2\xC2\xA0\n", false, 1, 0, ""},
      {"\tS1\tS2\nA\t1\tx\n", true, 1, 3, "Row 2, column 3 of the table holds \"x\", which is not a number."},
      {"\tA\nS1\tabcdefghijklmnopqrstuvwxyz0123\r\n", false, 1, 3,
       "Row 2, column 2 of the table holds \"abcdefghijklmnopqrstuvwx...\", which is not a number."},
      // A letter the cut would split goes whole: an e with its accent after it, a letter of three bytes.
      {"\tA\nS1\tabcdefghijklmnopqrstuvwe\xcc\x81xyz\n", false, 1, 3,
       "Row 2, column 2 of the table holds \"abcdefghijklmnopqrstuvw...\", which is not a number."},
      {"\tA\nS1\tabcdefghijklmnopqrstuv\xe8\x8d\x89xyz\n", false, 1, 3,
       "Row 2, column 2 of the table holds \"abcdefghijklmnopqrstuv...\", which is not a number."},
      {"\tA\tB\nS1\t\t2\n", false, 0, 4, "Row 2, column 2 of the table is empty."},
      {"\tA\tB\n", false, 1, 2, "The copied text holds no table of values."},
      {"\tA\nS1\t1\n", false, 1, 0, ""},
  };
  for (const Case& c : cases) {
    const fs::path source = folder() / "clipboard.txt";
    std::ofstream(source, std::ios::binary) << c.text;
    char reason[256];
    EXPECT_EQ(pastconv().convertSaying(source.c_str(), target.c_str(), 0, 0, 0, c.emptyCellsAreZero, 0,
                                       c.samplesInColumns, "t", reason, sizeof reason),
              c.result)
        << c.text;
    EXPECT_STREQ(reason, c.reason);
    // A short buffer takes what fits, ended.
    EXPECT_EQ(pastconv().convertSaying(source.c_str(), target.c_str(), 0, 0, 0, c.emptyCellsAreZero, 0,
                                       c.samplesInColumns, "t", reason, 4),
              c.result);
    EXPECT_EQ(std::string(reason), std::string(c.reason).substr(0, 3));
  }
  // A buffer whose end falls inside a letter of the reason takes the letters before it.
  {
    const fs::path source = folder() / "clipboard.txt";
    std::ofstream(source, std::ios::binary) << "\tA\nS1\tcafe\xcc\x81\n";
    char reason[42];
    EXPECT_EQ(pastconv().convertSaying(source.c_str(), target.c_str(), 0, 0, 0, 1, 0, 0, "t", reason, sizeof reason),
              3);
    EXPECT_STREQ(reason, "Row 2, column 2 of the table holds \"caf");
  }
  // A negative count of lines to skip skips none, and the rows are counted from the first.
  const fs::path source = folder() / "clipboard.txt";
  std::ofstream(source, std::ios::binary) << "\tA\nS1\tx\n";
  char reason[256];
  EXPECT_EQ(pastconv().convertSaying(source.c_str(), target.c_str(), -3, 0, 0, 1, 0, 0, "t", reason, sizeof reason), 3);
  EXPECT_STREQ(reason, "Row 2, column 2 of the table holds \"x\", which is not a number.");
}

// Numbers copied as a spreadsheet shows them on the desktop whose marks the caller gives: where
// the point groups digits, a column whose points may all group digits is refused naming both
// readings, and one that tells otherwise is written as copied; where the decimal mark is a
// comma, "1,500" is advised with both its readings.
TEST(Pastconv, APointThatMayGroupDigitsIsReadOnlyWhereItsColumnTells) {
  const std::string counts = "\tCount\tpH\nS1\t850\t6.5\nS2\t1.234\t7.25\nS3\t12.500\t5\n";
  struct Case {
    const char* language;
    std::string text;
    int result;
    std::string reason;
    std::vector<float> first;  // the first variable's values written
  };
  const Case cases[] = {
      {"de_DE", counts, 3,
       "Row 3, column 2 of the table holds \"1.234\", which could be 1.234 (a decimal point) or 1234 (a point "
       "grouping digits, as this desktop writes numbers): write 1.2340 or 1234.",
       {}},
      {"tr_TR", "\tCount\nS1\t1.234\nS2\t0.5\n", 0, "", {1.234f, 0.5f}},
      {"de_DE", "\tA\nS1\t1,500\n", 3,
       "Row 2, column 2 of the table holds \"1,500\", which is not a number.\r\nIt could be 1.5 (a decimal comma, as this "
       "desktop writes numbers) or 1500 (a comma grouping digits): write 1.5 or 1500.",
       {}},
      {"en_US", counts, 0, "", {850, 1.234f, 12.5f}},
  };
  const fs::path source = folder() / "clipboard.txt";
  const fs::path target = folder() / "table.dta";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.text);
    const platformtest::DesktopLocale desktop(c.language);
    if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
    std::ofstream(source, std::ios::binary) << c.text;
    char reason[1024];
    ASSERT_EQ(pastconv().convertWatched(source.c_str(), target.c_str(), 0, 0, 0, 1, 0, 0, "t", reason, sizeof reason,
                                        nullptr, nullptr, desktop.marks().decimal.c_str(), desktop.marks().group.c_str()),
              c.result);
    EXPECT_EQ(reason, c.reason);
    if (c.result != 0) continue;
    const datafile::DataTable table = readBack();
    ASSERT_TRUE(table.info.ok) << table.info.message;
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_FLOAT_EQ(table.value(static_cast<int>(i), 0), c.first[i]);
  }
  fs::remove_all(folder());
}

// Generated tables as a spreadsheet on a desktop whose point groups digits copies them: columns
// of counts shown with grouped thousands, of decimals, and of counts beside one decimal that
// tells. A table is refused at its first grouped count of a column where nothing tells, and
// otherwise every value is written as the C form reads it: never one reading in silence.
TEST(Pastconv, GeneratedTablesAreReadAsTheirColumnsTellOrRefused) {
  const platformtest::DesktopLocale desktop("de_DE");
  if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
  enum Kind { kCounts, kDecimals, kToldCounts };
  std::mt19937 random(150);
  const fs::path source = folder() / "clipboard.txt";
  const fs::path target = folder() / "table.dta";
  for (std::size_t c = 0; c < readertest::propertyCases(40); ++c) {
    const std::size_t rows = 1 + random() % 6, columns = 1 + random() % 4;
    std::vector<std::vector<std::string>> cells(rows, std::vector<std::string>(columns));
    std::vector<std::vector<double>> values(rows, std::vector<double>(columns));
    std::optional<std::pair<std::size_t, std::size_t>> doubt;  // (row, column) of the first refused cell
    for (std::size_t k = 0; k < columns; ++k) {
      const Kind kind = static_cast<Kind>(random() % 3);
      for (std::size_t r = 0; r < rows; ++r) {
        if (kind == kDecimals || (kind == kToldCounts && r == rows - 1)) {
          // Decimals of other than three places: no grouping shows them so.
          const char* const fractions[] = {"5", "25", "0625"};
          cells[r][k] = std::to_string(random() % 5000) + "." + fractions[random() % 3];
        } else {
          const unsigned count = random() % 2 ? random() % 1000 : random() % 1000000;
          const std::string digits = std::to_string(count);
          cells[r][k] = count < 1000 ? digits : digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
          if (kind == kCounts && count >= 1000 && (!doubt || r < doubt->first)) doubt = std::pair(r, k);
        }
        std::from_chars(cells[r][k].data(), cells[r][k].data() + cells[r][k].size(), values[r][k]);
      }
    }
    std::string text;
    for (std::size_t k = 0; k < columns; ++k) text += "\tV" + std::to_string(k + 1);
    for (std::size_t r = 0; r < rows; ++r) {
      text += "\nS" + std::to_string(r + 1);
      for (std::size_t k = 0; k < columns; ++k) text += "\t" + cells[r][k];
    }
    std::ofstream(source, std::ios::binary) << text << "\n";
    char reason[1024];
    const int result =
        pastconv().convertWatched(source.c_str(), target.c_str(), 0, 0, 0, 1, 0, 0, "t", reason, sizeof reason, nullptr,
                                  nullptr, desktop.marks().decimal.c_str(), desktop.marks().group.c_str());
    if (doubt) {
      EXPECT_EQ(result, 3) << text;
      const std::string cell = "Row " + std::to_string(doubt->first + 2) + ", column " + std::to_string(doubt->second + 2) +
                               " of the table holds \"" + cells[doubt->first][doubt->second] + "\", which could be ";
      EXPECT_EQ(std::string(reason).rfind(cell, 0), 0u) << text << "\n" << reason;
      continue;
    }
    ASSERT_EQ(result, 0) << text << "\n" << reason;
    const datafile::DataTable table = readBack();
    ASSERT_TRUE(table.info.ok) << table.info.message;
    for (std::size_t r = 0; r < rows; ++r)
      for (std::size_t k = 0; k < columns; ++k)
        EXPECT_NEAR(table.value(r, k), values[r][k], 1e-9 * std::max(1.0, values[r][k])) << text;
  }
  fs::remove_all(folder());
}

// Labels alike in their first 8 characters are numbered within them, and rows that do not fill
// the table, or reach past its labels, are named: the table is converted, and the user is told.
TEST(Pastconv, ClashingLabelsAndRaggedRowsAreTold) {
  struct Case {
    const char* text;
    bool samplesInColumns;
    std::vector<std::string> variables, samples;
    const char* notes;
  };
  const Case cases[] = {
      {"\tAchillea millefolium\tAchillea ptarmica\tCarex\nplot one A\t1\t2\t3\nplot one B\t4\t5\t6\n", false,
       {"Achillea", "Achill#2", "Carex"}, {"plot one", "plot o#2"},
       "2 labels were numbered, as a label before it has the same first 8 characters: "
       "Achillea ptarmica to Achill#2 and plot one B to plot o#2.\r\n"
       "2 labels were cut to the 8 bytes a data file keeps of a label: Achillea millefolium to Achillea and "
       "plot one A to plot one."},
      // The same with samples in columns: the labels of each kind are kept apart on their own.
      {"\tplot one A\tplot one B\nCarex\t1\t2\nCarex\t3\t4\n", true, {"Carex", "Carex#2"}, {"plot one", "plot o#2"},
       "2 labels were numbered, as a label before it has the same first 8 characters: "
       "plot one B to plot o#2 and Carex to Carex#2.\r\n"
       "1 label was cut to the 8 bytes a data file keeps of a label: plot one A to plot one."},
      // Labels in UTF-8 are cut between characters, numbered ones too.
      {"\tPampeli\xc5\xa1ka\t\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d\xe7\x89\xa9\t\xe8\x8d\x89\xe5\x9c\xb0\xe8\x8a\xb1\nS1\t1\t2\t3\n", false,
       {"Pampeli", "\xe8\x8d\x89\xe5\x9c\xb0", "\xe8\x8d\x89\xe5\x9c\xb0#2"}, {"S1"},
       "1 label was numbered, as a label before it has the same first 8 characters: "
       "\xe8\x8d\x89\xe5\x9c\xb0\xe8\x8a\xb1 to \xe8\x8d\x89\xe5\x9c\xb0#2.\r\n"
       "2 labels were cut to the 8 bytes a data file keeps of a label: Pampeli\xc5\xa1ka to Pampeli and "
       "\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d\xe7\x89\xa9 to \xe8\x8d\x89\xe5\x9c\xb0."},
      // A made-up label that a copied one already has is numbered too.
      {"\tVar0002\t\nS1\t1\t2\n", false, {"Var0002", "Var000#2"}, {"S1"},
       "1 label was numbered, as a label before it has the same first 8 characters: Var0002 to Var000#2."},
      {"\tA\tB\tC\nS1\t1\t2\t3\nS2\t4\nS3\t5\t6\nS4\t7\t8\t9\n", false, {"A", "B", "C"}, {"S1", "S2", "S3", "S4"},
       "Rows 3 and 4 are shorter than the table: the missing cells were taken as 0."},
      // An empty cell is named where a short row's missing cells are not: its row says so.
      {"\tA\tB\tpH\nS1\t1\t\t3\nS2\t4\t5\t \nS3\t6\n", false, {"A", "B", "pH"}, {"S1", "S2", "S3"},
       "Row 4 is shorter than the table: the missing cells were taken as 0.\r\n"
       "2 cells are empty and were written as 0: column 3 of row 2 and column 4 of row 3."},
      {"\tA\tB\tC\nS1\t1\t2\t3\t4\t5\nS2\t1\t2\t3\n", false, {"A", "B", "C", "Var0004", "Var0005"}, {"S1", "S2"},
       "Row 2 has cells past the labels of row 1: they were given the labels Var0004 and Var0005, 0 in the other "
       "rows."},
      {"\tA\tB\nS1\t1\t2\n", false, {"A", "B"}, {"S1"}, ""},
  };
  const fs::path source = folder() / "clipboard.txt";
  const fs::path target = folder() / "table.dta";
  for (const Case& c : cases) {
    std::ofstream(source, std::ios::binary) << c.text;
    char notes[1024];
    ASSERT_EQ(pastconv().convertSaying(source.c_str(), target.c_str(), 0, 0, 0, 1, 0, c.samplesInColumns, "t", notes,
                                       sizeof notes),
              0)
        << c.text;
    EXPECT_STREQ(notes, c.notes) << c.text;
    const datafile::DataTable table = readBack();
    ASSERT_TRUE(table.info.ok) << table.info.message;
    EXPECT_EQ(labels(table.info.variableLabels), c.variables) << c.text;
    EXPECT_EQ(labels(table.info.sampleLabels), c.samples) << c.text;
  }
  fs::remove_all(folder());
}

// Labels in every script, of any length, copied in either layout: the file reads back each label
// as copied or as the conversion's notes give it, cut between characters, without a word but the
// note of a line that reads whole as labels of 8 characters too (read by bytes).
TEST(Pastconv, GeneratedLabelsReadBackAsTheNotesGiveThem) {
  std::mt19937 random(1134);
  const fs::path source = folder() / "clipboard.txt";
  const fs::path target = folder() / "table.dta";
  for (std::size_t c = 0; c < readertest::propertyCases(60); ++c) {
    const auto columns = readertest::generatedNames(random, 1 + random() % 5);
    const auto rows = readertest::generatedNames(random, 1 + random() % 5);
    std::string text;
    for (const std::string& name : columns) text += "\t" + name;
    for (const std::string& name : rows) {
      text += "\n" + name;
      for (std::size_t k = 0; k < columns.size(); ++k) text += "\t1";
    }
    const bool samplesInColumns = random() % 2 == 0;
    std::ofstream(source, std::ios::binary) << text << "\n";
    char notes[4096];
    ASSERT_EQ(pastconv().convertSaying(source.c_str(), target.c_str(), 0, 0, 0, 1, 0, samplesInColumns, "t", notes,
                                       sizeof notes),
              0)
        << text;
    const datafile::DataTable table = readBack();
    ASSERT_TRUE(table.info.ok) << table.info.message;
    EXPECT_EQ(readertest::notesBesides(table.info.warning, {readertest::kEitherWayNote}), "") << text;
    EXPECT_EQ(readertest::unreportedChange(columns, labels(samplesInColumns ? table.info.sampleLabels : table.info.variableLabels), notes), "")
        << notes;
    EXPECT_EQ(readertest::unreportedChange(rows, labels(samplesInColumns ? table.info.variableLabels : table.info.sampleLabels), notes), "")
        << notes;
  }
  fs::remove_all(folder());
}

// The watch is told the reading and then the writing, each from 0 to 1000 permille without going
// back; stopped at any point of either, the conversion leaves the earlier file of the name as it
// was and nothing beside it, and says so. Without a stop it writes what pastgrd_convert writes.
TEST(Pastconv, AWatchedConversionIsToldHowFarItIsAndCanBeStopped) {
  std::string text = "\tA\tB\tC\n";
  for (int row = 1; row <= 400; ++row)
    text += "S" + std::to_string(row) + "\t" + std::to_string(row % 7) + "\t" + std::to_string(row % 3) + ".5\t0\n";
  const fs::path place = folder() / "watched";
  fs::create_directories(place);
  const fs::path source = folder() / "clipboard.txt", target = place / "table.dta";
  std::ofstream(source, std::ios::binary) << text;
  struct Watcher {
    std::vector<std::pair<int, int>> told;
    std::pair<int, int> stopAt{0, 0};  // none
    static int watch(void* context, int stage, int permille) {
      auto& self = *static_cast<Watcher*>(context);
      self.told.emplace_back(stage, permille);
      return self.stopAt.first == stage && permille >= self.stopAt.second ? 1 : 0;
    }
  };
  char reason[1024];
  Watcher whole;
  ASSERT_EQ(pastconv().convertWatched(source.c_str(), target.c_str(), 0, 0, 0, 1, 0, 0, Options{}.title, reason,
                                      sizeof reason, &Watcher::watch, &whole, nullptr, nullptr), 0);
  std::ifstream written(target, std::ios::binary);
  const std::string wholeFile{std::istreambuf_iterator<char>(written), {}};
  ASSERT_FALSE(whole.told.empty());
  EXPECT_EQ(whole.told.front(), std::make_pair(1, 0));
  EXPECT_TRUE(std::is_sorted(whole.told.begin(), whole.told.end())) << "the stages and their shares go on";
  EXPECT_GT(std::count_if(whole.told.begin(), whole.told.end(), [](auto t) { return t.first == 2; }), 10);
  EXPECT_GT(whole.told.size(), 100u);
  ASSERT_EQ(convert(text, Options{}, "plain.dta"), 0);
  std::ifstream plain(folder() / "plain.dta", std::ios::binary);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(plain), {}) == wholeFile);

  for (const std::pair<int, int>& stop : {std::pair{1, 0}, std::pair{1, 500}, std::pair{2, 0}, std::pair{2, 400},
                                         std::pair{2, 900}}) {
    SCOPED_TRACE(std::to_string(stop.first) + " " + std::to_string(stop.second));
    std::ofstream(target, std::ios::binary) << "old";
    Watcher stopping;
    stopping.stopAt = stop;
    EXPECT_EQ(pastconv().convertWatched(source.c_str(), target.c_str(), 0, 0, 0, 1, 0, 0, "t", reason, sizeof reason,
                                        &Watcher::watch, &stopping, nullptr, nullptr), 10);
    EXPECT_STREQ(reason, "The conversion was stopped.");
    EXPECT_EQ(stopping.told.back().first, stop.first);
    std::ifstream kept(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(place), {}), 1);
  }
}
