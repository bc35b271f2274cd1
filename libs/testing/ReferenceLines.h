#pragma once
// Reading the kept numbers of the R reference scripts, and rerunning a script to check its kept
// numbers still come out. A test names its scripts' folder in MODELS_REFERENCE_DIR; the response
// models' tests and the loess library's share these checks, hence their namespace.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "testing/ShellQuoted.h"
#include "testing/TempFolder.h"

namespace models::testing {

using Line = std::vector<std::string>;

inline std::vector<Line> ReadLines(std::istream& in) {
  std::vector<Line> lines;
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream words(text);
    Line line;
    for (std::string w; words >> w;) line.push_back(w);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

inline std::vector<double> Numbers(const Line& line, std::size_t from) {
  std::vector<double> v;
  for (std::size_t i = from; i < line.size(); ++i) v.push_back(std::strtod(line[i].c_str(), nullptr));
  return v;
}

// A reference of named data lines ("x 0.25 0.5 ...") and of cases, each a line that starts with
// the cases' tag ("fit 20 0.9 ..."): the data by name and each case's numbers after its tag.
struct ReferenceTable {
  std::map<std::string, std::vector<double>> data;
  std::vector<std::vector<double>> cases;
};

inline ReferenceTable ReadReferenceTable(std::istream& in, const std::string& caseTag) {
  ReferenceTable table;
  for (const Line& line : ReadLines(in)) {
    if (line[0] == caseTag)
      table.cases.push_back(Numbers(line, 1));
    else
      table.data[line[0]] = Numbers(line, 1);
  }
  return table;
}

inline std::vector<float> Floats(const std::vector<double>& v) { return {v.begin(), v.end()}; }

// Within `relative` of the value held, whatever its size: a standard error of 5e-3 is held to
// its own digits, not to a share of 1.
inline void ExpectClose(double actual, double expected, double relative, const std::string& what) {
  EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

// A value that is zero by its nature (R prints an exact zero as rounding noise, 1e-17, whose
// relative difference says nothing): held within `absolute` of 0.
inline void ExpectZeroWithin(double actual, double absolute, const std::string& what) {
  EXPECT_NEAR(actual, 0.0, absolute) << what;
}

inline constexpr double kRoundingNoise = 1e-15;

// Runs a shell command line that starts R, and gives its exit status. R keeps a session's files
// in a folder of TMPDIR, which it leaves behind when the path holds a blank: here that folder is
// in a test folder, removed with it. R's messages, which scripts may read (a warning's words),
// are in English whatever the user's language.
inline int RunR(const std::string& commandLine) {
  const std::string line =
      "export TMPDIR=" + testfolder::shellQuoted(testfolder::make().string()) + " LANGUAGE=en; " + commandLine;
  return std::system(line.c_str());
}

// Whether R is installed with `package`.
inline bool RHasPackage(const std::string& package) {
  return RunR("Rscript -e 'library(" + package + ")' > /dev/null 2>&1") == 0;
}

// Runs reference/<script>.R and compares its output with the kept <script>.txt.
inline void ExpectRerunMatches(const std::string& script) {
  const std::string out = (testfolder::make() / (script + "_rerun.txt")).string();
  ASSERT_EQ(RunR("cd " + testfolder::shellQuoted(MODELS_REFERENCE_DIR) + " && Rscript " + script + ".R > " +
                 testfolder::shellQuoted(out)),
            0)
      << script;
  std::ifstream kept(std::string(MODELS_REFERENCE_DIR "/") + script + ".txt"), rerun(out);
  const std::vector<Line> a = ReadLines(kept), b = ReadLines(rerun);
  ASSERT_EQ(a.size(), b.size()) << script;
  for (std::size_t k = 0; k < a.size(); ++k) {
    ASSERT_EQ(a[k].size(), b[k].size()) << script << " line " << k + 1;
    for (std::size_t i = 0; i < a[k].size(); ++i) {
      char* end = nullptr;
      const double va = std::strtod(a[k][i].c_str(), &end);
      if (*end != '\0') {
        EXPECT_EQ(a[k][i], b[k][i]);
        continue;
      }
      const double vb = std::strtod(b[k][i].c_str(), nullptr);
      const std::string where = script + " line " + std::to_string(k + 1);
      // Below 1e-15 R prints exact zeros as rounding noise, which another machine's arithmetic
      // may print otherwise.
      if (std::fabs(va) < kRoundingNoise)
        ExpectZeroWithin(vb, kRoundingNoise, where);
      else
        ExpectClose(vb, va, 1e-9, where);
    }
  }
  std::remove(out.c_str());
}

}  // namespace models::testing
