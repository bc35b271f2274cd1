/*
 * Writes small data files, merges them with merge::runMerge, and checks both what the user is told
 * and what lands on disk. In most tests dataFile or a literal text makes the inputs, runTool runs
 * the merge with a recording prompt and a callback that hands over the output path, and the
 * Outcome is compared with the exact message. Where a merge succeeds, the result is often read
 * back with datafile::readDataTable and compared with the inputs as the same reader sees them.
 * Inputs and outputs share one folder, so reusing a file name replaces the earlier file, and
 * runTool deletes an old output before it merges. Tests that need the old output, a cancel or a
 * progress object call runMerge themselves.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "DataFileReading.h"
#include "DefaultLabels.h"
#include "merge/core/MergeRun.h"
#include "common/tests/LargeClaimFiles.h"
#include "testing/GeneratedLabels.h"
#include "testing/LowerCaseFormat.h"
#include "testing/MadeLocale.h"
#include "testing/AddressSanitized.h"
#include "testing/PeakMemory.h"
#include "testing/ReaderVerdicts.h"
#include "testing/RecordingPrompt.h"
#include "testing/TempFolder.h"
#include "common/tests/TestReader.h"
#include "testing/SystemText.h"

namespace fs = std::filesystem;

namespace {

fs::path folder() { return testfolder::own(); }

// A data file in full format, ten values a line; rows[i] holds sample numbers[i].
std::string dataFile(const std::string& name, const std::vector<std::vector<float>>& rows,
                     const std::vector<std::string>& variables, const std::vector<std::string>& samples = {},
                     std::vector<int> numbers = {}) {
  // Without numbers given, the rows are samples 1, 2, 3 and so on. A list that is given needs one
  // number for each row, because the record loop below uses one index for both; {1, 2, 4} leaves a
  // gap at sample 3.
  if (numbers.empty())
    for (std::size_t i = 0; i < rows.size(); ++i) numbers.push_back(static_cast<int>(i) + 1);
  // The format line describes what the loop below prints: a sample number in 5 columns and up to
  // ten values of 8 columns, then continuation lines that start with 5 blanks. Widths in the two
  // places must change together.
  std::string text = "test\n(I5,10F8.3/(5X,10F8.3))\n" + std::to_string(variables.size()) + "\n";
  char field[32];
  // The closing record, sample 0, takes as many lines as the others.
  std::vector<std::vector<float>> records = rows;
  // Added to the copy, since rows is the caller's; the 0 appended to numbers next keeps both lists
  // equally long.
  records.emplace_back(variables.size(), 0.0f);
  numbers.push_back(0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::snprintf(field, sizeof field, "%5d", numbers[i]);
    text += field;
    for (std::size_t k = 0; k < records[i].size(); ++k) {
      // The break comes before the eleventh value, not after the tenth, so a row of exactly ten
      // values gets no empty continuation line. Twelve values give a line of ten and a line of
      // two.
      if (k > 0 && k % 10 == 0) text += "\n     ";
      // The width is a minimum for snprintf: 1234.567 just fills the 8 columns, while 10000 would
      // print as 10000.000, 9 characters, and push the rest of the line out of its columns. Test
      // values have to stay within that.
      std::snprintf(field, sizeof field, "%8.3f", records[i][k]);
      text += field;
    }
    text += "\n";
  }
  for (std::size_t k = 0; k < variables.size(); ++k) {
    // Pads and cuts to exactly 8 bytes, so "pH" is followed by six blanks. The cut counts bytes,
    // not characters, so a longer label in a multi-byte script could be split.
    std::snprintf(field, sizeof field, "%-8.8s", variables[k].c_str());
    text += field;
    // One line end after each tenth label and one after the last; with ten labels both conditions
    // hold at the same k and still give a single line end.
    if (k % 10 == 9 || k + 1 == variables.size()) text += "\n";
  }
  // Without sample labels given, the labels the reader would default to: a label block that
  // stops short is warned about.
  std::vector<std::string> sampleLabels = samples;
  // Labels go by sample number, not by row: numbers 1, 2, 4 need four labels for three rows. The
  // closing 0 is in the list by now, so the maximum exists even when there are no rows.
  const int highest = *std::max_element(numbers.begin(), numbers.end());
  // The test of samples stands in the loop condition, so labels given by the caller end the loop
  // before its first turn.
  for (int n = 1; samples.empty() && n <= highest; ++n)
    sampleLabels.emplace_back(datafile::defaultSampleLabel(n, highest).text());
  for (std::size_t i = 0; i < sampleLabels.size(); ++i) {
    std::snprintf(field, sizeof field, "%-8.8s", sampleLabels[i].c_str());
    text += field;
    if (i % 10 == 9 || i + 1 == sampleLabels.size()) text += "\n";
  }
  const fs::path path = folder() / name;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the caller can hand its path to the merge.
  std::ofstream(path) << text;
  return path.string();
}

// What one run left behind: merged is runMerge's return value, asked counts the requests for an
// output path, and output is the path on offer, set even when no file was written there.
struct Outcome {
  bool merged = false;
  platformtest::RecordingPrompt prompt;
  int asked = 0;
  std::string output;
};

// Runs one merge with the output path answered at once. The output name is taken relative to the
// test folder, so it may hold a subfolder, even one that does not exist.
Outcome runTool(merge::MergeRequest request, const std::string& outputName = "merged.dta") {
  Outcome outcome;
  outcome.output = (folder() / outputName).string();
  // A file found at this path after the run must come from this run, which is what the checks that
  // no file exists rely on. Removing a file that is not there is no error.
  fs::remove(outcome.output);
  // Counting the calls lets a test tell a refusal made before the path is asked for from one made
  // after.
  outcome.merged = merge::runMerge(request, toolstest::reader(), outcome.prompt, [&outcome](bool) {
    ++outcome.asked;
    return std::optional<std::string>(outcome.output);
  });
  return outcome;
}

const std::vector<std::string> kSites = {"a", "b", "c"};

}  // namespace

TEST(MergeRun, MergesTheExampleSpeciesAndEnvironmentReadBackToTheSameValues) {
  const std::string species = std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta";
  const std::string environment = std::string(GRADIX_EXAMPLES_DIR) + "/valley_env.dta";
  const Outcome outcome = runTool({{species, environment}});
  ASSERT_TRUE(outcome.merged) << outcome.prompt.texts().front();
  // Exactly one message is expected, so a warning shown beside the result would fail here.
  ASSERT_EQ(outcome.prompt.shown.size(), 1u);
  EXPECT_EQ(outcome.prompt.shown[0].text,
            "Merged 2 data tables, number of variables = 39.\r\nTable was stored in Gradix(TM) full format in\r\n" +
                outcome.output);
  EXPECT_EQ(outcome.prompt.shown[0].icon, platform::MessageIcon::Information);

  const datafile::DataTable merged = datafile::readDataTable(outcome.output);
  const datafile::DataTable first = datafile::readDataTable(species);
  const datafile::DataTable second = datafile::readDataTable(environment);
  ASSERT_TRUE(merged.info.ok) << merged.info.message;
  EXPECT_EQ(merged.info.title, "This table created by merging 2 tables. 30 samples, 39 variables");
  // The counts are asserted, not just expected, because the loops below index the labels and
  // values by them.
  ASSERT_EQ(merged.info.nVariables, 39);
  ASSERT_EQ(merged.info.highestSample, 30);
  EXPECT_EQ(merged.info.sampleLabels, first.info.sampleLabels);
  for (int k = 0; k < 39; ++k) {
    // The first file's 32 variables come first, then the second's 7: merged column 31 is the last
    // species, column 32 is column 0 of the environment file and column 38 its column 6.
    const datafile::DataTable& source = k < 32 ? first : second;
    const int column = k < 32 ? k : k - 32;
    EXPECT_EQ(merged.info.variableLabels[k], source.info.variableLabels[column]);
    for (std::size_t i = 0; i < 30; ++i)
      EXPECT_FLOAT_EQ(merged.value(i, k), source.value(i, column)) << k << " " << i;
  }
}

// The merged table never replaces one of the files merged, by any name or link, nor the
// initialization file: each is refused naming its role and left as it was.
TEST(MergeRun, AnOutputThatIsAFileMergedOrTheInitializationFileIsRefusedNamingItsRole) {
  const std::string first = dataFile("duneenv.dta", {{1, 2}, {3, 4}, {5, 6}}, {"pH", "depth"});
  const std::string second = dataFile("cov.dta", {{7}, {8}, {9}}, {"year"});
  fs::create_symlink(second, folder() / "linked.dta");
  testfolder::write(folder() / "GRADIX.INI", "*GRADIX\n*ENDGRADIX\n");
  const auto ofFile = [](const std::string& output, int file) {
    return "Cannot write the output to\r\n" + output + "\r\nwhich is file " + std::to_string(file) +
           " of this merge: the output would replace it.\r\nChoose another name.";
  };
  // Other spellings of files being merged: a path with a "." step in it, and a symbolic link to
  // the second file. Comparing the path texts would miss both.
  const std::string dotted = (folder() / "." / "duneenv.dta").string(), linked = (folder() / "linked.dta").string(),
                    ini = (folder() / "GRADIX.INI").string();
  // Each refusal quotes the output path as it was given, not the file it leads to, and the number
  // is the file's place in the request, so the link is reported as file 2.
  const struct {
    std::string output;
    std::string refusal;
  } cases[] = {
      {first, ofFile(first, 1)},
      {dotted, ofFile(dotted, 1)},
      {linked, ofFile(linked, 2)},
      {ini, "Cannot save as\r\n" + ini +
                "\r\nwhich is the initialization file GRADIX.INI, whose settings every analysis in its folder reads."
                "\r\nChoose another name."},
  };
  // Taken before the first attempt, so that the comparison after the loop covers damage done by
  // each of the cases.
  const std::string firstText = testfolder::read(first), secondText = testfolder::read(second);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    platformtest::RecordingPrompt prompt;
    // Called directly because runTool would first delete the output path, which here is an input
    // file, the link to one, or the initialization file.
    EXPECT_FALSE(merge::runMerge({{first, second}}, toolstest::reader(), prompt,
                                 [&c](bool) { return std::optional<std::string>(c.output); }));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.refusal});
    EXPECT_EQ(prompt.shown.front().icon, platform::MessageIcon::Warning);
  }
  EXPECT_EQ(testfolder::read(first), firstText);
  EXPECT_EQ(testfolder::read(second), secondText);
  EXPECT_EQ(testfolder::read(ini), "*GRADIX\n*ENDGRADIX\n");
}

// gradmerg takes the user's locale: a format line in lower case reads under a Turkish one too.
TEST(MergeRun, ALowerCaseFormatReadsUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  testfolder::UnderLocale under(turkish);
  // Without this check the test could pass under the ordinary locale and prove nothing.
  ASSERT_TRUE(under.taken());
  const std::string species = std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta";
  const Outcome outcome = runTool({{species, readertest::lowerCaseFormatFile(folder()).string()}});
  ASSERT_TRUE(outcome.merged) << outcome.prompt.texts().front();
  const datafile::DataTable merged = datafile::readDataTable(outcome.output);
  ASSERT_TRUE(merged.info.ok) << merged.info.message;
  ASSERT_EQ(merged.info.nVariables, 39);
  // Column 32 is the first variable of the second file, the one whose format line is in lower
  // case, so this value shows that the fields were read at the right columns.
  EXPECT_FLOAT_EQ(merged.value(0, 32), 7.17f);
}

// Dates, counts and coordinates past single precision's digits are written as read, in both
// output forms.
TEST(MergeRun, WritesEveryDigitItRead) {
  const std::string file = (folder() / "dates.dta").string();
  // Written by hand because dataFile takes floats and prints 8 columns. In single precision whole
  // numbers of this size go in steps of 2, so 20230415 and 20230416 would both become 20230416;
  // near 625753 the step is 0.0625, and .967 and .968 would both become .9375.
  std::ofstream(file) << "t\n(I5,3F12.3)\n3\n    1   20230415.  123456789.  625753.967\n"
                         "    2   20230416.          1.  625753.968\n    3   20230417.          2.         0.5\n"
                         "    0\nDate    Count   East\na       b       c\n";
  const datafile::DataTable source = datafile::readDataTable(file);
  // Guards the rest: if the source itself lost the last digit, the comparison of merged with
  // source values could pass on two equally wrong tables.
  ASSERT_EQ(source.value(0, 0), 20230415);
  for (const bool tabSeparated : {false, true}) {
    SCOPED_TRACE(tabSeparated);
    merge::MergeRequest request{{file}};
    request.tabSeparated = tabSeparated;
    const Outcome outcome = runTool(request, tabSeparated ? "merged.txt" : "merged.dta");
    ASSERT_TRUE(outcome.merged) << outcome.prompt.texts().front();
    EXPECT_EQ(outcome.prompt.texts(), std::vector<std::string>{"Merged 1 data tables, number of variables = 3.\r\n"
                                                               "Table was stored in " +
                                                               std::string(tabSeparated ? "TAB-separated values"
                                                                                        : "Gradix(TM) full") +
                                                               " format in\r\n" + outcome.output});
    std::ifstream in(outcome.output);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole numbers are looked for up to their decimal point, so the search holds whatever
    // number of decimals follows.
    for (const char* value : {"20230415.", "20230416.", "20230417.", "123456789.", "625753.967", "625753.968"})
      EXPECT_NE(written.find(value), std::string::npos) << value << written;
    // The read-back below applies to the full format; the TAB table is checked by its text alone.
    if (tabSeparated) continue;
    const datafile::DataTable merged = datafile::readDataTable(outcome.output);
    ASSERT_TRUE(merged.info.ok) << merged.info.message;
    EXPECT_EQ(merged.values, source.values);
  }
}

TEST(MergeRun, TheOccurrenceFilter) {
  // Variable z is all zero, n is negative, r occurs once, f everywhere.
  const std::string file = dataFile("one.dta", {{0, -1, 1, 2}, {0, -2, 0, 3}, {0, -3, 0, 4}}, {"z", "n", "r", "f"});
  // One threshold with the number of variables that stay and the line the message then ends with.
  struct Case {
    int minOccurrences;
    int kept;
    const char* omittedLine;
  };
  // An occurrence is a value above 0, which gives z and n none, r one and f three. A threshold of
  // 0 switches the filter off and keeps all four, 1 drops z and n, and 3 drops r as well.
  const Case cases[] = {{0, 4, ""}, {1, 2, "\r\n(2 variables with < 1 occurrences omitted)"},
                        {3, 1, "\r\n(3 variables with < 3 occurrences omitted)"}};
  for (const Case& c : cases) {
    const Outcome outcome = runTool({{file}, c.minOccurrences});
    ASSERT_TRUE(outcome.merged);
    EXPECT_EQ(outcome.prompt.shown[0].text, "Merged 1 data tables, number of variables = " + std::to_string(c.kept) +
                                                ".\r\nTable was stored in Gradix(TM) full format in\r\n" + outcome.output +
                                                c.omittedLine);
  }
  // N equal to the number of samples is accepted; one more is refused before the output path is asked.
  Outcome tooMany = runTool({{file}, 4});
  EXPECT_FALSE(tooMany.merged);
  // Shows that the threshold is compared with the sample count before the user is bothered for a
  // file name.
  EXPECT_EQ(tooMany.asked, 0);
  EXPECT_EQ(tooMany.prompt.texts(), std::vector<std::string>{"Requested minimum number of occurrences (4) is larger "
                                                             "than\r\nthe actual number of samples (3): please "
                                                             "decrease it!"});
  // The threshold of 1 is within the three samples, so this request passes the check above and
  // fails later, when the filter leaves no variable.
  Outcome none = runTool({{dataFile("zeros.dta", {{0}, {0}, {0}}, {"z"})}, 1});
  EXPECT_EQ(none.prompt.texts(), std::vector<std::string>{"No variable passes the specified minimum number\r\nof "
                                                          "occurrences. No file will be produced!"});
  EXPECT_FALSE(fs::exists(none.output));
}

// A value above 0 is present in any units: the table of the filter above in kg/kg (f at 2e-9 to
// 4e-9, r once at 1e-9) keeps the variables that it keeps in grams or tonnes.
TEST(MergeRun, TheOccurrenceFilterCountsAlikeInAnyUnits) {
  const double grams[3][4] = {{0, -1, 1, 2}, {0, -2, 0, 3}, {0, -3, 0, 4}};
  // The same table is written again in each unit, over the same file, and must lose the same
  // variables each time. A filter with a fixed small cut-off would drop f and r at 1e-9 and keep
  // them at 1.
  for (const double unit : {1e-9, 1e-7, 1e-3, 1.0, 1e6}) {
    SCOPED_TRACE(unit);
    std::string text = "units\n(I5,4E14.6)\n4\n";
    char field[32];
    for (int i = 0; i < 3; ++i) {
      std::snprintf(field, sizeof field, "%5d", i + 1);
      text += field;
      for (const double value : grams[i]) {
        // The exponent form keeps seven significant digits at any size. The three decimals that
        // dataFile prints would turn 1e-9 into 0.000 and make a present value absent.
        std::snprintf(field, sizeof field, "%14.6E", value * unit);
        text += field;
      }
      text += "\n";
    }
    const fs::path path = folder() / "units.dta";
    std::ofstream(path) << text << "    0\nz       n       r       f\na       b       c\n";
    // The expected counts do not depend on the unit, so these two cases stand inside the loop over
    // units: 4 less 2 omitted, and 4 less 3.
    for (const auto& [minOccurrences, kept, omitted] : {std::tuple{1, 2, "(2 variables with < 1 occurrences omitted)"},
                                                        std::tuple{3, 1, "(3 variables with < 3 occurrences omitted)"}}) {
      const Outcome outcome = runTool({{path.string()}, minOccurrences});
      ASSERT_TRUE(outcome.merged) << outcome.prompt.texts().front();
      EXPECT_EQ(outcome.prompt.shown[0].text, "Merged 1 data tables, number of variables = " + std::to_string(kept) +
                                                  ".\r\nTable was stored in Gradix(TM) full format in\r\n" +
                                                  outcome.output + "\r\n" + omitted);
    }
  }
}

TEST(MergeRun, SampleNamesAreCheckedUnlessSwitchedOff) {
  const std::string first = dataFile("first.dta", {{1}, {2}, {3}}, {"x"}, {"a", "b", "c"});
  // Differs from the first file in the case of one letter, b against B, which already counts as
  // another name.
  const std::string renamed = dataFile("renamed.dta", {{4}, {5}, {6}}, {"x"}, {"a", "B", "c"});
  const std::string unlabelled1 = dataFile("plain1.dta", {{4}, {5}, {6}}, {"y"});
  const std::string unlabelled2 = dataFile("plain2.dta", {{7}, {8}, {9}}, {"y"});

  Outcome checked = runTool({{first, renamed}});
  EXPECT_FALSE(checked.merged);
  // The message shows both names padded to their full 8 characters.
  EXPECT_EQ(checked.prompt.texts(),
            std::vector<std::string>{"Error reading data: " + renamed +
                                     "\r\nName of sample 2 (B       ) does not match\r\nthe original one (b       )"});
  EXPECT_FALSE(fs::exists(checked.output));

  // The third member of the request turns the name check off; left out, as in the run above, the
  // check is on.
  Outcome unchecked = runTool({{first, renamed}, 0, false});
  ASSERT_TRUE(unchecked.merged);
  const datafile::DataTable merged = datafile::readDataTable(unchecked.output);
  // With the check off the two files disagree about sample 2, and the first file's name is the one
  // kept.
  EXPECT_EQ(merged.info.sampleLabels[1].trimmed(), "b");
  // Two files without sample labels carry the same default names.
  Outcome plain = runTool({{unlabelled1, unlabelled2}});
  ASSERT_TRUE(plain.merged) << plain.prompt.texts().front();
  const datafile::DataTable both = datafile::readDataTable(plain.output);
  ASSERT_EQ(both.info.nVariables, 2);
  // Third sample, second column: the value comes from the second file's last row.
  EXPECT_FLOAT_EQ(both.value(2, 1), 9.0f);
}

// A variable whose name an earlier one has is numbered, within its 8 characters, and the
// message lists each; in both output forms the names stay apart.
TEST(MergeRun, ClashingNamesAreNumberedAndListed) {
  const std::string env = dataFile("env.dta", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {"A1", "Moist", "Achillea"});
  const std::string again = dataFile("again.dta", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {"A1", "Moist", "Achillea"});
  // Achillea already fills its 8 characters, so it is cut to 6 to make room for the two of #2; the
  // shorter names just get the suffix added.
  const char* listed = "\r\n3 variables renamed, their names being in use already: A1 to A1#2, Moist to Moist#2, "
                       "Achillea to Achill#2";
  Outcome full = runTool({{env, again}});
  ASSERT_TRUE(full.merged) << full.prompt.texts().front();
  EXPECT_EQ(full.prompt.texts(), std::vector<std::string>{"Merged 2 data tables, number of variables = 6.\r\nTable was "
                                                          "stored in Gradix(TM) full format in\r\n" + full.output +
                                                          std::string(listed)});
  const datafile::DataTable merged = datafile::readDataTable(full.output);
  std::vector<std::string> labels;
  for (const datafile::Label& label : merged.info.variableLabels) labels.push_back(label.trimmed());
  // The first file's variables keep their names and come first; the renamed ones follow in the
  // order of their own file.
  EXPECT_EQ(labels, (std::vector<std::string>{"A1", "Moist", "Achillea", "A1#2", "Moist#2", "Achill#2"}));

  // With the same file given a third time the numbering moves on, as both the plain name and #2
  // are taken by then.
  Outcome tab = runTool({{env, again, again}, 0, true, true}, "merged.txt");
  ASSERT_TRUE(tab.merged) << tab.prompt.texts().front();
  std::ifstream in(tab.output);
  std::string header;
  std::getline(in, header);
  EXPECT_EQ(header, "\tA1\tMoist\tAchillea\tA1#2\tMoist#2\tAchill#2\tA1#3\tMoist#3\tAchill#3");
}

// The fields of a TAB table's lines.
std::vector<std::vector<std::string>> tabFields(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);) {
    lines.emplace_back();
    // The loop keeps empty fields: a heading that starts with a TAB gives an empty first field,
    // and a line ending in a TAB gives an empty last one, since substr at the very end of a line
    // is valid. The exit is in the middle so that the field after the last TAB is stored too.
    for (std::size_t from = 0;;) {
      const std::size_t tab = line.find('\t', from);
      lines.back().push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
  }
  return lines;
}

// Labels in every script, padded to 8 bytes as the suite writes them, the second file repeating a
// name of the first: the merged file reads back each label as read, or as the message numbers
// it, in whole characters, without a word but the note of a line that reads whole as labels of 8
// characters too (read by bytes); the TAB table writes each name as the merged file holds it,
// without the blanks that pad it.
TEST(MergeRun, GeneratedLabelsReadBackAsTheMessageGivesThem) {
  // A fixed seed makes mt19937 give the same numbers on each run, so a failing case can be
  // repeated. Adding or reordering draws below changes all the cases after them.
  std::mt19937 random(1136);
  const auto labelsOf = [](const std::vector<std::string>& names) {
    std::vector<std::string> labels;
    for (const std::string& name : names) labels.push_back(readertest::labelOf(name));
    return labels;
  };
  const auto texts = [](const std::vector<datafile::Label>& labels) {
    std::vector<std::string> read;
    for (const datafile::Label& label : labels) read.push_back(label.trimmed());
    return read;
  };
  for (std::size_t c = 0; c < readertest::propertyCases(25); ++c) {
    const auto first = labelsOf(readertest::generatedNames(random, 1 + random() % 4));
    auto second = labelsOf(readertest::generatedNames(random, 1 + random() % 4));
    // Forces at least one clash between the files in each case; random names alone might seldom
    // meet.
    second[random() % second.size()] = first[random() % first.size()];
    // One list serves both files because the check of sample names is on in both runs.
    const auto samples = labelsOf(readertest::generatedNames(random, 3));
    // Each table needs as many columns as its file has names. Three rows are used because a table
    // of two samples is refused as too small.
    const std::vector<std::vector<float>> ones(3, std::vector<float>(first.size(), 1.0f));
    const std::vector<std::vector<float>> twos(3, std::vector<float>(second.size(), 2.0f));
    Outcome out = runTool({{dataFile("first.dta", ones, first, samples), dataFile("second.dta", twos, second, samples)}});
    ASSERT_TRUE(out.merged) << out.prompt.texts().front();
    const datafile::DataTable merged = datafile::readDataTable(out.output);
    ASSERT_TRUE(merged.info.ok) << merged.info.message;
    EXPECT_EQ(readertest::notesBesides(merged.info.warning, {readertest::kEitherWayNote}), "");
    // All names as read, in the order of the merged columns, to be held against the merged labels
    // and the renamings the message reports.
    std::vector<std::string> names = first;
    names.insert(names.end(), second.begin(), second.end());
    EXPECT_EQ(readertest::unreportedChange(names, texts(merged.info.variableLabels), out.prompt.texts().front()), "")
        << out.prompt.texts().front();
    EXPECT_EQ(readertest::unreportedChange(samples, texts(merged.info.sampleLabels), ""), "");

    Outcome tab = runTool({{dataFile("first.dta", ones, first, samples), dataFile("second.dta", twos, second, samples)},
                           0, true, true},
                          "merged.txt");
    ASSERT_TRUE(tab.merged) << tab.prompt.texts().front();
    const std::vector<std::vector<std::string>> lines = tabFields(tab.output);
    // A heading and three samples; asserted because the lines are indexed below.
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> header = texts(merged.info.variableLabels);
    // The heading has one field more than there are variables, standing over the column of sample
    // names.
    header.insert(header.begin(), "");
    EXPECT_EQ(lines[0], header);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i + 1].front(), merged.info.sampleLabels[i].trimmed());
  }
}

// What the reader passed over in a file is told with the result, and a file the reader refuses
// is named with its reason.
TEST(MergeRun, TheReadersWarningAndRefusalAreShown) {
  for (const readertest::Verdict& v : readertest::verdicts()) {
    SCOPED_TRACE(v.name);
    const fs::path path = folder() / v.name;
    std::ofstream(path) << v.text;
    Outcome outcome = runTool({{path.string()}});
    // Comes before the other two branches, so for these files just the absence of a word about
    // precision is checked, not the rest of the message.
    if (v.singlePrecision) {  // read in double precision, without a word
      ASSERT_FALSE(outcome.prompt.texts().empty());
      EXPECT_EQ(outcome.prompt.texts().back().find("precision"), std::string::npos) << outcome.prompt.texts().back();
      continue;
    }
    if (!v.refusal.empty()) {
      EXPECT_FALSE(outcome.merged);
      EXPECT_EQ(outcome.prompt.texts(),
                std::vector<std::string>{"Error reading datafile:\r\n" + path.string() + "\r\n " + v.refusal});
      continue;
    }
    ASSERT_TRUE(outcome.merged) << outcome.prompt.texts().front();
    // A warning is added to the end of the result message, after the path of the file it concerns,
    // and does not come as a message of its own.
    EXPECT_EQ(outcome.prompt.texts(),
              std::vector<std::string>{"Merged 1 data tables, number of variables = 2.\r\nTable was stored in "
                                       "Gradix(TM) full format in\r\n" + outcome.output + "\r\n" + path.string() +
                                       "\r\n " + v.warning});
  }
}

TEST(MergeRun, RefusalsBeforeAnythingIsWritten) {
  const std::string good = dataFile("good.dta", {{1}, {2}, {3}}, {"x"});
  const std::string four = dataFile("four.dta", {{1}, {2}, {3}, {4}}, {"x"});
  // Three rows numbered 1, 2, 4, so its highest sample is 4. After the good file it is refused for
  // having 4 samples against 3; given alone it is refused for the missing number.
  const std::string gap = dataFile("gap.dta", {{1}, {2}, {3}}, {"x"}, {}, {1, 2, 4});
  const std::string two = dataFile("two.dta", {{1}, {2}}, {"x"});
  const std::string missing = (folder() / "missing.dta").string();
  // A regular file whose reads fail, as on a failing disk.
  const std::string failing = (folder() / "failing.dta").string();
  // create_symlink fails when the name is taken, so a link left by an earlier run has to go first.
  fs::remove(failing);
  // Linux shows /proc/self/mem as a regular file that opens normally, but reading from its start
  // meets unmapped memory and fails with an input/output error.
  fs::create_symlink("/proc/self/mem", failing);
  struct Case {
    std::vector<std::string> files;
    std::string message;
  };
  // The expected texts also fix the order of the checks: a file that cannot be opened or read is
  // reported as such, and a differing sample count is reported before a gap in the numbering.
  const Case cases[] = {
      {{good, missing}, "File " + missing + "\r\n is not accessible!\r\nNo such file or directory"},
      {{good, failing}, "Error reading datafile:\r\n" + failing + "\r\n Error reading data file: Input/output error"},
      {{good, four}, "Error reading file 2:\r\n" + four + "\r\nNumber of samples (4) different from the first file (3)"},
      {{two}, "Error reading file:\r\n" + two + "\r\nTable size too small (2 samples X 1 variables)!"},
      {{good, gap}, "Error reading file 2:\r\n" + gap + "\r\nNumber of samples (4) different from the first file (3)"},
      {{gap}, "Error reading file '" + gap +
                  "'\r\nThe sequence of samples is not contiguous, with 1 samples missing\r\nGradMerge cannot combine "
                  "such datafiles!"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = runTool({c.files});
    EXPECT_FALSE(outcome.merged);
    EXPECT_EQ(outcome.prompt.texts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(fs::exists(outcome.output));
  }
  // A path the reader's name field cannot hold is refused, not cut.
  const std::string deep = (folder() / std::string(200, 'd') / std::string(80, 'f')).string();
  // The two names of 200 and 80 characters are each short enough for the file system, yet with
  // their separators they make 282 characters even before the folder's own path.
  fs::create_directories(fs::path(deep).parent_path());
  // The copy is of a file that merges well, so the length of the path is the one thing left to
  // refuse.
  fs::copy_file(good, deep, fs::copy_options::overwrite_existing);
  EXPECT_EQ(runTool({{deep}}).prompt.texts(),
            std::vector<std::string>{"File " + deep + "\r\nhas a path longer than 260 characters!"});
}

TEST(MergeRun, AHeaderThatClaimsALargeTableClaimsNoMemoryBeforeItsRows) {
  const fs::path path = folder() / "claims.dta";
  const std::string gap = "Error reading file '" + path.string() +
                          "'\r\nThe sequence of samples is not contiguous, with 24999 samples "
                          "missing\r\nGradMerge cannot combine such datafiles!";
  // The first two texts fail on the sequence: 24999 missing out of 25000 samples leaves one that
  // is present. The third fails on plain arithmetic, as 25000 x 5000 is 125 million values and the
  // file has 50018 bytes.
  const struct {
    std::string text;
    std::string failure;
  } cases[] = {
      {toolstest::kLargeClaimInASmallFile, gap},
      {toolstest::largeClaimIn50KB(), gap},
      {toolstest::emptyFreeSamplesIn50KB(),
       "Error reading datafile:\r\n" + path.string() +
           "\r\nThe file's 50018 bytes cannot hold the values of 25000 samples X 5000 variables!"},
  };
  for (const auto& c : cases) {
    std::ofstream(path) << c.text;
    // Made after the file is written and just before the run, so that the rise read below belongs
    // to the merge and not to preparing its input.
    const testmemory::PeakMemory memory;
    const Outcome outcome = runTool({{path.string()}});
    EXPECT_FALSE(outcome.merged);
    EXPECT_EQ(outcome.prompt.texts(), std::vector<std::string>{c.failure});
    const auto rise = memory.Rise();
    // The figure may be absent, and must be tested before it is dereferenced on the next line.
    ASSERT_TRUE(rise) << "the kernel gives no memory figures here";
    EXPECT_LT(*rise, toolstest::kSmallFileMemoryBound) << c.failure;
  }
}

// The merged table's room is reserved from the files' headers before a value is read; when it
// cannot be had, the message gives the size they claim, not just "out of memory". Two files
// claiming 25,000 samples of 5,000 variables each are merged in a child whose address space has
// too little room for that table.
TEST(MergeRun, ATableThatCannotBeReservedIsToldWithTheSizeTheHeadersClaim) {
  if (testbuild::kAddressSanitized) GTEST_SKIP() << "AddressSanitizer aborts an allocation that fails instead of throwing";
  const std::string claims = (folder() / "claims.dta").string();
  std::ofstream(claims) << toolstest::kLargeClaimInASmallFile;
  static_cast<void>(toolstest::reader());  // loaded before the address space is cut down
  // The merge runs in a child, since a lowered address space limit would hinder the tests that
  // follow. The pipe carries the message back, because the child's Outcome is lost with its
  // memory.
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(channel[0]);
    const std::optional<std::uint64_t> held = testmemory::StatusBytes("VmSize:");
    ASSERT_TRUE(held) << "the kernel gives no memory figures here";
    // The limit covers the whole address space, including what the process already holds, so 256
    // MB is added to the present size. That leaves room for ordinary work but far too little for
    // the 1908 MB table.
    const rlimit room{static_cast<rlim_t>(*held + (256ULL << 20)), RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &room) != 0) _exit(1);
    const Outcome outcome = runTool({{claims, claims}});
    const std::string told = outcome.prompt.texts().empty() ? "" : outcome.prompt.texts()[0];
    // _exit skips the exit handlers and stdio buffers copied from the parent, which could
    // otherwise print test output twice. The status is 0 only when the whole message went into the
    // pipe.
    _exit(write(channel[1], told.data(), told.size()) == static_cast<ssize_t>(told.size()) ? 0 : 1);
  }
  // The parent must give up its own copy of the writing end, or the read loop would never see the
  // end of the data.
  close(channel[1]);
  std::string told;
  char piece[512];
  // Reads until the child's end of the pipe closes, and before waitpid, so the child can't be
  // stuck on a full pipe while the parent waits for it to exit.
  for (ssize_t got; (got = read(channel[0], piece, sizeof piece)) > 0;) told.append(piece, static_cast<std::size_t>(got));
  close(channel[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Two files of 5000 variables make 10000 columns. At 8 bytes a value, 25000 x 10000 is
  // 2,000,000,000 bytes, or 1907.3 units of 1,048,576, reported as 1908.
  EXPECT_EQ(told, "Out of memory allocating space for the merged table!\r\n"
                  "The files' headers give 25000 samples X 10000 variables, which need 1908 MB.");
  fs::remove_all(folder());
}

TEST(MergeRun, FullFormatHoldsAtMost5000VariablesTheTabTableAnyNumber) {
  // 2501 variables are within the limit for one file, but merging the file with itself gives 5002,
  // just over 5000.
  const std::vector<std::vector<float>> rows(3, std::vector<float>(2501, 1.0f));
  const std::vector<std::string> names(2501, "v");
  const std::string wide = dataFile("wide.dta", rows, names);
  const Outcome full = runTool({{wide, wide}});
  EXPECT_EQ(full.prompt.texts(), std::vector<std::string>{"The merged table has 5002 variables, more than the 5000 of "
                                                          "a data file:\r\nstore it in TAB-separated values format "
                                                          "instead!"});
  EXPECT_FALSE(fs::exists(full.output));
  const Outcome tab = runTool({{wide, wide}, 0, true, true}, "merged.txt");
  ASSERT_TRUE(tab.merged);
  // Compares the start of the message alone, as the names renamed follow. All 5002 variables are
  // called v, so each but the first gets a new name, which makes 5001.
  EXPECT_TRUE(tab.prompt.shown[0].text.starts_with(
      "Merged 2 data tables, number of variables = 5002.\r\nTable was stored in TAB-separated values format in\r\n" +
      tab.output + "\r\n5001 variables renamed"))
      << tab.prompt.shown[0].text;
}

TEST(MergeRun, TabTableLayout) {
  // A TAB inside a label becomes a blank, so the columns stay in place, and the message says so.
  const std::string file = dataFile("t.dta", {{1, 0.5f}, {2, 0}, {3, 0.25f}}, {"x\tz", "y"}, {"a\tq", "b", "c"});
  const Outcome outcome = runTool({{file}, 0, true, true}, "merged.txt");
  ASSERT_TRUE(outcome.merged);
  // The count of 2 takes variable and sample labels together, with the variable listed first.
  EXPECT_EQ(outcome.prompt.texts(), std::vector<std::string>{"Merged 1 data tables, number of variables = 2.\r\nTable "
                                                             "was stored in TAB-separated values format in\r\n" +
                                                             outcome.output + "\r\n2 labels "
                                                             "hold a TAB or a line end, written as a blank: x\tz to x z, "
                                                             "a\tq to a q"});
  std::ifstream in(outcome.output);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The whole file is compared: the first heading field is empty, and values have five decimals,
  // so 0.5 is written as 0.50000.
  EXPECT_EQ(text,
            "\tx z\ty\n"
            "a q\t1.00000\t0.50000\n"
            "b\t2.00000\t0.00000\n"
            "c\t3.00000\t0.25000\n");
}

// An output file that cannot be made is named with the system's reason.
TEST(MergeRun, AnOutputThatCannotBeMadeIsNamedWithTheReason) {
  const std::string file = dataFile("o.dta", {{1}, {2}, {3}}, {"x"});
  const Outcome outcome = runTool({{file}}, "no-such-folder/merged.dta");
  EXPECT_FALSE(outcome.merged);
  // The failure shows up when a temporary file is to be made beside the output, so the reason is
  // the system's text for a missing folder, taken from systemText rather than spelled out here.
  EXPECT_EQ(outcome.prompt.texts(), std::vector<std::string>{"Cannot create specified output file!\r\n" + outcome.output +
                                                             ": cannot create a temporary file beside it: " +
                                                             testfolder::systemText(ENOENT)});
}

TEST(MergeRun, CancelOfTheOutputPathEndsQuietly) {
  platformtest::RecordingPrompt prompt;
  const std::string file = dataFile("c.dta", {{1}, {2}, {3}}, {"x"});
  // An empty optional from the callback stands for a cancelled file dialog. The result is false as
  // for a refusal, but no message is shown.
  EXPECT_FALSE(merge::runMerge({{file}}, toolstest::reader(), prompt, [](bool) { return std::optional<std::string>(); }));
  EXPECT_TRUE(prompt.shown.empty());
}

// Values keep the digits they were read with: single precision holds 139.9 as 139.8999939, which
// five decimals of its expansion would write as 139.89999.
TEST(MergeRun, ValuesAreWrittenAsTheyWereRead) {
  // 1234.567 is the widest value that fits the input's 8 columns, and -2.345 covers the sign.
  const std::string file = dataFile("v.dta", {{139.9f, 519.4f}, {1234.567f, 0.001f}, {-2.345f, 0}}, {"x", "y"});
  for (const bool tab : {false, true}) {
    const Outcome outcome = runTool({{file}, 0, true, tab}, tab ? "values.txt" : "values.dta");
    ASSERT_TRUE(outcome.merged);
    std::ifstream in(outcome.output);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // These are the three decimals of the input filled up with zeros, the same text being expected
    // in both formats.
    for (const char* written : {"139.90000", "519.40000", "1234.56700", "0.00100", "-2.34500"})
      EXPECT_NE(text.find(written), std::string::npos) << written << " in\n" << text;
    if (tab) continue;
    const datafile::DataTable merged = datafile::readDataTable(outcome.output);
    const datafile::DataTable source = datafile::readDataTable(file);
    ASSERT_TRUE(merged.info.ok) << merged.info.message;
    EXPECT_EQ(merged.values, source.values);
  }
}

// A merge cancelled at any of its stages, in either format, ends quietly, leaves the file it
// would have replaced as it was and nothing beside it; the stages are told in their order, each
// file by its name.
TEST(MergeRun, ACancelledMergeLeavesTheOutputAsItWas) {
  const std::string species = std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta";
  const std::string environment = std::string(GRADIX_EXAMPLES_DIR) + "/valley_env.dta";
  // All files are checked before the first is read, and the values are checked before writing
  // begins. The expected list for each stop is cut from this one, so the order here matters.
  const std::vector<std::string> stages = {"Checking valley_species.dta", "Checking valley_env.dta",
                                           "Reading valley_species.dta",  "Reading valley_env.dta",
                                           "Checking the merged values",  "Writing the merged table"};
  for (const bool tab : {false, true}) {
    for (const std::string& stopAt : stages) {
      if (tab && stopAt == "Checking the merged values") continue;  // a TAB table has no common field
      SCOPED_TRACE(stopAt + (tab ? " (TAB)" : ""));
      // A folder of its own, so that counting its entries afterwards reveals a temporary file left
      // behind.
      const fs::path place = folder() / "cancelled";
      fs::create_directories(place);
      const std::string output = (place / "merged.out").string();
      std::ofstream(output) << "old";
      std::vector<std::string> told;
      // The callback has to cancel the very object it is being passed to, which does not exist yet
      // when the lambda is written. The pointer is filled in right after construction and before
      // the merge starts.
      platform::WorkProgress* self = nullptr;
      platform::WorkProgress progress([&](const std::string& stage, int) {
        // A stage may be told several times as it advances; repeats in a row are stored once, so
        // the list compares with the stage names.
        if (told.empty() || told.back() != stage) told.push_back(stage);
        if (stage == stopAt) self->cancel();
      });
      self = &progress;
      platformtest::RecordingPrompt prompt;
      merge::MergeRequest request{{species, environment}};
      request.tabSeparated = tab;
      EXPECT_FALSE(merge::runMerge(request, toolstest::reader(), prompt,
                                   [&](bool) { return std::optional<std::string>(output); }, progress));
      EXPECT_TRUE(prompt.shown.empty()) << prompt.texts().front();
      std::ifstream in(output);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
      // The one entry is the old output itself.
      EXPECT_EQ(std::distance(fs::directory_iterator(place), {}), 1);
      // The stage where the cancel came was already told, hence the + 1 to include it. Stopping at
      // the second stage expects two entries.
      std::vector<std::string> expected(stages.begin(), std::find(stages.begin(), stages.end(), stopAt) + 1);
      // A TAB merge stopped at the last stage therefore expects five stages instead of six.
      if (tab) std::erase(expected, "Checking the merged values");
      EXPECT_EQ(told, expected);
      fs::remove_all(place);
    }
  }
}

// The sample scores of SOL files that earlier versions of the engine wrote (reader/tests/earlier)
// merge with the data file of their run: the samples' names, in several scripts, match its own,
// and the merged table keeps them and every score.
TEST(MergeRun, EarlierVersionsSolFilesMergeWithTheirData) {
  // This string hides the function folder() within the test; runTool still puts the merged file in
  // the test folder, not among these inputs.
  const std::string folder = GRADIX_EARLIER_FILES_DIR;
  const std::string data = folder + "/names.dta";
  const datafile::DataTable names = datafile::readDataTable(data);
  ASSERT_TRUE(names.info.ok) << names.info.message;
  for (const char* file : {"names-1ff8a598.sol", "names-compact-1ff8a598.sol", "names-a1ff8e96.sol",
                           "names-compact-a1ff8e96.sol"}) {
    const std::string sol = folder + "/" + file;
    // The check of sample names is left on, so the merge succeeds only if the names in the SOL
    // file agree with those of the data file.
    const Outcome outcome = runTool({{data, sol}});
    ASSERT_TRUE(outcome.merged) << file << ": " << outcome.prompt.texts().front();
    const datafile::DataTable merged = datafile::readDataTable(outcome.output);
    const datafile::DataTable scores = datafile::readDataTable(sol);
    ASSERT_TRUE(merged.info.ok) << merged.info.message;
    EXPECT_EQ(merged.info.sampleLabels, names.info.sampleLabels) << file;
    // Each SOL file adds four variables, its scores, behind those of the data file.
    ASSERT_EQ(merged.info.nVariables, names.info.nVariables + 4) << file;
    // Score k is found at the data file's variable count plus k, for each of the eight samples.
    for (std::size_t i = 0; i < 8; ++i)
      for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(merged.value(i, names.info.nVariables + k), scores.value(i, k)) << file;
  }
}
