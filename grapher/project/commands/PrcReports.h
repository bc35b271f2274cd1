#pragma once
// The analysis reports that the PRC-scores import reads from an engine's print file, or from a
// saved log that keeps the reports of several runs: each report begins at the line that gives
// the species data's TAU, and holds the table of explanatory variables and the summary's
// eigenvalues that follow it.
#include <string>
#include <vector>

namespace grapher {

struct PrcVariable {
  int number = 0;
  std::string name;  // trimmed
  double deviation = 0;
};

struct PrcReport {
  int line = 0;          // 1-based line of TAU in the file
  std::string tauToken;  // the text of TAU as written
  bool tableFound = false;
  int tableError = 0;  // help id of the message that refuses an unreadable table (606, 608); 0 none
  std::vector<PrcVariable> variables;
  std::vector<double> eigenvalues;  // of the first summary after the table; empty when none followed
};

// The reports of the file's lines, in file order.
std::vector<PrcReport> ReadPrcReports(const std::vector<std::string>& lines);

// The report's variable of the number, or nullptr.
const PrcVariable* FindPrcVariable(const PrcReport& report, int number);

}  // namespace grapher
