// The reader's command-line program, run as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "testing/GeneratedLabels.h"
#include "testing/LowerCaseFormat.h"
#include "testing/MadeLocale.h"
#include "testing/ReaderVerdicts.h"
#include "testing/ShellQuoted.h"
#include "tests/TempFile.h"

namespace {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and standard error
};

// The file is quoted for the shell, as a build folder may hold a blank.
Outcome gradread(const std::string& file, const std::string& rows = "") {
  Outcome o;
  FILE* pipe = ::popen(
      (testfolder::shellQuoted(GRADREAD_PROGRAM) + " " + testfolder::shellQuoted(file) + " " + rows + " 2>&1").c_str(),
      "r");
  if (!pipe) return o;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) o.output.append(buffer, n);
  const int raw = ::pclose(pipe);
  if (WIFEXITED(raw)) o.status = WEXITSTATUS(raw);
  return o;
}

TEST(Gradread, ARowCountThatIsNotANumberGetsTheUsage) {
  const std::string file = std::string(GRADIX_EXAMPLES_DIR) + "/valley_env.dta";
  for (const char* rows : {"x", "3x", "-1", "99999999999999999999999"}) {
    const Outcome o = gradread(file, rows);
    EXPECT_EQ(o.status, 2) << rows;
    EXPECT_EQ(o.output, "usage: gradread DATAFILE [ROWS]\n") << rows;
  }
  EXPECT_EQ(gradread(file, "3").status, 0);
}

// Started by a user of a Turkish locale, gradread reads a format line in lower case.
TEST(Gradread, ALowerCaseFormatReadsUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  testfolder::UnderLocale under(turkish);
  ASSERT_TRUE(under.taken());
  const Outcome o = gradread(readertest::lowerCaseFormatFile(testfolder::make()).string());
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("Moisture"), std::string::npos) << o.output;
}

TEST(Gradread, ADoubledSignIsAReadError) {
  for (const char* number : {"  --3", "  +-3", "  -+3"}) {
    const std::string file = testfiles::write("sign.dta", std::string("sign\n(I5,F6.2)\n    1\n") + number + "  1.00\n    0\n");
    const Outcome o = gradread(file);
    EXPECT_EQ(o.status, 1) << number << "\n" << o.output;
  }
}

TEST(Gradread, AFormatLineCannotMakeASmallFileTakeLong) {
  // Every record skips a million columns: each read stays below the limit of one record,
  // but the file as a whole may not take a million steps a line.
  std::string text = "hostile\n(I5,999(999X),F6.2)\n    1\n";
  for (int sample = 1; sample <= 300; ++sample) text += std::string(sample < 10 ? "    " : sample < 100 ? "   " : "  ") + std::to_string(sample) + "\n";
  text += "    0\n";
  const Outcome o = gradread(testfiles::write("hostile.dta", text));
  EXPECT_EQ(o.status, 1) << o.output;
}

TEST(Gradread, ASampleNumberAboveTheLimitFailsNamingIt) {
  const std::string file = testfiles::write("tail-big.dta", "big\n(I5,F5.0)\n1\n    1    1\n    7    2\n30000    3\n    0\n");
  const Outcome o = gradread(file, "5");
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find("Largest sample number is 30000 but should not exceed 25000"), std::string::npos) << o.output;
}

// Values show with the digits they need: a table in any units shows what it shows in units 1,
// scaled, to single precision, and each value read back from the listing is the value read.
TEST(Gradread, ValuesShowTheSameDigitsInAnyUnits) {
  const double base[] = {4.0, 0.00123, 1234.5, 0.5};
  for (double unit : {1e-12, 1e-6, 1.0, 1e6, 1e12}) {
    std::string text = "units\n(I5,4E16.8)\n4\n    1";
    char field[32];
    for (double v : base) {
      std::snprintf(field, sizeof field, "%16.8E", v * unit);
      text += field;
    }
    const Outcome o = gradread(testfiles::write("units.dta", text + "\n    0\n"));
    ASSERT_EQ(o.status, 0) << unit << o.output;
    const std::size_t row = o.output.find("      1 SAMP   1");
    ASSERT_NE(row, std::string::npos) << o.output;
    const char* at = o.output.c_str() + row + 16;
    for (double v : base) {
      char* end = nullptr;
      const double shown = std::strtod(at, &end);
      ASSERT_NE(end, at) << unit << o.output;
      EXPECT_EQ(static_cast<float>(shown), static_cast<float>(v * unit)) << unit << o.output;
      EXPECT_NEAR(shown / unit, v, 1e-6 * v) << unit << o.output;
      at = end;
    }
  }
}

TEST(Gradread, TextPastTheLastLabelIsNamedAndTheFileRead) {
  const std::string file =
      testfiles::write("wide.dta", "wide\n(I5,F5.0)\n1\n    1    1\n    0\nAchillea millefolium\nS1\n");
  const Outcome o = gradread(file);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("text past the last label of line 6 is not read"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("Achillea"), std::string::npos) << o.output;
}

// What the read refuses fails naming it; what it passes over is told and the file shown. Values
// past single precision are shown as written.
TEST(Gradread, TheReadersRefusalAndWarningAreShown) {
  for (const readertest::Verdict& v : readertest::verdicts()) {
    const Outcome o = gradread(testfiles::write(v.name, v.text));
    if (v.singlePrecision) {
      EXPECT_EQ(o.status, 0) << v.name << o.output;
      EXPECT_EQ(o.output.find("precision"), std::string::npos) << v.name << o.output;
      char exact[32];
      std::snprintf(exact, sizeof exact, " %g\n", v.exact);
      EXPECT_NE(o.output.find(exact), std::string::npos) << v.name << o.output;
      continue;
    }
    EXPECT_EQ(o.status, v.refusal.empty() ? 0 : 1) << v.name << o.output;
    EXPECT_NE(o.output.find(v.refusal.empty() ? v.warning : v.refusal), std::string::npos) << v.name << o.output;
    EXPECT_EQ(o.output.find("Achillea") != std::string::npos, v.refusal.empty()) << v.name << o.output;
  }
  const Outcome bad = gradread(testfiles::write("bad.dta", "b\n(I5,F5.0)\n1\n    1  abc\n    0\n"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("Error in the first record"), std::string::npos) << bad.output;
}

// A file that cannot be opened or whose reads fail (a failing disk) is named with the system's
// reason, never taken as an empty or short file.
TEST(Gradread, AFileThatCannotBeReadIsNamedWithTheReason) {
  const std::string failing = testfiles::write("failing.dta", "");
  std::filesystem::remove(failing);
  std::filesystem::create_symlink("/proc/self/mem", failing);
  const struct {
    std::string path, message;
  } cases[] = {
      {failing, "failing.dta:  Error reading data file: Input/output error\n"},
      {failing + ".missing", "failing.dta.missing:  Error opening data file: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = gradread(c.path);
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_TRUE(o.output.ends_with(c.message)) << o.output;
  }
}

// Dates, counts and coordinates keep every digit written, each value its own.
TEST(Gradread, ValuesPastSinglePrecisionShowAsWritten) {
  const Outcome o = gradread(testfiles::write(
      "dates.dta", "t\n(I5,F12.3)\n1\n    1   20230415.\n    2   20230416.\n    3   20230417.\n"
                   "    4  625753.967\n    5  625753.968\n    6  123456789.\n    0\n"));
  EXPECT_EQ(o.status, 0) << o.output;
  for (const char* written : {" 20230415\n", " 20230416\n", " 20230417\n", " 625753.967\n", " 625753.968\n",
                              " 123456789\n"})
    EXPECT_NE(o.output.find(written), std::string::npos) << written << o.output;
}

// A title or label that holds terminal commands (set the window title, colour, clear the
// screen) is shown escaped, so that the terminal shows what the file holds and does nothing.
TEST(Gradread, ControlCharactersOfTheFileAreShownEscaped) {
  const std::string file = testfiles::write(
      "commands.dta", "\x1b]0;TITLE\x07\x1b[31mRED\x1b[0m valley\n(I5,F5.0)\n1\n    1    1\n    0\n\x1b[2JClr\nS1\n");
  const Outcome o = gradread(file);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("Title:     \\x1b]0;TITLE\\x07\\x1b[31mRED\\x1b[0m valley\n"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("  \\x1b[2JClr \n"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find_first_of("\x1b\x07"), std::string::npos) << o.output;
}

// A full-format file of three variables and the samples, its labels 8 bytes each, ten a line.
std::string labelledFile(const std::string& name, const std::vector<std::string>& variables,
                         const std::vector<std::string>& samples) {
  std::string text = "names\n(I5,3F5.0)\n3\n";
  for (std::size_t i = 0; i < samples.size(); ++i) {
    char row[96];
    std::snprintf(row, sizeof row, "%5zu%5zu%5zu%5zu\n", i + 1, i % 7, i % 3, i % 5);
    text += row;
  }
  text += "    0\n";
  for (const std::vector<std::string>* labels : {&variables, &samples})
    for (std::size_t i = 0; i < labels->size(); ++i)
      text += (*labels)[i] + (i % 10 == 9 || i + 1 == labels->size() ? "\n" : "");
  return testfiles::write(name, text);
}

// The listing from its "Variables:" line on, line by line, each as the cells of a fixed-pitch
// terminal mask it.
std::vector<std::string> listingMasks(const std::string& output) {
  std::vector<std::string> masks;
  std::istringstream in(output.substr(std::min(output.find("Variables:"), output.size())));
  for (std::string line; std::getline(in, line);) masks.push_back(readertest::columnMask(line));
  return masks;
}

// Labels in every script (wide letters, accents drawn over a letter) take the same cells in the
// listing as labels of ASCII letters in their place: the columns after them line up.
TEST(Gradread, TheListingLinesUpLabelsOfEveryScriptByCells) {
  std::mt19937 random(1292);
  for (std::size_t c = 0; c < readertest::propertyCases(10); ++c) {
    std::vector<std::string> variables, samples, variableShadows, sampleShadows;
    for (const std::string& name : readertest::generatedNames(random, 3)) {
      variables.push_back(readertest::labelOf(name));
      variableShadows.push_back(readertest::labelOf(readertest::shadowOf(variables.back())));
    }
    for (const std::string& name : readertest::generatedNames(random, 4 + random() % 9)) {
      samples.push_back(readertest::labelOf(name));
      sampleShadows.push_back(readertest::labelOf(readertest::shadowOf(samples.back())));
    }
    const Outcome o = gradread(labelledFile("names.dta", variables, samples));
    const Outcome ascii = gradread(labelledFile("shadows.dta", variableShadows, sampleShadows));
    ASSERT_EQ(o.status, 0) << o.output;
    ASSERT_EQ(ascii.status, 0) << ascii.output;
    EXPECT_EQ(listingMasks(o.output), listingMasks(ascii.output)) << o.output;
  }
}

}  // namespace
