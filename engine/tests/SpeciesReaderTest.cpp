/*
 * Checks what the species reader stores and prints for files it accepts, and that its refusals and
 * warnings agree with those of the separate data file reader. Each test writes a small table, runs
 * the reader through a fixture that returns a status, and then inspects the species data, the
 * screen text and the print file. Where whole contents matter, the data are turned into a text
 * dump, with a first line for the species and then one line per sample. Status 0 means the file
 * was read, possibly with warnings, so warnings need checks of their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "input/EngineLabels.h"
#include "tests/InputDump.h"
#include "tests/InputFixture.h"
#include "testing/GeneratedLabels.h"
#include "testing/ReaderVerdicts.h"
#include "input/SpeciesReader.h"

namespace engine {
namespace {

// Reads with the fixture's default limits and options unless the caller changed them beforehand.
// The text is written to disk first, so the reader goes through its real file handling.
int readSpecies(InputRun& r, const std::string& text) {
  r.engine.settings.speciesFile = r.file("species.dta", text);
  return r.run([&] { readSpec(r.engine, r.data, r.options); });
}

std::string example(const char* name) { return std::string(GRADIX_EXAMPLES_DIR) + "/" + name; }

// Reads the same table in full, condensed and free format and requires equal dumps, so a
// difference in order, value or label between the forms shows up.
TEST(ReadSpec, TheExampleTableReadsAlikeInEveryForm) {
  std::string dumps[3];
  const char* files[] = {"valley_species.dta", "valley_species_cond.dta", "valley_species_free.dta"};
  for (int f = 0; f < 3; ++f) {
    InputRun r;
    r.engine.settings.speciesFile = example(files[f]);
    // Stops at the first failure, since the label checks below index into vectors that a failed
    // read may leave empty.
    ASSERT_EQ(r.run([&] { readSpec(r.engine, r.data, r.options); }), 0) << files[f] << r.screen.str();
    dumps[f] = dumpSpecies(r.data.species);
    EXPECT_EQ(r.data.species.nsamp, 30);
    EXPECT_EQ(r.data.species.nspec, 32);
    EXPECT_EQ(r.data.species.speciesLabels[0].text(), "Gani.beb");
    EXPECT_EQ(r.data.species.sampleLabels[29].text(), "R30     ");
    EXPECT_NE(r.printed().find(" Number of samples            30\n Number of species            32\n"),
              std::string::npos);
  }
  EXPECT_EQ(dumps[0], dumps[1]);
  EXPECT_EQ(dumps[0], dumps[2]);
}

TEST(ReadSpec, HeadersOfTheThreeForms) {
  InputRun full;
  ASSERT_EQ(readSpecies(full, "t\n(I3,2F4.0)\n2\n  1   1   2\n  0\n"), 0);
  // The title is padded to 80 characters (1 + 79) and the format to 68 (10 + 58). A couplet count
  // of 0 marks the full format.
  const std::string header = "\n File   : " + full.engine.settings.speciesFile + "\n Title  : t" +
                             std::string(79, ' ') + "\n Format :  (I3,2F4.0)" + std::string(58, ' ') +
                             "\n No. of couplets of species number and abundance per line :    0\n\n\n";
  EXPECT_TRUE(full.screen.str().starts_with(header)) << full.screen.str();
  EXPECT_TRUE(full.printed().starts_with(header));

  InputRun free;
  // The counts line gives species first, then samples. Values may be parted by blanks or commas
  // and run over lines: sample 2 takes 4 and 5 from one line and 6 from the next.
  ASSERT_EQ(readSpecies(free, "t\n  FREE\n3 2\n1 2 3\n4,5\n6\n"), 0);
  EXPECT_NE(free.screen.str().find(" Format :    FREE    \n Number of species:      3\n Number of samples:      2\n\n"),
            std::string::npos);
  // Cutting after the first line end drops the species line of the dump and leaves the samples.
  EXPECT_EQ(dumpSpecies(free.data.species).substr(dumpSpecies(free.data.species).find('\n') + 1),
            "1 [SAMP   1] 1=1 2=2 3=3\n2 [SAMP   2] 1=4 2=5 3=6\n");
}

// A file name holding a line end and a terminal's escape sequence is shown with both escaped on
// the screen and in the print file, so that it cannot start a line that seems the program's.
TEST(ReadSpec, ANameWithALineEndAndAnEscapeIsShownEscaped) {
  InputRun r;
  // The raw name is used to create and open the file; only the shown text is escaped. A status of
  // 0 proves that the escaped form is not what gets opened.
  r.engine.settings.speciesFile = r.file("sp\n Run complete\x1b[31m.dta", "t\n(I3,2F4.0)\n2\n  1   1   2\n  0\n");
  ASSERT_EQ(r.run([&] { readSpec(r.engine, r.data, r.options); }), 0) << r.screen.str();
  const std::string shown =
      "\n File   : " + (r.folder / "sp\\x0a Run complete\\x1b[31m.dta").string() + "\n Title  : t";
  EXPECT_TRUE(r.screen.str().starts_with(shown)) << r.screen.str();
  EXPECT_TRUE(r.printed().starts_with(shown)) << r.printed();
}

// A table text, the method setting it is read under, and the stored result it must give.
struct StoreCase {
  const char* what;
  std::string text;
  int ity;
  std::string expected;  // the dump
};

TEST(ReadSpec, WorkedCases) {
  // The format has 11 characters, so 57 blanks fill it to column 68 and the count 12 lands in
  // columns 69-70.
  const std::string twelve = "(I3,12F3.0)" + std::string(57, ' ') + "12\n";
  // Zeros in full-format records are not stored, but an explicit condensed couplet "1 0" is. A
  // linear run (ity -1) gives an all-zero sample some stored zeros: every third species of 25,
  // from 1 to 25, and every second of 10, from 1 to 9. Couplets keep the order read, so sample 2
  // with a continuation record lists species 1, 3, 2. A couplet with species number 0 adds
  // nothing, and sample 3, which has no other, is left out.
  const StoreCase cases[] = {
      {"count in columns 69-70", "t\n" + twelve + "  1  1  0  0  0  0  0  0  0  0  0  0  2\n  0\n", 1,
       "species 12: [SPEC   1] [SPEC   2] [SPEC   3] [SPEC   4] [SPEC   5] [SPEC   6] [SPEC   7] [SPEC   8] [SPEC   9] "
       "[SPEC  10] [SPEC  11] [SPEC  12]\n1 [SAMP   1] 1=1 12=2\n"},
      {"closing parenthesis in column 68: the count from the next line",
       "t\n(I3," + std::string(60, ' ') + "2F3.0)12\n2\n  1  0  5\n  0\n", 1,
       "species 2: [SPEC   1] [SPEC   2]\n1 [SAMP   1] 2=5\n"},
      {"gaps in the numbering; labels read by number",
       "t\n(I3,1F3.0)\n1\n  1  1\n  2  2\n  5  5\n  0\nsp\nA       B       C       D       E\n", 1,
       "species 1: [sp      ]\n1 [A       ] 1=1\n2 [B       ] 1=2\n5 [E       ] 1=5\n"},
      {"all zeros, linear: zeros spread over the species", "t\n(I3,25F2.0)\n25\n  1\n  2 1\n  0\n", -1,
       "1 [SAMP   1] 1=0 4=0 7=0 10=0 13=0 16=0 19=0 22=0 25=0\n2 [SAMP   2] 1=1\n"},
      {"all zeros, unimodal: an empty sample", "t\n(I3,25F2.0)\n25\n  1\n  2 1\n  0\n", 1,
       "1 [SAMP   1]\n2 [SAMP   2] 1=1\n"},
      {"ten species spread", "t\n(I3,10F2.0)\n10\n  1\n  0\n", -1, "1 [SAMP   1] 1=0 3=0 5=0 7=0 9=0\n"},
      {"negative values for linear methods", "t\n(I3,2F3.0)\n2\n  1 -1  2\n  0\n", -1, "1 [SAMP   1] 1=-1 2=2\n"},
      {"condensed continuation records and a sample without couplets",
       "t\n(I3,2(I3,F3.0))\n2\n  2  1  1  3  3\n  2  2  2\n  3  0  4\n  4  1  0\n  0\n", 1,
       "2 [SAMP   2] 1=1 3=3 2=2\n4 [SAMP   4] 1=0\n"},
      {"CR LF line ends", "t\r\n(I3,2F3.0)\r\n2\r\n  1  1  2\r\n  0\r\nA1      A2\r\nS1\r\n", 1,
       "species 2: [A1      ] [A2      ]\n1 [S1      ] 1=1 2=2\n"},
  };
  for (const StoreCase& c : cases) {
    InputRun r;
    r.options.ity = c.ity;
    ASSERT_EQ(readSpecies(r, c.text), 0) << c.what << "\n" << r.screen.str();
    const std::string dump = dumpSpecies(r.data.species);
    // An expected text that starts with "species" is compared with the whole dump; otherwise the
    // species line is cut off, so cases about values need not list default labels.
    if (c.expected.starts_with("species"))
      EXPECT_EQ(dump, c.expected) << c.what;
    else
      EXPECT_EQ(dump.substr(dump.find('\n') + 1), c.expected) << c.what;
  }
}

TEST(ReadSpec, MissingLabelsGetDefaultsAndAWarning) {
  InputRun r;
  // The file ends right after the terminating record. That is a warning, not an abort, so the
  // status stays 0.
  ASSERT_EQ(readSpecies(r, "t\n(I3,2F3.0)\n2\n  1  1  2\n  0\n"), 0);
  EXPECT_EQ(r.data.species.speciesLabels[1].text(), "SPEC   2");
  EXPECT_EQ(r.data.species.sampleLabels[0].text(), "SAMP   1");
  const char* warning =
      " ***WARNING*** End of file detected in species data\n when reading names of species and samples\n\n";
  EXPECT_NE(r.screen.str().find(warning), std::string::npos);
  EXPECT_NE(r.printed().find(warning), std::string::npos);
}

// Labels are read by position as the reader reads them; a line with text past its last label
// (a full name typed in place of a label) is named, with the file.
// Records are read whole, as the reader reads them: ten couplets on a line of 125 columns and
// a value in columns 80-89 keep every value.
TEST(ReadSpec, RecordsPastColumn80AreReadWhole) {
  std::string couplets;
  char field[16];
  for (int v = 1; v <= 10; ++v) {
    // Each couplet takes 4 + 8 = 12 columns to match I4,F8.2, so ten of them after the five-column
    // sample number end in column 125.
    std::snprintf(field, sizeof field, "%4d%8.2f", v, v + 0.25);
    couplets += field;
  }
  InputRun wide;
  ASSERT_EQ(readSpecies(wide, "t\n(I5,10(I4,F8.2))\n10\n    1" + couplets + "\n    0\n"), 0);
  EXPECT_EQ(wide.data.species.nspec, 10);
  EXPECT_EQ(wide.data.species.yval.back(), 10.25);
  InputRun far;
  // Species 6 stands in columns 76-79 and its value fills columns 80-89. No blank parts them, so
  // "61234567.25" splits correctly only by field width.
  ASSERT_EQ(readSpecies(far, "t\n(I5,6(I4,F10.2))\n6\n    1   1      1.00   2      2.00   3      3.00   4      4.00"
                             "   5      5.00   61234567.25\n    0\n"),
            0);
  EXPECT_EQ(far.data.species.yval.back(), 1234567.25);
}

TEST(ReadSpec, TextPastTheLastLabelIsNamed) {
  InputRun r;
  ASSERT_EQ(readSpecies(r, "t\n(I3,2F3.0)\n2\n  1  1  2\n  0\nAchillea millefolium\nR1\n"), 0);
  // The line is cut every 8 characters: "Achillea", then " millefo". The remaining "lium" lies
  // past the two labels the table needs and causes the warning.
  EXPECT_EQ(r.data.species.speciesLabels[1].text(), " millefo");
  EXPECT_EQ(r.data.species.sampleLabels[0].text(), "R1      ");
  const std::string warning = " ***WARNING*** Labels are 8 characters, ten to a line: text past the last label of line 6 "
                              "is not read\n in file " + r.engine.settings.speciesFile + "\n";
  EXPECT_NE(r.screen.str().find(warning), std::string::npos) << r.screen.str();
  EXPECT_NE(r.printed().find(warning), std::string::npos);
}

// Each sample of a free-format file begins on a new line: what its line holds after its last
// value is not read, as the reader reads it, and each such line is named with the count.
TEST(ReadSpec, ValuesAfterAFreeFormatSamplesLastAreNamed) {
  InputRun r;
  // Sample 1 needs three values and its line has four, so the 5 is dropped; sample 2 likewise
  // loses its final 1. Were the 5 carried over, every later value would shift by one.
  ASSERT_EQ(readSpecies(r, "t\nFREE\n3 3\n1 10 0 5\n2 0 3 1\n3 7 7\nA       B       C\nS1      S2      S3\n"), 0)
      << r.screen.str();
  EXPECT_EQ(dumpSpecies(r.data.species).substr(dumpSpecies(r.data.species).find('\n') + 1),
            "1 [S1      ] 1=1 2=10\n2 [S2      ] 1=2 3=3\n3 [S3      ] 1=3 2=7 3=7\n");
  const std::string warning =
      " ***WARNING*** Values after the last of a sample's 3 are not read (each sample begins on a new line): 1 on "
      "line 4 and 1 on line 5\n in file " + r.engine.settings.speciesFile + "\n";
  EXPECT_NE(r.screen.str().find(warning), std::string::npos) << r.screen.str();
  EXPECT_NE(r.printed().find(warning), std::string::npos);

  // A sample that runs on to a further line and ends there leaves nothing over, so it must not
  // warn.
  InputRun plain;
  ASSERT_EQ(readSpecies(plain, "t\nFREE\n3 2\n1 2\n3\n4 5 6\nA       B       C\nS1      S2\n"), 0);
  EXPECT_EQ(plain.screen.str().find("WARNING"), std::string::npos) << plain.screen.str();
}

// The files the reader refuses the engine refuses, and it warns of what the reader warns of;
// values beyond single precision, which the reader's callers keep, it reads as written.
TEST(ReadSpec, RefusesAndWarnsAsTheReaderDoes) {
  for (const readertest::Verdict& v : readertest::verdicts()) {
    InputRun r;
    // These values are compared exactly as doubles, which would fail if the engine passed them
    // through single precision. They must not bring a warning either.
    if (v.singlePrecision) {
      ASSERT_EQ(readSpecies(r, v.text), 0) << v.name << r.screen.str();
      EXPECT_EQ(r.screen.str().find(" ***WARNING*** "), std::string::npos) << v.name << r.screen.str();
      EXPECT_EQ(r.data.species.yval[1], v.exact) << v.name;
      continue;
    }
    // Compares only whether both refuse, not the wording or the status number. A verdict without a
    // refusal must be read with a warning, and all three samples must be kept.
    EXPECT_EQ(readSpecies(r, v.text) != 0, !v.refusal.empty()) << v.name << r.screen.str();
    if (v.refusal.empty()) {
      EXPECT_NE(r.screen.str().find(" ***WARNING*** "), std::string::npos) << v.name << r.screen.str();
      EXPECT_EQ(r.data.species.nsamp, 3) << v.name;
    }
  }
}

std::vector<std::string> labelTexts(const std::vector<Label>& labels) {
  std::vector<std::string> texts;
  for (const Label& label : labels) texts.emplace_back(label.text());
  return texts;
}

// Species and sample labels of names in every script, padded to 8 bytes or to 8 characters,
// read back as written, as the reader reads them: a label that ends in a joiner too, before one
// that begins joined.
TEST(ReadSpec, GeneratedLabelsReadAsWritten) {
  using readertest::Padding;
  // The fixed seed gives the same sequence of names on every run, so a failure can be repeated.
  std::mt19937 random(1131);
  for (std::size_t c = 0; c < readertest::propertyCases(200); ++c)
    for (const Padding padding : {Padding::Bytes, Padding::Characters}) {
      // One to thirty species and twelve samples make the labels spill past ten to a line in many
      // cases, and for samples in each case.
      auto species = readertest::generatedNames(random, 1 + random() % 30);
      readertest::joinNeighbours(random, species);
      const auto samples = readertest::generatedNames(random, 12);
      const readertest::LabelLines speciesLines = readertest::labelLines(random, species, padding);
      const readertest::LabelLines sampleLines = readertest::labelLines(random, samples, padding);
      std::string values;
      // Two columns per species match F2.0 in the format below. The value 1 everywhere keeps each
      // sample non-empty.
      for (std::size_t k = 0; k < species.size(); ++k) values += " 1";
      std::string table = "t\n(I5," + std::to_string(species.size()) + "F2.0)\n" + std::to_string(species.size()) + "\n";
      // The blanks right-align the sample number in the five columns of I5, for one digit and for
      // two.
      for (int s = 1; s <= 12; ++s) table += (s < 10 ? "    " : "   ") + std::to_string(s) + values + "\n";
      InputRun r;
      ASSERT_EQ(readSpecies(r, table + "    0\n" + speciesLines.text + sampleLines.text), 0) << r.screen.str();
      // The comparison is with the labels that labelLines reports for the text it made, not with
      // the generated names.
      EXPECT_EQ(labelTexts(r.data.species.speciesLabels), speciesLines.labels) << speciesLines.text;
      EXPECT_EQ(labelTexts(r.data.species.sampleLabels), sampleLines.labels) << sampleLines.text;
    }
}

// The label stays 8 characters wide. Up to 9999 the number is right-aligned in four columns after
// the word; a fifth digit takes the place of the word's last letter, as in "SPE12345".
TEST(ReadSpec, DefaultLabelsFromTenThousandOn) {
  EXPECT_EQ(defaultSpeciesLabel(1).text(), "SPEC   1");
  EXPECT_EQ(defaultSpeciesLabel(9999).text(), "SPEC9999");
  EXPECT_EQ(defaultSpeciesLabel(12345).text(), "SPE12345");
  EXPECT_EQ(defaultSampleLabel(10001).text(), "SAM10001");
}

TEST(ReadSpec, OmittedSamplesAreDropped) {
  // The answers are read one to a line until a 0 ends the list.
  InputRun r("3\n9\n0\n");  // 9 is out of range and asked again
  ASSERT_EQ(readSpecies(r, "t\n(I3,1F3.0)\n1\n  1  1\n  2  2\n  3  3\n  4  4\n  5  5\n  0\n"), 0);
  // The kept samples retain their own numbers and are not renumbered. The printed counts follow
  // the same split: 4 samples but still 5 occurrences.
  EXPECT_EQ(r.data.species.isampno, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(r.data.species.nocc(), 5);  // the omitted sample's value stays, unreferenced
  EXPECT_NE(r.screen.str().find(" Sample     3  to be omitted\n"), std::string::npos);
  EXPECT_NE(r.screen.str().find("            0\n"), std::string::npos);
  EXPECT_NE(r.printed().find(" Sample     3  to be omitted\n Number of samples             4\n"
                             " Number of species             1\n Number of occurrences         5\n"),
            std::string::npos);

  InputRun none;
  ASSERT_EQ(readSpecies(none, "t\n(I3,1F3.0)\n1\n  1  1\n  0\n"), 0);
  EXPECT_NE(none.printed().find(" No samples omitted\n"), std::string::npos);
}

TEST(ReadSpec, TheOmitAnswersAreLogged) {
  InputRun r;
  // Each replayed line has the number first and a description after the equals sign, and the
  // screen must show the answer in that same form. Omitting sample 2 leaves sample 1 alone.
  r.replay("     2 = sample number to be omitted\n     0 = sample number to be omitted\n");
  ASSERT_EQ(readSpecies(r, "t\n(I3,1F3.0)\n1\n  1  1\n  2  2\n  0\n"), 0);
  EXPECT_NE(r.screen.str().find("     2 = sample number to be omitted\n"), std::string::npos);
  EXPECT_EQ(r.data.species.isampno, (std::vector<int>{1}));
}

}  // namespace
}  // namespace engine
