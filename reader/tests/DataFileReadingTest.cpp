#include "DataFileReading.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "DefaultLabels.h"
#include "format/InputFile.h"
#include "testing/FreeCounts.h"
#include "testing/GeneratedLabels.h"
#include "testing/MadeLocale.h"
#include "LabelBlocks.h"
#include "text/TextLetters.h"
#include "tests/TempFile.h"

namespace datafile {
namespace {

std::string pad(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

std::string right(const std::string& s, std::size_t width) { return std::string(width - s.size(), ' ') + s; }

// Reads the text as a file, in LF and in CR LF form, and checks that both agree.
DataTable readText(const std::string& text, const ReadLimits& limits = {}) {
  DataTable lf = readDataTable(testfiles::write("lf.dta", text), limits);
  DataTable crlf = readDataTable(testfiles::write("crlf.dta", testfiles::withCrLf(text)), limits);
  EXPECT_EQ(lf.info.ok, crlf.info.ok);
  EXPECT_EQ(lf.info.message, crlf.info.message);
  EXPECT_EQ(lf.values, crlf.values);
  EXPECT_EQ(lf.sampleNumbers, crlf.sampleNumbers);
  EXPECT_EQ(lf.info.sampleLabels, crlf.info.sampleLabels);
  return lf;
}

std::vector<std::string> labelTexts(const std::vector<Label>& labels) {
  std::vector<std::string> out;
  for (const Label& l : labels) out.emplace_back(l.text());
  return out;
}

TEST(DataFile, FullFormatGroupsSpanLinesAndEndWithAWholeGroup) {
  // 12 values under (I5,10F6.2): line 2 of each group holds the 11th value in its I field.
  std::string text =
      "Three samples\n"
      "(I5,10F6.2)\n"
      "   12\n"
      "    1   100   200                                            1000\n"
      "    3   150\n"
      "    2  -100\n"
      "   22     1   2.5\n"
      "    0\n"
      "\n"
      "Carex_acPoa_pratFest_rubV4      V5      V6      V7      V8      V9      V10\n"
      "V11     V12\n"
      "Plot A  Plot B\n";
  DataTable t = readText(text);
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.info.form, DataForm::Full);
  EXPECT_EQ(t.info.title, "Three samples");
  EXPECT_EQ(t.info.nVariables, 12);
  EXPECT_EQ(t.sampleNumbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(t.info.highestSample, 2);
  EXPECT_FLOAT_EQ(t.value(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(t.value(0, 9), 10.0f);
  EXPECT_FLOAT_EQ(t.value(0, 10), 3.0f);
  EXPECT_FLOAT_EQ(t.value(0, 11), 1.5f);
  EXPECT_FLOAT_EQ(t.value(1, 0), -1.0f);
  EXPECT_FLOAT_EQ(t.value(1, 10), 22.0f);
  EXPECT_FLOAT_EQ(t.value(1, 11), 0.01f);
  EXPECT_TRUE(t.info.variableLabelsRead);
  EXPECT_EQ(labelTexts(t.info.variableLabels)[1], "Poa_prat");
  EXPECT_EQ(labelTexts(t.info.sampleLabels), (std::vector<std::string>{"Plot A  ", "Plot B  "}));
}

TEST(DataFile, CountFromFormatLineColumnsOrNextLine) {
  const std::string records = "    1   1.0   2.0\n    0\n";
  // Count in columns 69-70: no count line.
  DataTable inColumns = readText("t\n" + pad("(I5,2F6.1)", 68) + " 2\n" + records);
  ASSERT_TRUE(inColumns.info.ok) << inColumns.info.message;
  EXPECT_EQ(inColumns.info.nVariables, 2);
  EXPECT_FLOAT_EQ(inColumns.value(0, 1), 2.0f);
  // A format closing in column 68: columns 69-70 are not looked at.
  std::string late = "(I5," + std::string(58, ' ') + "2F6.1)";
  ASSERT_EQ(late.size(), 68u);
  DataTable fromLine = readText("t\n" + late + "99\n2\n" + records);
  ASSERT_TRUE(fromLine.info.ok) << fromLine.info.message;
  EXPECT_EQ(fromLine.info.nVariables, 2);
}

TEST(DataFile, CondensedRecordsGatherBySample) {
  std::string text =
      "Condensed\n"
      "(I3,8(I4,F5.1))\n"
      "8\n"
      "  5   3  1.5   7  2.0   0  9.9   4  8.0\n"
      "  5   1  0.5   8  3.0\n"
      "  9  12  4.0\n"
      "  0\n";
  DataTable t = readText(text);
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.info.form, DataForm::Condensed);
  EXPECT_EQ(t.info.nVariables, 12);  // the largest variable number of any couplet
  EXPECT_EQ(t.sampleNumbers, (std::vector<int>{5, 9}));
  EXPECT_EQ(t.info.highestSample, 9);
  EXPECT_FLOAT_EQ(t.value(0, 2), 1.5f);
  EXPECT_FLOAT_EQ(t.value(0, 6), 2.0f);
  EXPECT_FLOAT_EQ(t.value(0, 7), 3.0f);  // from the sample's second record
  EXPECT_FLOAT_EQ(t.value(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(t.value(0, 3), 0.0f);  // behind the variable number 0
  EXPECT_FLOAT_EQ(t.value(1, 11), 4.0f);
  EXPECT_FALSE(t.info.variableLabelsRead);
  EXPECT_EQ(labelTexts(t.info.sampleLabels)[8], "SAMP   9");
}

// Over generated condensed files: a couplet numbered 0 or left blank ends its record, and the
// non-zero value it carries is named with its record's line, never taken as a variable's.
// GRADIX_PROPERTY_CASES sets a longer run.
TEST(DataFile, AValueInTheCoupletThatEndsARecordIsNamedWithItsLine) {
  std::mt19937 random(113);
  for (std::size_t c = 0; c < readertest::propertyCases(150); ++c) {
    std::string text = "Generated\n(I5,4(I5,F6.1))\n4\n";
    std::vector<std::string> named;  // "value on line", at most 5 so the list is whole
    std::vector<double> firstValues;  // of variable 1 in each sample, before any end
    const int samples = 1 + static_cast<int>(random() % 8);
    for (int i = 1; i <= samples; ++i) {
      const int line = 3 + i;
      const double first = static_cast<double>(1 + random() % 999) / 10.0;
      firstValues.push_back(first);
      char record[64];
      std::snprintf(record, sizeof record, "%5d%5d%6.1f", i, 1, first);
      text += record;
      if (named.size() < 5 && random() % 2 == 0) {
        const long tenths = static_cast<long>(random() % 1999) - 999;
        const double carried = static_cast<double>(tenths == 0 ? 7 : tenths) / 10.0;
        std::snprintf(record, sizeof record, "%s%6.1f", random() % 2 == 0 ? "    0" : "     ", carried);
        text += record;
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g on line %d", carried, line);
        named.emplace_back(shown);
      }
      text += "\n";
    }
    text += "    0\n";
    SCOPED_TRACE(text);
    const DataTable t = readText(text);
    ASSERT_TRUE(t.info.ok) << t.info.message;
    std::string list;
    for (std::size_t k = 0; k < named.size(); ++k)
      list += (k == 0 ? "" : k + 1 == named.size() ? " and " : ", ") + named[k];
    EXPECT_EQ(t.info.warning, named.empty() ? ""
                                            : "A couplet with variable number 0 (or blank) ends its record, and the "
                                              "value it carries is not read: " + list);
    for (std::size_t i = 0; i < firstValues.size(); ++i)
      EXPECT_DOUBLE_EQ(t.value(i, 0), firstValues[i]);
  }
}

TEST(DataFile, FreeFormatNumbersSamplesInOrder) {
  DataTable t = readText("Free\nFREE\n3 2\n1 2 3\n4,5\n6\nAlpha   Beta    Gamma\nS1      S2\n");
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.info.form, DataForm::Free);
  EXPECT_EQ(t.sampleNumbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(t.values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(labelTexts(t.info.variableLabels)[2], "Gamma   ");
  EXPECT_EQ(labelTexts(t.info.sampleLabels)[1], "S2      ");
}

// A variable given twice in one sample would be read as its last value here and as a sum
// elsewhere: the file is refused, naming the sample and the variable.
TEST(DataFile, AVariableGivenTwiceInASampleIsRefused) {
  const std::string head = "t\n(I5,2(I5,F5.1))\n2\n";
  const struct {
    const char* what;
    std::string records;
    std::string message;
  } cases[] = {
      {"on one record", "    1    1  1.0    1  2.0\n    0\n", "Variable 1 is given more than once in sample 1"},
      {"on a further record", "    1    1  1.0    2  2.0\n    2    2  1.0\n    2    3  1.0    2  5.0\n    0\n",
       "Variable 2 is given more than once in sample 2"},
      {"in different samples", "    1    1  1.0    2  2.0\n    2    1  1.0    2  5.0\n    0\n", ""},
  };
  for (const auto& c : cases) {
    DataTable t = readText(head + c.records);
    EXPECT_EQ(t.info.ok, c.message.empty()) << c.what;
    EXPECT_EQ(t.info.message, c.message) << c.what;
  }
}

// Each sample of a free-format file begins on a new line: what its line holds after its last
// value is not read, and the read names each such line with the number of values passed over.
TEST(DataFile, ValuesAfterAFreeFormatSamplesLastAreNamed) {
  const std::string labels = "a       b       c\nS1      S2      S3\n";
  const struct {
    const char* what;
    std::string data;
    std::vector<double> values;
    std::string warning;
  } cases[] = {
      {"one sample a line", "1 2 3\n4 5 6\n7 8 9\n", {1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
      {"samples over lines", "1 2\n3\n4,5,6,\n7\n8 9 / a note\n", {1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
      {"a sample number before each",
       "1 10 0 5\n2 0 3 1\n3 7 7 0\n",
       {1, 10, 0, 2, 0, 3, 3, 7, 7},
       "Values after the last of a sample's 3 are not read (each sample begins on a new line): 1 on line 4, 1 on "
       "line 5 and 1 on line 6"},
      {"decimal commas", "1,5 2,0 3,0\n4 5 6\n7 8 9 3*0 1\n", {1, 5, 2, 4, 5, 6, 7, 8, 9},
       "Values after the last of a sample's 3 are not read (each sample begins on a new line): 3 on line 4 and 4 on "
       "line 6"},
      {"a repeat beyond the sample", "1 5*2\n4 5 6\n7 8 9\n", {1, 2, 2, 4, 5, 6, 7, 8, 9},
       "Values after the last of a sample's 3 are not read (each sample begins on a new line): 3 on line 4"},
      {"a date", "1 12/05 3\n4 5 6\n7 / 5 1 5 5\n", {1, 12, 0, 4, 5, 6, 7, 0, 0},
       "A \"/\" ends a sample's values (the rest read as 0), and what follows it on its line is not read: \"05 3\" on "
       "line 4 and \"5 1 5 5\" on line 6"},
      {"a slash that only ends a sample", "1 2 /\n4 5 6\n7 8 9\n", {1, 2, 0, 4, 5, 6, 7, 8, 9}, ""},
  };
  for (const auto& c : cases) {
    DataTable t = readText("t\nFREE\n3 3\n" + c.data + labels);
    ASSERT_TRUE(t.info.ok) << c.what << t.info.message;
    EXPECT_EQ(t.values, c.values) << c.what;
    EXPECT_EQ(t.info.warning, c.warning) << c.what;
    EXPECT_TRUE(t.info.sampleLabelsRead) << c.what;
  }
  std::string many;
  for (int i = 1; i <= 7; ++i) many += std::to_string(i) + " 1 2 3\n";
  EXPECT_EQ(readText("t\nFREE\n3 7\n" + many).info.warning,
            "Values after the last of a sample's 3 are not read (each sample begins on a new line): 1 on line 4, 1 on "
            "line 5, 1 on line 6, 1 on line 7, 1 on line 8 and 2 more lines");
}

// Records are read whole, however wide the format: a condensed or full record past column 80
// keeps every value. What a record's lines hold past the columns its format reads is named.
TEST(DataFile, RecordsAreReadWholeAndTextPastTheFormatIsNamed) {
  std::string couplets;  // ten couplets on a line of 125 columns
  for (int v = 1; v <= 10; ++v) couplets += right(std::to_string(v), 4) + right(std::to_string(v) + ".25", 8);
  const struct {
    const char* what;
    std::string text;
    std::vector<double> lastRow;
    std::string warning;
  } cases[] = {
      {"ten couplets in 125 columns", "t\n(I5,10(I4,F8.2))\n10\n    1" + couplets + "\n    0\n",
       {1.25f, 2.25f, 3.25f, 4.25f, 5.25f, 6.25f, 7.25f, 8.25f, 9.25f, 10.25f}, ""},
      {"a value in columns 80-89",
       "t\n(I5,6(I4,F10.2))\n6\n    1   1      1.00   2      2.00   3      3.00   4      4.00"
       "   5      5.00   61234567.25\n    0\n", {1, 2, 3, 4, 5, 1234567.25f}, ""},
      {"a wide field", "t\n(I5,3(I4,F25.2))\n3\n    1   1" + right("1.5", 25) + "   2" + right("2.5", 25) +
       "   3" + right("3.5", 25) + "\n    0\n", {1.5f, 2.5f, 3.5f}, ""},
      {"a full record past column 80", "t\n(I5,10F10.2)\n10\n    1" + std::string(90, ' ') + "      9.50\n    0\n",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 9.5f}, ""},
      {"a value past the full format", "t\n(I5,2F5.0)\n2\n    1    1    2    7\n    2    1    2\n    0\n",
       {1, 2}, "Text past the columns that the format reads is not read: \"7\" on line 4"},
      {"a couplet past the condensed format",
       "t\n(I5,2(I4,F5.0))\n2\n    1   1   1.   2   2.   3  3.\n    0" + std::string(20, ' ') + "end of the data\n",
       {1, 2},
       "Text past the columns that the format reads is not read: \"3  3.\" on line 4 and \"end of the data\" on "
       "line 5"},
  };
  for (const auto& c : cases) {
    DataTable t = readText(c.text);
    ASSERT_TRUE(t.info.ok) << c.what << t.info.message;
    ASSERT_EQ(t.info.nVariables, static_cast<int>(c.lastRow.size())) << c.what;
    const std::vector<double> lastRow(t.values.end() - t.info.nVariables, t.values.end());
    EXPECT_EQ(lastRow, c.lastRow) << c.what;
    EXPECT_EQ(t.info.warning, c.warning) << c.what;
  }
}

// A free-format count of samples below the table's turns the last samples into labels: the
// sample read as labels and the label lines left over are named, by the reader and the engine alike.
TEST(DataFile, LinesAfterTheSampleLabelsAreNamed) {
  const std::string labels = "AchilleaCarex\nS1      S2      S3\n";
  DataTable fewer = readText("t\nFREE\n2 2\n1 2\n3 4\n5 6\n" + labels + "\n");
  ASSERT_TRUE(fewer.info.ok) << fewer.info.message;
  EXPECT_EQ(fewer.info.warning,
            "Lines of numbers stand where labels should be, not 8 characters a label: they are read as labels, not as "
            "values (do the file's counts match its table?): \"5 6\" on line 6\n"
            "Lines after the sample labels are not read (do the file's counts match its table?): line 8");
  DataTable blankAfter = readText("t\nFREE\n2 3\n1 2\n3 4\n5 6\n" + labels + "  \n\n");
  EXPECT_EQ(blankAfter.info.warning, "");
}

// Labels are 8 bytes, as written; a character of several bytes that the 8th byte would cut
// is left out of both labels and named, and labels that a short line leaves blank are named.
// A line that does not read whole by bytes but does by characters is read by characters, and
// named; a name that runs on into the labels after it is named.
TEST(DataFile, LabelsEndBetweenCharactersAndBlankLabelsAreNamed) {
  const std::string byCharacters = "Labels are 8 bytes, but the letters of several bytes on line 6 show labels of 8 "
                                   "characters: they are read by characters";
  const std::string head = "t\n(I5,3F2.0)\n3\n    1\n    0\n";  // labels from line 6
  const struct {
    const char* what;
    std::string labels;
    std::vector<std::string> variableLabels;
    std::string warning;
  } cases[] = {
      {"letters of two bytes within the label", "K\xc3\xa4se   B       C\nS1\n",
       {"K\xc3\xa4se   ", "B       ", "C       "}, ""},
      {"a letter cut at the 8th byte", "R\xc3\xb6telk\xc3\xa4ut     C\nS1\n",
       {"R\xc3\xb6telk ", "ut      ", "C       "},
       "Labels are 8 bytes: a character that a label's end would cut is left out: \"\xc3\xa4\" on line 6"},
      // Each label is a field of its own: one that fills its 8 bytes with a virama, a joiner or
      // a letter ("abक्", "a👩‍", "abcdefgh") keeps it before a label that begins with a letter
      // it would join or a mark ("दू", "🔬x", an accent); only bytes of a character are cut, and
      // the letter before them is kept ("abcdक" of "abcdक्").
      {"a virama before a consonant", "ab\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xa6\xe0\xa5\x82  C\nS1\n",
       {"ab\xe0\xa4\x95\xe0\xa5\x8d", "\xe0\xa4\xa6\xe0\xa5\x82  ", "C       "}, ""},
      {"a joiner before a picture", "a\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x94\xacx   C\nS1\n",
       {"a\xf0\x9f\x91\xa9\xe2\x80\x8d", "\xf0\x9f\x94\xacx   ", "C       "}, ""},
      {"an accent beginning a label", "abcdefgh\xcc\x81xy    C\nS1\n", {"abcdefgh", "\xcc\x81xy    ", "C       "}, ""},
      {"a virama cut at the 8th byte", "abcd\xe0\xa4\x95\xe0\xa5\x8dx     C\nS1\n",
       {"abcd\xe0\xa4\x95 ", "x       ", "C       "},
       "Labels are 8 bytes: a character that a label's end would cut is left out: \"\xe0\xa5\x8d\" on line 6"},
      {"a line cut short", "A       B\nS1\n", {"A       ", "B       ", "        "},
       "A label line ends before its last labels, which are left blank: 1 on line 6"},
      {"labels padded to 8 characters", "H\xc3\xb6he    Fl\xc3\xa4" "che  Tiefe   \nS1\n",
       {"H\xc3\xb6he   ", "Fl\xc3\xa4" "che ", "Tiefe   "}, byCharacters},
      // By bytes its second label would begin with a blank.
      {"labels padded to 8 characters, the last blanks left off",
       "H\xc3\xb6he    Fl\xc3\xa4" "che  Tiefe\nS1\n", {"H\xc3\xb6he   ", "Fl\xc3\xa4" "che ", "Tiefe   "},
       byCharacters},
      {"labels of 8 characters written together", "H\xc3\xb6henlagFl\xc3\xa4" "chenaTiefeXYZ\nS1\n",
       {"H\xc3\xb6henla", "Fl\xc3\xa4" "chen", "TiefeXYZ"},
       byCharacters + "\nLabels are 8 bytes: a character that a label's end would cut is left out: \"g\" on line 6 "
                      "and \"a\" on line 6"},
      {"a name running on into the labels after it", "FeuchtigkeitHoehe   AB\nS1\n",
       {"Feuchtig", "keitHoeh", "e   AB  "},
       "Labels are 8 characters: a name longer than its label runs on into the labels after it: "
       "\"FeuchtigkeitHoehe\" on line 6"},
      {"a name begun after a blank running on into the last label", "Achillea millefolium\nS1\n",
       {"Achillea", " millefo", "lium    "},
       "Labels are 8 characters: a name longer than its label runs on into the labels after it: \"millefolium\" "
       "on line 6"},
      {"labels of 8 letters written together", "BellperePoa pratAchillea\nS1\n",
       {"Bellpere", "Poa prat", "Achillea"}, ""},
      // Written by a program: a name that ran on would have pushed text past the last label.
      {"codes of small letters that fill their line", "poa pratagrocapipoa triv\nS1\n",
       {"poa prat", "agrocapi", "poa triv"}, ""},
      {"labels parted by tabs", "Achillea\tCarex\tPoa\nS1\n", {"Achillea", "\tCarex\tP", "oa      "},
       "Labels are 8 characters padded with blanks, not parted by tabs: the tabs on line 6 are read as characters of "
       "the labels"},
  };
  for (const auto& c : cases) {
    DataTable t = readText(head + c.labels);
    ASSERT_TRUE(t.info.ok) << c.what << t.info.message;
    EXPECT_EQ(labelTexts(t.info.variableLabels), c.variableLabels) << c.what;
    EXPECT_EQ(t.info.warning, c.warning) << c.what;
  }
  // A product's label, made by the reader and the engine alike, ends between characters too.
  EXPECT_EQ(productLabel(Label::fromText("pH"), Label::fromText("Moisture")).text(), "pH *Mois");
  EXPECT_EQ(productLabel(Label::fromText("AA\xc3\xa4x"), Label::fromText("Bbb\xc3\xb6x")).text(), "AA*Bbb  ");
}

// A line that reads whole both by bytes and by characters, and differently, is read as the file's
// other label lines show its padding, and where they show none (or both kinds) by bytes and named.
TEST(DataFile, ALineThatReadsWholeBothWaysIsReadAsTheOtherLinesShow) {
  const std::string head = "t\n(I5,2F2.0)\n2\n    1\n    2\n    0\n";  // variable labels on line 7
  const std::string wiazowka = "Wi\xc4\x85z\xc3\xb3wka\xc5\x9a";    // "Wiązówka" padded by characters, "Ś"
  // By characters, "Wiązówka" keeps its first 8 bytes.
  const std::vector<std::string> byBytes = {"Wi\xc4\x85z\xc3\xb3w", "ka\xc5\x9a    "};
  const std::vector<std::string> byCharacters = {"Wi\xc4\x85z\xc3\xb3w", "\xc5\x9a      "};
  const struct {
    const char* what;
    std::string sampleLine;
    std::vector<std::string> variableLabels;
    std::string warning;
  } cases[] = {
      {"no other line shows the padding", "S1      S2", byBytes,
       "Labels are 8 bytes, or 8 characters as some tools pad them: line 7 (\"ka\xc5\x9a\", by characters "
       "\"\xc5\x9a\") reads whole both ways, and the file's other label lines do not show which: it is read by bytes"},
      // "Łąka" and "Żyto" padded to 8 characters, the line's last label too.
      {"another line padded by characters", "\xc5\x81\xc4\x85ka    \xc5\xbbyto    ", byCharacters,
       "Labels are 8 bytes, but the letters of several bytes on lines 7 and 8 show labels of 8 characters: they are "
       "read by characters\nLabels are 8 bytes: a character that a label's end would cut is left out: \"ka\" on "
       "line 7"},
      // The same names padded to 8 bytes.
      {"another line padded by bytes", "\xc5\x81\xc4\x85ka  \xc5\xbbyto   ", byBytes, ""},
  };
  for (const auto& c : cases) {
    DataTable t = readText(head + wiazowka + "\n" + c.sampleLine + "\n");
    ASSERT_TRUE(t.info.ok) << c.what << t.info.message;
    EXPECT_EQ(labelTexts(t.info.variableLabels), c.variableLabels) << c.what;
    EXPECT_EQ(t.info.warning, c.warning) << c.what;
  }
  // A label of the byte reading would begin with a blank ("Fläche  Höhe": "Fläche" and " Höhe"):
  // the line reads whole by characters only.
  DataTable samples = readText(head + "A       B\nFl\xc3\xa4" "che  H\xc3\xb6he\n");
  EXPECT_EQ(labelTexts(samples.info.sampleLabels), (std::vector<std::string>{"Fl\xc3\xa4" "che ", "H\xc3\xb6he   "}));
  EXPECT_EQ(samples.info.warning, "Labels are 8 bytes, but the letters of several bytes on line 8 show labels of 8 "
                                  "characters: they are read by characters");
}

// Label lines of names in every script read back as written. Padded to 8 bytes, as the suite
// writes them, they are named at most as lines that read whole both ways (read by bytes, as
// written), or, where a line's last blanks are left off, as seeming to hold a name that runs on.
// Padded to 8 characters, only a line that reads whole both ways may read otherwise, in a file
// whose other lines do not show its padding, and then it is named. Such lines are short lines cut
// after their last letter (`Wiązówka` and `Ś`), which the cases padded so draw, beside a sample
// label padded to 8 characters that shows the padding, or one that does not. A label that fills
// its 8 bytes ending in a virama, a joiner or an accent, before one that begins with a mark or a
// letter they would join, reads as written too.
TEST(DataFile, GeneratedLabelsReadAsWritten) {
  using readertest::Padding;
  constexpr std::size_t kFirstLabelLine = 6;
  std::mt19937 random(113);
  for (std::size_t c = 0; c < readertest::propertyCases(200); ++c)
    for (const Padding padding : {Padding::Bytes, Padding::Characters, Padding::CharactersLastBlanksOff}) {
      const bool cut = padding == Padding::CharactersLastBlanksOff;
      auto names = readertest::generatedNames(random, cut ? 2 + random() % 2 : 1 + random() % 30);
      readertest::joinNeighbours(random, names);
      const readertest::LabelLines lines = readertest::labelLines(random, names, padding);
      const std::string sample =
          cut && random() % 2 == 0 ? readertest::paddedToCharacters(readertest::generatedName(random)) : "S1";
      const bool sampleShowsCharacters = platform::textLetters(sample).size() < sample.size();
      const std::string count = std::to_string(names.size());
      DataTable t = readText("t\n(I5," + count + "F2.0)\n" + count + "\n    1\n    0\n" + lines.text + sample + "\n");
      ASSERT_TRUE(t.info.ok) << t.info.message;
      const std::vector<std::string> read = labelTexts(t.info.variableLabels);
      const std::vector<std::size_t> named = readertest::linesReadEitherWay(t.info.warning);
      if (sampleShowsCharacters) {
        EXPECT_TRUE(named.empty()) << lines.text << sample;
      }
      for (std::size_t i = 0; i < read.size(); ++i) {
        const std::size_t line = kFirstLabelLine + i / 10;
        const bool either = std::find(named.begin(), named.end(), line) != named.end();
        EXPECT_TRUE(read[i] == lines.labels[i] || (padding != Padding::Bytes && either))
            << "\"" << read[i] << "\" for \"" << lines.labels[i] << "\" on line " << line << "\n" << lines.text;
      }
      std::vector<std::string> notes = {readertest::kEitherWayNote};
      if (lines.shortened) notes.push_back(readertest::kRunningOnNote);
      if (padding != Padding::Bytes) {
        notes.push_back("Labels are 8 bytes, but the letters of several bytes");
        notes.push_back("Labels are 8 bytes: a character that a label's end would cut");
      }
      EXPECT_EQ(readertest::notesBesides(t.info.warning, notes), "") << lines.text << sample;
    }
}

// A file without label lines takes the default labels by design; a label block that stops
// short gives every label of it its default too, and says so.
TEST(DataFile, LabelsThatStopShortAreNamed) {
  const std::string data = "t\n(I5,F5.0)\n1\n    1    1\n    2    2\n   12    3\n    0\n";
  const struct {
    const char* what;
    std::string labels;
    bool sampleLabelsRead;
    std::string warning;
  } cases[] = {
      {"no label lines", "", false, ""},
      {"both blocks", "Achillea\nS1      S2\nS11     S12\n", true, ""},
      {"no sample labels", "Achillea\n", false,
       "The file ends before the labels of all 12 samples: every sample takes its default label"},
      {"a line of sample labels missing", "Achillea\nS1      S2\n", false,
       "The file ends before the labels of all 12 samples: every sample takes its default label"},
  };
  for (const auto& c : cases) {
    DataTable t = readText(data + c.labels);
    ASSERT_TRUE(t.info.ok) << c.what << t.info.message;
    EXPECT_EQ(t.info.sampleLabelsRead, c.sampleLabelsRead) << c.what;
    EXPECT_EQ(t.info.warning, c.warning) << c.what;
    EXPECT_EQ(labelTexts(t.info.sampleLabels)[1], c.sampleLabelsRead ? "S2      " : "SAMP   2") << c.what;
  }
  // Eleven variables need two lines of labels.
  DataTable shortVariables = readText("t\n(I5,11F2.0)\n11\n    1\n    0\nV1\n");
  EXPECT_EQ(shortVariables.info.warning,
            "The file ends before the labels of all 11 variables: every variable and sample takes its default label");
  EXPECT_EQ(labelTexts(shortVariables.info.variableLabels)[0], "V 1     ");
}

TEST(DataFile, GapsInSampleNumbersAndMissingLabels) {
  // Samples 1, 2 and 5; the file ends after the terminating group.
  DataTable t = readText("gaps\n(I5,2F5.0)\n2\n    1    1    2\n    2    3    4\n    5    5    6\n    0\n");
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.sampleNumbers, (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(t.info.highestSample, 5);
  EXPECT_FALSE(t.info.variableLabelsRead);
  EXPECT_FALSE(t.info.sampleLabelsRead);
  EXPECT_EQ(labelTexts(t.info.variableLabels), (std::vector<std::string>{"V 1     ", "V 2     "}));
  ASSERT_EQ(t.info.sampleLabels.size(), 5u);
  EXPECT_EQ(labelTexts(t.info.sampleLabels)[4], "SAMP   5");
}

// Labels are read by position, so a name typed longer than 8 characters shifts the rest of
// its line; the read keeps its labels but names every line with text past its last label.
TEST(DataFile, TextPastTheLastLabelOfALineIsNamed) {
  const std::string head = "t\n(I5,12F2.0)\n12\n    1\n    2\n    0\n";  // lines 1-6
  // A full name in place of the first of ten labels: 112 characters.
  std::string ten = "Achillea millefolium subsp. millefolium_";
  for (int k = 2; k <= 10; ++k) ten += pad("Sp" + std::to_string(k), 8);
  const struct {
    const char* what;
    std::string labels;
    std::string warning;
  } cases[] = {
      {"labels within their fields", pad("A", 80) + "\nB       C\nS1      S2   \t \n", ""},
      {"a long name on the first line", ten + "\nB       C\nS1      S2\n",
       "Labels are 8 characters, ten to a line: text past the last label of line 7 is not read"},
      {"text behind the two labels of the last line", pad("A", 80) + "\nB       C       D\nS1      S2\n",
       "Labels are 8 characters, ten to a line: text past the last label of line 8 is not read"},
      {"every line", ten + "\n" + ten + "\n" + ten + "\n",
       "Labels are 8 characters, ten to a line: text past the last label of lines 7, 8 and 9 is not read"},
  };
  for (const auto& c : cases) {
    DataTable t = readText(head + c.labels);
    ASSERT_TRUE(t.info.ok) << c.what << t.info.message;
    EXPECT_TRUE(t.info.sampleLabelsRead) << c.what;
    EXPECT_EQ(t.info.warning, c.warning) << c.what;
  }
  DataTable shifted = readText(head + cases[1].labels);
  EXPECT_EQ(labelTexts(shifted.info.variableLabels)[1], " millefo");
  EXPECT_EQ(labelTexts(shifted.info.variableLabels)[10], "B       ");
  // A label block that runs out gives way to defaults, which names no line of it.
  EXPECT_EQ(readText(head + ten + "\n").info.warning,
            "The file ends before the labels of all 12 variables: every variable and sample takes its default label");
}

// A long list names its first five items and counts the rest, "and 2 more", once.
TEST(DataFile, ALongListOfLinesIsCut) {
  LabelNotes notes;
  notes.linesPastLabels = {3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(notes.warning(),
            "Labels are 8 characters, ten to a line: text past the last label of lines 3, 4, 5, 6, 7 and 2 more is not "
            "read");
  LabelNotes cut;
  cut.cutCharacters = {"a", "b", "c", "d", "e", "f", "g"};
  cut.longNames = cut.cutCharacters;
  EXPECT_EQ(cut.warning(),
            "Labels are 8 characters: a name longer than its label runs on into the labels after it: a, b, c, d, e and 2 "
            "more\nLabels are 8 bytes: a character that a label's end would cut is left out: a, b, c, d, e and 2 more");

  // Values that single precision changes, as the front-end and the graphing program keep them.
  struct SinglePrecision : RowSink {
    std::string row(int, std::span<const double>) override { return {}; }
    bool singlePrecision() const override { return true; }
  } sink;
  std::string file = "t\n(I5,F12.0)\n1\n";
  for (int s = 1; s <= 7; ++s) file += right(std::to_string(s), 5) + right(std::to_string(20230409 + 2 * s) + ".", 12) + "\n";
  const DataFileInfo info = readDataFile(testfiles::write("digits.dta", file + "    0\n"), sink);
  ASSERT_TRUE(info.ok) << info.message;
  EXPECT_TRUE(info.warning.ends_with(" and 2 more")) << info.warning;
}

TEST(DataFile, DefaultLabels) {
  struct Case {
    Label label;
    const char* expected;
  };
  const Case cases[] = {
      {defaultVariableLabel(7, 99), "V 7     "},     {defaultVariableLabel(7, 100), "V  7    "},
      {defaultVariableLabel(999, 999), "V999    "}, {defaultVariableLabel(1234, 1234), "1234VAR "},
      {defaultSampleLabel(7, 9999), "SAMP   7"},   {defaultSampleLabel(12345, 12345), "SAM12345"},
      {defaultSampleLabel(7, 10000), "SAM    7"},
      {shortDefaultSampleLabel(7, 99), "S 7     "},  {shortDefaultSampleLabel(7, 100), "S  7    "},
      {shortDefaultSampleLabel(999, 999), "S999    "}, {shortDefaultSampleLabel(7, 1000), "   7SAM "},
      {shortDefaultSampleLabel(25000, 25000), "25000SAM"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.label.text(), c.expected);
}

// One value a line: the sample number, then reversion onto (F3.0) for each variable.
std::string fullFile(int nVariables, const std::vector<int>& samples) {
  std::string text = "limits\n(I6/(F3.0))\n" + std::to_string(nVariables) + "\n";
  std::string values;
  for (int v = 1; v <= nVariables; ++v) values += "  1\n";
  for (int s : samples) {
    std::string number = std::to_string(s);
    text += std::string(6 - number.size(), ' ') + number + "\n" + values;
  }
  return text + "     0\n" + values;
}

TEST(DataFile, LimitsOfVariablesAndStoredSamples) {
  DataTable most = readText(fullFile(5000, {1}));
  ASSERT_TRUE(most.info.ok) << most.info.message;
  EXPECT_EQ(most.info.nVariables, 5000);
  EXPECT_EQ(most.info.variableLabels[4999].text(), "5000VAR ");

  DataTable tooMany = readText(fullFile(5001, {1}));
  EXPECT_EQ(tooMany.info.message, "Too many variables in the file");

  DataTable highest = readText(fullFile(1, {24999, 25000}));
  ASSERT_TRUE(highest.info.ok) << highest.info.message;
  EXPECT_EQ(highest.sampleNumbers, (std::vector<int>{24999, 25000}));
  EXPECT_EQ(highest.info.sampleLabels.size(), 25000u);
}

// A sample that cannot be stored is not dropped without a word: the file is refused, naming
// its largest sample number and the limit, in every form.
TEST(DataFile, SampleNumbersAboveTheLimitAreRefused) {
  const struct {
    const char* form;
    int limit;
    std::string text;
    std::string message;
  } cases[] = {
      {"full", 25000, fullFile(1, {1, 7, 30000, 30002}), "Largest sample number is 30002 but should not exceed 25000"},
      {"condensed", 25000, "t\n(I6,2(I5,F5.0))\n2\n     1    1    1\n 25001    1    2\n 25001    2    3\n     0\n",
       "Largest sample number is 25001 but should not exceed 25000"},
      {"free", 2, "t\nFREE\n1 3\n1\n2\n3\n", "Largest sample number is 3 but should not exceed 2"},
  };
  for (const auto& c : cases) {
    ReadLimits limits;
    limits.maxStoredSample = c.limit;
    DataTable t = readText(c.text, limits);
    EXPECT_FALSE(t.info.ok) << c.form;
    EXPECT_EQ(t.info.message, c.message) << c.form;
  }
}

TEST(DataFile, Failures) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"empty file", "", "EOF or error in first 3 lines of file"},
      {"no format line", "title\n", "EOF or error in first 3 lines of file"},
      {"no count line", "title\n(I5,F5.0)\n", "EOF or error in first 3 lines of file"},
      {"neither I nor free", "title\n(F5.0)\n1\n", "EOF or error in first 3 lines of file"},
      {"free too late", "title\n       free\n1 1\n", "EOF or error in first 3 lines of file"},
      {"bad count columns", "t\n" + pad("(I5,F5.0)", 68) + "x1\n", "EOF or error in first 3 lines of file"},
      {"unclosed format", "title\n(I5,(F5.0)\n1\n", "Parentheses do not match in format statement"},
      {"bad format", "title\n(I5,Q5.0)\n1\n    1    2\n", "Error in the first record"},
      {"equal numbers", "t\n(I5,F5.0)\n1\n    1    1\n    3    1\n    3    1\n    0\n",
       "Non-sequential or equal sample numbers at samples with numbers 3 and 3"},
      {"falling numbers", "t\n(I5,F5.0)\n1\n    4    1\n    2    1\n    0\n",
       "Non-sequential or equal sample numbers at samples with numbers 2 and 4"},
      {"no terminating group", "t\n(I5,F5.0)\n1\n    1    1\n    2    1\n",
       "Error when reading sample number 2 (the file ends after line 5)"},
      {"letters in a value", "t\n(I5,F5.0)\n1\n    1  abc\n    0\n",
       "Error in the first record (\"    1  abc\" on line 4)"},
      {"101 couplets", "t\n(I5,101(I5,F5.0))\n101\n    0\n", "Number of couplets must be less than 101"},
      {"negative variable", "t\n(I5,2(I5,F5.0))\n2\n    3   -2    1\n    0\n",
       "Negative sample number found at sample 3"},
      {"condensed falling", "t\n(I5,2(I5,F5.0))\n2\n    3    1    1\n    2    1    1\n    0\n",
       "Non-sequential or equal sample numbers at samples with numbers 2 and 3"},
      {"free too short", "t\nFREE\n2 2\n1 2\n3\n", "Error when reading sample number 1 (the file ends after line 5)"},
      // The input ends at a line longer than any a file may hold: named with the limit.
      {"a line too long",
       "t\n(I5,F5.0)\n1\n    1    1" + std::string(fmtio::kMaxInputLine, ' ') + "\n    2    2\n    0\n",
       "Error reading data file: Line 4 too long: a line may hold at most 1048576 characters"},
      // A line is shown to its 20th byte, but not into a letter that byte would cut.
      {"free too long", "t\nFREE\n2 3\n1 2\n3 4\nAchilleaCarex  Dact\xc3\xa4ylis\n",
       "Error when reading sample number 2 (\"AchilleaCarex  Dact...\" on line 6)"},
  };
  for (const Case& c : cases) {
    DataTable t = readText(c.text);
    EXPECT_FALSE(t.info.ok) << c.name;
    EXPECT_EQ(t.info.message, c.message) << c.name;
  }
  EXPECT_EQ(readDataTable(::testing::TempDir() + "no/such/file.dta").info.message,
            "Error opening data file: No such file or directory");
}

// A count line that gives fewer samples than the table holds turns the samples after them
// into labels: numbers where labels should be are named, as are lines after the labels. One
// that gives more fails naming the line where the samples run out.
TEST(DataFile, AFreeCountThatMissesTheTableIsNamed) {
  for (const readertest::FreeCount& c : readertest::freeCounts()) {
    SCOPED_TRACE(c.name);
    const DataTable t = readText(c.text);
    EXPECT_EQ(t.info.ok, c.refusal.empty());
    EXPECT_EQ(t.info.message, c.refusal);
    if (!t.info.ok) continue;
    EXPECT_EQ(t.info.warning, c.warning);
    ASSERT_EQ(t.info.highestSample, c.samples);
    for (int s = 1; s <= c.samples; ++s)
      EXPECT_EQ(std::vector<double>(t.values.begin() + 3 * (s - 1), t.values.begin() + 3 * s),
                (std::vector<double>{double(s), 1.0, double(2 * s)}));
    EXPECT_EQ(t.info.variableLabels[0].text(), c.firstVariableLabel);
    EXPECT_EQ(t.info.sampleLabels[0].text(), c.firstSampleLabel);
  }
}

// Edit descriptors and exponent letters read in either case under every locale: the desktop
// programs take the user's, and a Turkish one gives "i" no capital "I" in the C library.
TEST(DataFile, LowerCaseFormatsReadUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  testfolder::UnderLocale under(turkish);
  ASSERT_TRUE(under.taken());
  ASSERT_NE(std::toupper('i'), 'I') << "the locale does not fold as a Turkish one does";
  const struct {
    const char* what;
    std::string text;
    DataForm form;
    std::vector<double> firstSample;
  } cases[] = {
      {"full", "t\n(i5,3f6.2)\n3\n    1  1.25 1.5d02.0e+1\n    2  0.50     0     1\n    0\n", DataForm::Full, {1.25, 1.5, 20}},
      {"condensed", "t\n(i3,2(i4,f5.1))\n2\n  5   3  1.5   12.5d0\n  0\n", DataForm::Condensed, {2.5, 0, 1.5}},
  };
  for (const auto& c : cases) {
    const DataTable t = readText(c.text);
    ASSERT_TRUE(t.info.ok) << c.what << ": " << t.info.message;
    EXPECT_EQ(t.info.form, c.form) << c.what;
    ASSERT_EQ(t.info.nVariables, static_cast<int>(c.firstSample.size())) << c.what;
    for (std::size_t v = 0; v < c.firstSample.size(); ++v) EXPECT_FLOAT_EQ(t.value(0, v), c.firstSample[v]) << c.what;
  }
}

TEST(DataFile, CoupletLimitWordingCanBeChosen) {
  ReadLimits limits;
  limits.coupletMessage = "Number of couplets must be smaller than 100";
  DataTable t = readText("t\n(I5,101(I5,F5.0))\n101\n    0\n", limits);
  EXPECT_EQ(t.info.message, "Number of couplets must be smaller than 100");
}

}  // namespace
}  // namespace datafile
