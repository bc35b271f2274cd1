/*
 * Checks what readVars makes of well-formed and doubtful files of covariables and environmental
 * variables: values, labels, marked samples and warnings. VariableRun holds the species sample
 * numbers and labels, writes a text to a file and lets the read change the numbers and fill the
 * table. Environmental tables hold rows for the samples that were found, while covariable tables
 * keep a row for each species sample, and the dump follows this difference. Some tests send one
 * text through the species reader as well, so that both readers must judge it alike. The last
 * reads the bundled example files in sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "format/InputFile.h"
#include "input/EngineLabels.h"
#include "testing/FreeCounts.h"
#include "testing/GeneratedLabels.h"
#include "testing/ReaderVerdicts.h"
#include "tests/InputDump.h"
#include "tests/InputFixture.h"
#include "input/SpeciesReader.h"
#include "input/VariableReader.h"

namespace engine {
namespace {

// Reads an explanatory file against species samples with the given numbers.
struct VariableRun : InputRun {
  // The labels are made from numbers, not from samples, which has been moved from by then. Default
  // labels match names such as "SAMP   1" in the test files, so a warning about differing names
  // appears only where a test provokes it.
  VariableRun(std::vector<int> samples, const std::string& answers = "", EngineBuild build = EngineBuild::Console)
      : InputRun(answers, build), numbers(std::move(samples)) {
    for (int n : numbers) labels.push_back(defaultSampleLabel(n));
  }
  // Writes the text to vars.dta, keeps its path for comparing messages and returns the status. The
  // read changes numbers and table in place, so a second call would start from the marks left by
  // the first.
  int read(const std::string& text, VariableKind kind = VariableKind::Environmental,
           VariableCapacity capacity = {1000, 500000}) {
    path = file("vars.dta", text);
    return run([&] { readVars(engine, numbers, labels, table, kind, path, capacity); });
  }
  std::string dump(bool covariables = false) {
    // Samples missing from an environmental file have negative numbers and no row, so only
    // positive numbers are counted. With 2, -4, 6 and -12 the table has two rows.
    const int rows = covariables
                         ? static_cast<int>(numbers.size())
                         : static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n > 0; }));
    return dumpVariables(table, rows, covariables);
  }

  // Sample numbers of the species data. An environmental read negates those that its file lacks.
  std::vector<int> numbers;
  std::vector<Label> labels;
  VariableTable table;
  std::string path;
};

// A full-format file of samples 1..n with two variables (10 x and 100 x the number).
std::string tenSamples(int n, int skipped = 0) {
  // Three columns for the sample number and six for each value. The field widths in the line below
  // must match this format.
  std::string text = "t\n(I3,2F6.0)\n2\n";
  char line[32];
  for (int s = 1; s <= n; ++s) {
    std::snprintf(line, sizeof line, "%3d%6d%6d\n", s, 10 * s, 100 * s);
    // Leaves out one sample to make a gap. The default 0 leaves out none, as the samples start at
    // 1.
    if (s != skipped) text += line;
  }
  // The record numbered 0 ends the data. No labels follow, so a caller that wants names appends
  // them.
  return text + "  0\n";
}

// A file name holding a line end and a terminal's escape sequence is shown with both escaped.
TEST(ReadVars, ANameWithALineEndAndAnEscapeIsShownEscaped) {
  VariableRun r({1});
  // The file is made here and not through read(), which has a fixed file name.
  const std::string path = r.file("env\n Run complete\x1b[31m.dta", tenSamples(1) + "pH      Depth\n");
  ASSERT_EQ(r.run([&] {
    readVars(r.engine, r.numbers, r.labels, r.table, VariableKind::Environmental, path, {1000, 500000});
  }),
            0)
      << r.screen.str();
  const std::string shown = "\n File  : " + (r.folder / "env\\x0a Run complete\\x1b[31m.dta").string() + "\n Title : t";
  // The name must stand escaped at the very beginning of both outputs, so starts_with is used and
  // not a search.
  EXPECT_TRUE(r.screen.str().starts_with(shown)) << r.screen.str();
  EXPECT_TRUE(r.printed().starts_with(shown)) << r.printed();
}

TEST(ReadVars, CovariablesTakeTheRowsOfTheSpeciesSamples) {
  VariableRun r({2, 4, 6});
  ASSERT_EQ(r.read(tenSamples(9) + "Year    Effort\n", VariableKind::Covariables), 0) << r.screen.str();
  EXPECT_EQ(r.numbers, (std::vector<int>{2, 4, 6}));
  // Covariables are stored variable by variable: the first one for samples 2, 4 and 6, then the
  // second. The other samples among the nine in the file leave no trace.
  EXPECT_EQ(r.table.values, (std::vector<double>{20, 40, 60, 200, 400, 600}));
  EXPECT_EQ(r.dump(true), "[Year    ][Effort  ]\n 20 200\n 40 400\n 60 600\n");
  const std::string names = " " + std::string(78, '*') + "\n                     Names of covariables\n " +
                            std::string(78, '*') + "\n Year     Effort   \n " + std::string(78, '*') + "\n";
  EXPECT_NE(r.screen.str().find(names), std::string::npos) << r.screen.str();
  EXPECT_NE(r.printed().find(names), std::string::npos);
  EXPECT_NE(r.screen.str().find(" No. of             covariables :     2\n"), std::string::npos);
  EXPECT_NE(r.screen.str().find(" Notice: If you later wish"), std::string::npos);
}

TEST(ReadVars, TextPastTheLastLabelIsNamedInBothBlocks) {
  VariableRun r({1, 2});
  ASSERT_EQ(r.read(tenSamples(2) + "pH      Moisture content\nSAMP   1SAMP   2 extra\n"), 0) << r.screen.str();
  EXPECT_EQ(r.dump(), "[pH      ][Moisture]\n 10 100\n 20 200\n");
  EXPECT_NE(r.screen.str().find("text past the last label of lines 7 and 8 is not read\n in file " + r.path),
            std::string::npos)
      << r.screen.str();
}

// Variable labels of names in every script, padded to 8 bytes or to 8 characters, read back as
// written, as the reader reads them.
TEST(ReadVars, GeneratedLabelsReadAsWritten) {
  using readertest::Padding;
  // The fixed seed gives the same generator sequence in every run, so a failing case can be
  // repeated.
  std::mt19937 random(1132);
  for (std::size_t c = 0; c < readertest::propertyCases(200); ++c)
    for (const Padding padding : {Padding::Bytes, Padding::Characters}) {
      const auto names = readertest::generatedNames(random, 1 + random() % 30);
      const readertest::LabelLines lines = readertest::labelLines(random, names, padding);
      std::string values;
      // Each value takes two columns, which fits the F2.0 in the format. The values do not matter
      // here; their number must equal the number of names.
      for (std::size_t k = 0; k < names.size(); ++k) values += " 1";
      const std::string count = std::to_string(names.size());
      VariableRun r({1, 2});
      ASSERT_EQ(r.read("t\n(I3," + count + "F2.0)\n" + count + "\n  1" + values + "\n  2" + values + "\n  0\n" +
                       lines.text + "SAMP   1SAMP   2\n"),
                0)
          << r.screen.str();
      std::vector<std::string> read;
      for (const Label& label : r.table.labels) read.emplace_back(label.text());
      EXPECT_EQ(read, lines.labels) << lines.text;
    }
}

// A condensed record is read whole: the third variable of (I5,3(I4,F25.2)) lies past column
// 80. What a record holds past its format is named, with its line, as the reader names it;
// and so are lines after the sample labels, though the species data hold fewer samples.
TEST(ReadVars, WideRecordsAreReadWholeAndTextPastTheFormatIsNamed) {
  VariableRun r({1, 2});
  std::string text = "t\n(I5,3(I4,F25.2))\n3\n";
  char line[128];
  for (int s = 1; s <= 3; ++s) {
    std::snprintf(line, sizeof line, "%5d%4d%25.2f%4d%25.2f%4d%25.2f%s\n", s, 1, s + 0.25, 2, s + 0.5, 3, 100.0 * s,
                  s == 2 ? "   7" : "");
    text += line;
  }
  ASSERT_EQ(r.read(text + "    0\npH      Moist   Alt\nSAMP   1SAMP   2SAMP   3\nS4\n"), 0) << r.screen.str();
  // Environmental values are stored sample by sample, unlike covariables. The third value of each
  // sample, 100 and 200, comes from columns 68 to 92, and sample 3 is absent.
  EXPECT_EQ(r.table.values, (std::vector<double>{1.25, 1.5, 100, 2.25, 2.5, 200}));
  for (const std::string warning :
       {"Text past the columns that the format reads is not read: \"7\" on line 5",
        "Lines after the sample labels are not read (do the file's counts match its table?): line 10"})
    EXPECT_NE(r.screen.str().find(" ***WARNING*** " + warning + "\n in file " + r.path + "\n"), std::string::npos)
        << warning << r.screen.str();
}

TEST(ReadVars, ValuesAfterAFreeFormatSamplesLastAreNamed) {
  VariableRun r({1, 2});
  // Free format has no sample numbers: "2 2" announces two variables and two samples, so in "1 10
  // 20" both 1 and 10 are values and 20 is left over.
  ASSERT_EQ(r.read("t\nFREE\n2 2\n1 10 20\n2 30 40\npH      Moist\nSAMP   1SAMP   2\n"), 0) << r.screen.str();
  EXPECT_EQ(r.dump(), "[pH      ][Moist   ]\n 1 10\n 2 30\n");
  EXPECT_NE(r.screen.str().find(" ***WARNING*** Values after the last of a sample's 2 are not read (each sample begins "
                                "on a new line): 1 on line 4 and 1 on line 5\n in file " + r.path + "\n"),
            std::string::npos)
      << r.screen.str();
}

// The species and the variable readers take from a free-format file whose count misses its
// table what the reader takes, and say what it says: numbers where labels should be are named,
// and a count above the table fails naming the line where the samples run out.
TEST(ReadVars, AFreeCountThatMissesTheTableIsNamedAsTheReaderNamesIt) {
  for (const readertest::FreeCount& c : readertest::freeCounts()) {
    SCOPED_TRACE(c.name);
    std::vector<int> numbers;
    // A refused case may carry no sample count, and four samples are then used so that the
    // variable reader still has something to match.
    for (int s = 1; s <= (c.samples > 0 ? c.samples : 4); ++s) numbers.push_back(s);
    InputRun species;
    species.engine.settings.speciesFile = species.file("species.dta", c.text);
    const int speciesStatus = species.run([&] { readSpec(species.engine, species.data, species.options); });
    VariableRun variables(numbers);
    const int variablesStatus = variables.read(c.text);
    // Both screens are held to the same expectations, which is how the two readers are shown to
    // agree.
    for (const std::string& screen : {species.screen.str(), variables.screen.str()}) {
      if (!c.refusal.empty()) {
        EXPECT_NE(screen.find(" Line " + std::to_string(c.refusedLine) + " of the file: "), std::string::npos)
            << screen;
      } else if (c.warning.empty()) {
        EXPECT_EQ(screen.find("do the file's counts match"), std::string::npos) << screen;
      } else {
        // The reader's warning holds a line for each of the engine's.
        std::istringstream lines(c.warning);
        for (std::string line; std::getline(lines, line);)
          EXPECT_NE(screen.find(" ***WARNING*** " + line + "\n in file "), std::string::npos) << screen;
      }
    }
    EXPECT_EQ(speciesStatus != 0, !c.refusal.empty());
    EXPECT_EQ(variablesStatus != 0, !c.refusal.empty());
    // After a refusal there is no table to compare, so the remaining checks are skipped.
    if (!c.refusal.empty()) continue;
    EXPECT_EQ(species.data.species.nsamp, c.samples);
    EXPECT_EQ(species.data.species.sampleLabels[0].text(), c.firstSampleLabel);
    EXPECT_EQ(variables.numbers, numbers);
    EXPECT_EQ(variables.table.labels[0].text(), c.firstVariableLabel);
    std::vector<double> table;
    // The expected row for sample s is s, 1 and 2s, so sample 3 gives 3, 1 and 6.
    for (int s = 1; s <= c.samples; ++s) table.insert(table.end(), {double(s), 1.0, double(2 * s)});
    EXPECT_EQ(variables.table.values, table);
  }
}

// The files the reader refuses a covariable or environmental file refuses; what it passes over
// the variable reader names in the reader's words (a record numbered 0 amid the records among
// them), and values beyond single precision it reads as written.
TEST(ReadVars, RefusesAndWarnsAsTheReaderDoes) {
  for (const readertest::Verdict& v : readertest::verdicts()) {
    SCOPED_TRACE(v.name);
    // Each verdict must hold for both kinds of file.
    for (VariableKind kind : {VariableKind::Covariables, VariableKind::Environmental}) {
      VariableRun r({1, 2, 3});
      const int status = r.read(v.text, kind);
      const std::string screen = r.screen.str();
      // These cases must read without a warning, and the exact value must be found in the table,
      // so rounding to single precision on the way would fail the test.
      if (v.singlePrecision) {
        ASSERT_EQ(status, 0) << screen;
        EXPECT_EQ(screen.find(" ***WARNING*** "), std::string::npos) << screen;
        EXPECT_NE(std::find(r.table.values.begin(), r.table.values.end(), v.exact), r.table.values.end());
        continue;
      }
      EXPECT_EQ(status != 0, !v.refusal.empty()) << screen;
      if (status != 0) continue;
      // Three samples with two variables each: whatever a warning says was passed over has added
      // no value.
      EXPECT_EQ(r.table.values.size(), 6u);
      EXPECT_EQ(r.table.labels[0].text(), "Achillea");
      // The reader's words of the label blocks' end are the engine's own "Missing sample names".
      if (v.warning.starts_with("The file ends before the labels")) continue;
      std::istringstream lines(v.warning);
      // A warning of several lines is searched for line by line, since the engine may put other
      // text between them. An empty warning asks for nothing.
      for (std::string line; std::getline(lines, line);) EXPECT_NE(screen.find(line), std::string::npos) << screen;
    }
  }
}

// The input ends at a line longer than a line may hold: named, with the file and the limit.
TEST(ReadVars, ALineTooLongIsNamed) {
  const std::string text =
      "t\n(I3,1F3.0)\n1\n  1  1\n  2  2" + std::string(fmtio::kMaxInputLine, ' ') + "\n  0\nLabel\n";
  InputRun species;
  species.engine.settings.speciesFile = species.file("species.dta", text);
  EXPECT_NE(species.run([&] { readSpec(species.engine, species.data, species.options); }), 0);
  VariableRun variables({1, 2});
  EXPECT_NE(variables.read(text), 0);
  for (const std::string& screen : {species.screen.str(), variables.screen.str()})
    EXPECT_NE(screen.find(".dta: Line 5 too long: a line may hold at most 1048576 characters"),
              std::string::npos)
        << screen;
}

TEST(ReadVars, AnEnvironmentalFileLackingASampleMarksIt) {
  VariableRun r({2, 4, 6, 12});
  // The file holds samples 1 to 10 without 4, so species samples 4 and 12 are both missing, one
  // through a gap and one past the end.
  ASSERT_EQ(r.read(tenSamples(10, 4)), 0);
  EXPECT_EQ(r.numbers, (std::vector<int>{2, -4, 6, -12}));
  // Only samples 2 and 6 have rows. The file ends before any labels, hence the default names and
  // the warning.
  EXPECT_EQ(r.dump(), "[V 1     ][V 2     ]\n 20 200\n 60 600\n");
  EXPECT_NE(
      r.screen.str().find(" ***WARNING*** End of file detected when reading names\n of environmental variables\n"),
      std::string::npos);
}

TEST(ReadVars, TheFormsReadAlike) {
  const std::string labels = "A       B       C\nSAMP   1SAMP   2SAMP   3SAMP   4SAMP   5\n";
  const std::string full = "t\n(I3,3F4.0)\n3\n  1   1   0   2\n  3   0   5   0\n  5   7   0   8\n  0\n" + labels;
  // A sample may continue over several records, as 4 and 5 do, and a variable that is not named
  // counts as 0. Sample 4 is not among the species samples, so its values of 9 must not appear.
  const std::string condensed =
      "t\n(I3,2(I3,F4.0))\n2\n  1  1   1  3   2\n  3  2   5\n  4  1   9  2   9\n  4  3   9\n"
      "  5  1   7\n  5  3   8\n  0\n" +
      labels;
  // Free format gives every sample in order without a number, so samples 2 and 4 need lines of
  // their own here, although the other two forms can leave them out.
  const std::string free = "t\nFREE\n3 5\n1 0 2\n0 0 0\n0 5 0\n9 9 9\n7 0 8\n" + labels;
  const std::string expected = "[A       ][B       ][C       ]\n 1 0 2\n 0 5 0\n 7 0 8\n";
  for (const std::string& text : {full, condensed, free}) {
    VariableRun r({1, 3, 5});
    ASSERT_EQ(r.read(text), 0) << text << r.screen.str();
    EXPECT_EQ(r.dump(), expected) << text;
    EXPECT_EQ(r.numbers, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(r.screen.str().find("WARNING"), std::string::npos) << text;
  }
}

// Each value equals the number of its variable, so a dump shows at once which columns were taken
// and in what order.
const std::string kSix =
    "t\n(I3,6F3.0)\n6\n  1  1  2  3  4  5  6\n  0\nMoistureSoilDpthpH      HayfieldPasture Fallow\nSAMP   1\n";

TEST(ReadVars, SelectedAndOmittedColumns) {
  // Answer 1 selects. The order of the answers is kept and a variable may be taken twice: 5, 2, 5
  // gives three columns.
  VariableRun select({1}, "1\n5\n2\n5\n0\n");
  ASSERT_EQ(select.read(kSix), 0);
  EXPECT_EQ(select.dump(), "[Pasture ][SoilDpth][Pasture ]\n 5 2 5\n");
  EXPECT_NE(select.screen.str().find(" environmental variable     2  to be selected\n"), std::string::npos);

  // Answer -1 omits. Without variables 2 and 6 the other four stay in file order.
  VariableRun omit({1}, "-1\n2\n6\n0\n");
  ASSERT_EQ(omit.read(kSix), 0);
  EXPECT_EQ(omit.dump(), "[Moisture][pH      ][Hayfield][Pasture ]\n 1 3 4 5\n");
}

TEST(ReadVars, ProductVariablesInTheLongDialogue) {
  VariableRun r({1}, "0\n1 2\n0 3\n3 6\n0 0\n");
  r.engine.settings.longDialogue = 1;
  // The line with 0 and 3 names no valid pair. It is shown on the screen but makes no variable, so
  // 3 times 6 becomes variable 8 and not 9.
  r.replay(
      "  0 = select/delete\n    1     2  = product\n    0     3  = product\n    3     6  = product\n    0     0\n");
  ASSERT_EQ(r.read(kSix), 0) << r.screen.str();
  // A product is added after the file's own variables: 1 * 2 = 2 and 3 * 6 = 18. Its label joins
  // three characters of the first name and four of the second, with a star between them.
  EXPECT_EQ(r.dump(),
            "[Moisture][SoilDpth][pH      ][Hayfield][Pasture ][Fallow  ][Moi*Soil][pH *Fall]\n"
            " 1 2 3 4 5 6 2 18\n");
  EXPECT_NE(r.printed().find(" *** Interaction terms ***\n Variable     7 = variable     1 * variable     2\n"
                             " Variable     8 = variable     3 * variable     6\n"),
            std::string::npos);
  EXPECT_NE(r.screen.str().find("    0     3  = product of environmental variables\n"), std::string::npos);

  // A closing 0 0 straight away is valid and is recorded as having no products.
  VariableRun none({1}, "0\n0 0\n");
  none.engine.settings.longDialogue = 1;
  ASSERT_EQ(none.read(kSix), 0);
  EXPECT_NE(none.printed().find("\n No interaction terms defined\n\n\n"), std::string::npos);
}

TEST(ReadVars, SolutionFilesGiveFourAxes) {
  // Scores in this form are hundredths, so -50 is read as -0.5. The line of sample 2 comes after
  // that of sample 3 and is not taken, which leaves sample 2 marked as missing.
  const std::string compact =
      "t\n GRADIX options -- x\nother\n SAMPLE SCORES\n heading\n"
      "     1           100  -50  200    0\n     3            25   25   25   25\n"
      "     2             1    2    3    4\n";
  // This form has a label after each sample number, and its scores are taken as printed, without
  // division by 100.
  const std::string tabbed =
      "t\n  Run  Canonical axes:\n\n       Sample scores\n\nhead\n\nsummary\n\n"
      "    1   SAMP   1    1.5000    2.0000   -1.0000    0.1234\n"
      "    3   SAMP   3    3.0000    0.0000    0.0000    1.0000\n";
  VariableRun c({1, 2, 3});
  ASSERT_EQ(c.read(compact), 0) << c.screen.str();
  EXPECT_EQ(c.dump(), "[AX1     ][AX2     ][AX3     ][AX4     ]\n 1 -0.5 2 0\n 0.25 0.25 0.25 0.25\n");
  EXPECT_EQ(c.numbers, (std::vector<int>{1, -2, 3}));

  VariableRun t({1, 2, 3});
  ASSERT_EQ(t.read(tabbed), 0) << t.screen.str();
  EXPECT_EQ(t.dump(), "[AX1     ][AX2     ][AX3     ][AX4     ]\n 1.5 2 -1 0.1234\n 3 0 0 1\n");
}

TEST(ReadVars, DefaultLabelsFollowTheNumberOfVariables) {
  for (int n : {150, 999}) {
    VariableRun r({1});
    // The repeat form n*1 stands for n values of 1, which saves writing them out.
    std::string text = "t\nFREE\n" + std::to_string(n) + " 1\n" + std::to_string(n) + "*1\n";
    ASSERT_EQ(r.read(text), 0);
    // The fifth default label changes shape with the size of the table: "V  5" among 150 variables
    // and "   5 VAR" among 999.
    EXPECT_EQ(r.table.labels[4].text(), n == 150 ? "V  5    " : "   5 VAR");
  }
}

TEST(ReadVars, DifferingSampleLabelsAreListedUpToTen) {
  std::vector<int> samples;
  std::string text = "t\n(I3,1F3.0)\n1\n", labels = "x\n";
  for (int s = 1; s <= 12; ++s) {
    samples.push_back(s);
    text += (s < 10 ? "  " : " ") + std::to_string(s) + "  1\n";
    // Only sample 12 gets the name that the species data use, so 11 of the 12 names differ, one
    // more than the list shows.
    labels += s == 12 ? "SAMP  12" : "Other   ";
    // Sample labels stand ten to a line, so the eleventh must begin a new one.
    if (s == 10) labels += "\n";
  }
  VariableRun r(samples);
  ASSERT_EQ(r.read(text + "  0\n" + labels + "\n"), 0);
  const std::string screen = r.screen.str();
  EXPECT_NE(screen.find("\n ***** WARNING *****\n     11 Sample names in species data do not agree with those\n"
                        " in the file with environmental variables\n *************************\n"
                        "        Sample name in file with\n     N species  environmental variables\n\n"
                        "     1  SAMP   1                Other   \n"),
            std::string::npos)
      << screen;
  // The list breaks off after the tenth difference with "and some more", while the count in the
  // heading still gives all 11.
  EXPECT_NE(screen.find("    10  SAMP  10                Other   \n and some more\n*************************\n\n"),
            std::string::npos);
  EXPECT_EQ(screen.find("    11  SAMP  11"), std::string::npos);
}

TEST(ReadVars, MissingSampleLabelsAreWarnedAbout) {
  VariableRun r({1, 2});
  // The file ends after its variable label. Missing sample names bring a warning, not a failure,
  // so the status must be 0.
  ASSERT_EQ(r.read("t\n(I3,1F3.0)\n1\n  1  1\n  2  2\n  0\nLabel\n"), 0);
  EXPECT_NE(r.printed().find("\n ***** WARNING *****\n Missing sample names in file with environmental variables\n"),
            std::string::npos);
}

TEST(ReadVars, TheExampleFilesAgainstTheExampleSpecies) {
  InputRun r;
  r.engine.settings.speciesFile = std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta";
  // The species data are read first, because the samples of the other two files are matched with
  // them.
  ASSERT_EQ(r.run([&] {
    readSpec(r.engine, r.data, r.options);
    readCovariables(r.engine, r.data, std::string(GRADIX_EXAMPLES_DIR) + "/valley_cov.dta");
    readEnvironmental(r.engine, r.data, std::string(GRADIX_EXAMPLES_DIR) + "/valley_env.dta");
  }),
            0)
      << r.screen.str();
  EXPECT_EQ(r.data.covariables.nvar, 2);
  EXPECT_EQ(r.data.environmental.nvar, 7);
  // Two covariables with 60 values and seven environmental variables with 210 both come to 30
  // samples.
  EXPECT_EQ(r.data.covariables.values.size(), 60u);
  EXPECT_EQ(r.data.environmental.values.size(), 210u);
  EXPECT_EQ(r.data.environmental.labels[6].text(), "Reserve ");
  EXPECT_EQ(r.data.covariables.values[0], 2017.0);
  EXPECT_EQ(r.data.environmental.values[0], 7.17);
  // Covariables were found for every species sample, in the same order and without a mark.
  EXPECT_EQ(r.data.covariableSampleNumbers, r.data.species.isampno);
  EXPECT_EQ(r.screen.str().find("do not agree"), std::string::npos);
}

}  // namespace
}  // namespace engine
