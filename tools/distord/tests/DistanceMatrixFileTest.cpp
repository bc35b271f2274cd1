#include <gtest/gtest.h>

#include "distord/core/CalculationStop.h"
#include "distord/core/DistanceMatrixFile.h"
#include "testing/DesktopLocale.h"

namespace {

distord::DistanceMatrix read(const std::string& text) {
  fmtio::TextLineSource lines(text);
  return distord::readDistanceMatrix(lines);
}

std::string readFailure(const std::string& text) {
  try {
    read(text);
  } catch (const distord::CalculationStop& stop) {
    return stop.what();
  }
  return "";
}

const char* const kRaggedMatrix =
    "alpha\tbeta\tgamma\tdelta-long-name\n"
    "0\t1\t2\t3\n"
    "1\t0\t4.5\t5\n"
    "\t2\t\t4.5\t0\t6\n"  // runs of TABs count as one separator
    "3\t5\t6\t0\n";

}  // namespace

TEST(DistanceMatrixFile, ReadsNamesAndRowsWithEitherLineEnd) {
  for (const bool crlf : {false, true}) {
    std::string text = kRaggedMatrix;
    if (crlf)
      for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, "\r");
    const distord::DistanceMatrix m = read(text);
    ASSERT_EQ(m.samples, 4);
    EXPECT_EQ(m.names, (std::vector<std::string>{"alpha", "beta", "gamma", "delta-lo"}));
    EXPECT_EQ(m.at(1, 2), 4.5f);
    EXPECT_EQ(m.at(2, 0), 2.0f);
    EXPECT_EQ(m.at(2, 3), 6.0f);
    EXPECT_EQ(m.at(3, 3), 0.0f);
  }
}

// A sign, blanks around a number and an exponent are the number's; text after it is refused
// (below), never dropped.
TEST(DistanceMatrixFile, FieldsReadAsWholeNumbers) {
  const distord::DistanceMatrix m = read("a\tb\tc\td\n0\t+2\t 1.5e1 \t3\n1\t0\t0\t0\n1\t0\t0\t0\n1\t0\t0\t0\n");
  EXPECT_EQ(m.at(0, 0), 0.0f);
  EXPECT_EQ(m.at(0, 1), 2.0f);
  EXPECT_EQ(m.at(0, 2), 15.0f);
  EXPECT_EQ(m.at(0, 3), 3.0f);
}

// Rows led by their labels under an empty corner cell, as spreadsheets and merged TAB tables
// write them: the labels are not distances, so no column shifts.
TEST(DistanceMatrixFile, RowsLedByTheirLabels) {
  const distord::DistanceMatrix m =
      read("\ta\tb\tc\td\nra\t0\t1\t2\t3\nrb\t1\t0\t4\t5\n7\t2\t4\t0\t6\nrd\t3\t5\t6\t0\n");
  ASSERT_EQ(m.samples, 4);
  EXPECT_EQ(m.names, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(m.at(0, 3), 3.0f);
  EXPECT_EQ(m.at(2, 0), 2.0f);  // a numeric label is a label too
  EXPECT_EQ(m.at(3, 2), 6.0f);
}

TEST(DistanceMatrixFile, ErrorsNameTheRowByLineNumberAndTheColumn) {
  struct Case {
    std::string text;
    const char* message;
  };
  const std::string rows = "0\t1\t1\t1\n1\t0\t1\t1\n1\t1\t0\t1\n";
  const Case cases[] = {
      {"", "Error parsing sample names!"},
      {"a\tb\tc\n0\t1\t1\n", "There are less than 4 samples in the data!"},
      // R's write.table(m, file) with its defaults: blank-separated, labels quoted.
      {"\"1\" \"2\" \"3\" \"4\" \"5\"\n\"1\" 0 0.108 0.384 0.695 0.843\n\"2\" 0.108 0 0.344 0.623 0.896\n",
       "Error reading distance matrix:\r\nNo TAB on row 1: the matrix must be TAB-separated!"},
      // A data file read with the matrix option ticked.
      {"valley species\n(I5,8F6.1)\n8\n    1   2.0\n", "Error reading distance matrix:\r\nNo TAB on row 1: the matrix must be TAB-separated!"},
      {"\n0\t1\n", "Error reading distance matrix:\r\nNo TAB on row 1: the matrix must be TAB-separated!"},
      {"a\tb\tc\td\t\n" + rows, "Error parsing sample names!"},
      {"a\tb\tc\td\n" + rows, "Error reading distance matrix, at row 5!"},
      {"a\tb\tc\td\n0\t1\t1\t1\n1\t0\t1\n", "Error reading distance matrix:\r\nCannot parse column 4 on row 3!"},
      {"a\tb\tc\td\n0\t1\t1\t1\n\n", "Error reading distance matrix:\r\nCannot parse column 1 on row 3!"},
      {"a\tb\tc\td\n0\tinf\t1\t1\n", "Error reading distance matrix:\r\nCannot parse column 2 on row 2!"},
      {"a\tb\tc\td\n0\t1\tnan\t1\n", "Error reading distance matrix:\r\nCannot parse column 3 on row 2!"},
      {"a\tb\tc\td\n0\t1\t1\t1e999\n", "Error reading distance matrix:\r\nCannot parse column 4 on row 2!"},
      // A label in place of a distance.
      {"a\tb\tc\td\nra\t0\t1\t1\n", "Error reading distance matrix:\r\nCannot parse column 1 on row 2!"},
      {"a\tb\tc\td\n0\tx\t1\t1\n", "Error reading distance matrix:\r\nCannot parse column 2 on row 2!"},
      // A field is a distance only as a whole: never the number it begins with.
      {"a\tb\tc\td\n0\t0,54\t1\t1\n",
       "Error reading distance matrix:\r\nCannot parse column 2 on row 2!\r\nPlease use a decimal point: 0.54, not 0,54."},
      {"a\tb\tc\td\n0\t1,000\t1\t1\n",
       "Error reading distance matrix:\r\nCannot parse column 2 on row 2!\r\n\"1,000\" looks like a number with a "
       "thousands separator: remove the separator."},
      {"a\tb\tc\td\n0\t1.2 m\t1\t1\n", "Error reading distance matrix:\r\nCannot parse column 2 on row 2!"},
      {"a\tb\tc\td\n0\t2\t1\t3abc\n", "Error reading distance matrix:\r\nCannot parse column 4 on row 2!"},
      {"a\tb\tc\td\n0\t2023-06-20\t1\t1\n", "Error reading distance matrix:\r\nCannot parse column 2 on row 2!"},
  };
  for (const Case& c : cases) EXPECT_EQ(readFailure(c.text), c.message) << c.text;
}

// Distances shown with three decimals where the desktop's point groups digits: a column whose
// points may all group digits is refused naming both readings; one a distance of other decimals
// tells is read as written, as is every column where the point is a decimal point.
TEST(DistanceMatrixFile, APointThatMayGroupDigitsIsReadOnlyWhereItsColumnTells) {
  const std::string matrix = "a\tb\tc\td\n0\t1.250\t2.5\t3\n1.250\t0\t4\t5\n2.5\t4\t0\t6\n3\t5\t6\t0\n";
  struct Case {
    const char* language;
    std::string message;
  };
  const Case cases[] = {
      {"de_DE",
       "Error reading distance matrix:\r\nColumn 2 on row 2 reads two ways!\r\n\"1.250\" could be 1.25 (a decimal point) "
       "or 1250 (a point grouping digits, as this desktop writes numbers): write 1.25 or 1250."},
      {"en_US", ""},
  };
  for (const Case& c : cases) {
    const platformtest::DesktopLocale desktop(c.language);
    if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
    EXPECT_EQ(readFailure(matrix), c.message) << c.language;
  }
  // Column 1's 2.5 tells, and column 2's 0.75: their 1.250 is 1.25.
  const platformtest::DesktopLocale desktop("de_DE");
  const distord::DistanceMatrix m = read("a\tb\tc\td\n0\t1.250\t2.5\t3\n1.250\t0\t4\t5\n2.5\t4\t0\t6\n3\t0.75\t6\t0\n");
  EXPECT_EQ(m.at(0, 1), 1.25f);
  EXPECT_EQ(m.at(1, 0), 1.25f);
}

TEST(DistanceMatrixFile, ManyNamesClaimNoMemoryBeforeTheirRows) {
  // 60,000 names would ask for a 14 GB matrix before a row was read.
  std::string header = "s";
  for (int i = 1; i < 60000; ++i) header += "\ts";
  EXPECT_EQ(readFailure(header + "\n0\t1\n"), "Error reading distance matrix:\r\nCannot parse column 3 on row 2!");
}

TEST(DistanceMatrixFile, LongLinesAreReadWhole) {
  // 60,000 samples' names would not fit a fixed line buffer; a short table with very long
  // lines stands for them: the last name and each row's last distance are padded.
  const std::string padding(400000, ' ');
  std::string text = "a\tb\tc\td" + padding + "x\n";
  for (const char* row : {"0\t1\t2\t3", "1\t0\t4\t5", "2\t4\t0\t6", "3\t5\t6\t0"}) text += row + padding + "\n";
  const distord::DistanceMatrix m = read(text);
  EXPECT_EQ(m.names[3], "d");
  EXPECT_EQ(m.at(2, 3), 6.0f);
  EXPECT_EQ(m.at(3, 3), 0.0f);
}

// One matrix in the shapes programs write it: bare rows, rows led by labels under an empty
// corner cell, and rows led by numeric labels under a header without that cell (R's
// write.table), or with it in quotes (write.table with col.names = NA), names and labels in
// quotes as R writes them. Each reads to the same matrix, no column shifted.
TEST(DistanceMatrixFile, EveryShapeOfLabelledRowsReadsTheSameMatrix) {
  const std::string bare = "0\t3\t4\t5\t6\n3\t0\t5\t4\t7\n4\t5\t0\t3\t2\n5\t4\t3\t0\t1\n6\t7\t2\t1\t0\n";
  auto labelled = [&bare](const std::string& header, const std::vector<std::string>& labels) {
    std::string text = header, rest = bare;
    for (const std::string& label : labels) {
      const std::size_t end = rest.find('\n') + 1;
      text += label + "\t" + rest.substr(0, end);
      rest.erase(0, end);
    }
    return text;
  };
  const std::string names = "1\t2\t3\t4\t5\n", quoted = "\"1\"\t\"2\"\t\"3\"\t\"4\"\t\"5\"\n";
  for (const std::string& text : {names + bare, labelled("\t" + names, {"1", "2", "3", "4", "5"}),
                                   labelled(names, {"1", "2", "3", "4", "5"}),
                                   labelled(quoted, {"\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\""}),
                                   labelled("\"\"\t" + quoted, {"\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\""})}) {
    SCOPED_TRACE(text);
    const distord::DistanceMatrix m = read(text);
    ASSERT_EQ(m.samples, 5);
    EXPECT_EQ(m.names, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.at(i, i), 0.0f);
    EXPECT_EQ(m.at(0, 4), 6.0f);
    EXPECT_EQ(m.at(4, 3), 1.0f);
    EXPECT_EQ(m.at(1, 2), 5.0f);
  }
}

// R's write.table quotes the names: they are read without their quotes, an inner quote
// escaped either way as one quote (the second name so read is the first's, and numbered); a
// quote that does not enclose the name stays.
TEST(DistanceMatrixFile, NamesInQuotesAreReadWithoutThem) {
  const distord::DistanceMatrix m =
      read("\"s 1\"\t\"b\\\"q\"\t\"b\"\"q\"\t5\"\t\"\"\n0\t1\t1\t1\t1\n1\t0\t1\t1\t1\n1\t1\t0\t1\t1\n"
           "1\t1\t1\t0\t1\n1\t1\t1\t1\t0\n");
  EXPECT_EQ(m.names, (std::vector<std::string>{"s 1", "b\"q", "b\"q#2", "5\"", ""}));
}

// A reading that does not match the names is refused, never analysed with shifted axes.
TEST(DistanceMatrixFile, RowsThatDoNotMatchTheNamesAreRefused) {
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      // A corner name over R-shaped rows: one sample too many, each row's label read as a distance.
      {"x\ta\tb\tc\td\n1\t0\t1\t2\t3\n2\t1\t0\t4\t5\n3\t2\t4\t0\t6\n4\t3\t5\t6\t0\n5\t1\t1\t1\t1\n",
       "Error reading distance matrix:\r\nThe distance of sample 1 to itself (row 2) is 1, not 0:\r\n"
       "the rows do not match the sample names!"},
      {"a\tb\tc\td\n0\t1\t2\t3\n1\t0\t4\t5\n2\t4\t0.5\t6\n3\t5\t6\t0\n",
       "Error reading distance matrix:\r\nThe distance of sample 3 to itself (row 4) is 0.5, not 0:\r\n"
       "the rows do not match the sample names!"},
      // Labels on some rows only.
      {"a\tb\tc\td\n0\t1\t2\t3\nb\t1\t0\t4\t5\n",
       "Error reading distance matrix:\r\nRow 3 has 5 fields, more than 4 distances!"},
      {"a\tb\tc\td\n1\t0\t1\t2\t3\n2\t1\t0\t4\t5\t9\n",
       "Error reading distance matrix:\r\nRow 3 has 6 fields, more than a label and 4 distances!"},
      {"a\tb\tc\td\n0\t1\t2\t3\t4\t5\n",
       "Error reading distance matrix:\r\nRow 2 has 6 fields, more than 4 distances!"},
  };
  for (const Case& c : cases) EXPECT_EQ(readFailure(c.text), c.message) << c.text;
}
