#pragma once
// What a print file reports of a run's permutation tests: each line that gives an F-ratio or a
// P-value, in order (a selection's test names its variable and number of permutations there).
// Two runs whose tests differ in a variable, a count or a model differ here, where their SOL
// files may not.
#include <sstream>
#include <string>
#include <vector>

namespace printed {

inline std::vector<std::string> testResults(const std::string& print) {
  std::vector<std::string> lines;
  std::istringstream in(print);
  for (std::string line; std::getline(in, line);)
    if (line.find("P-value") != std::string::npos || line.find("F-ratio") != std::string::npos) lines.push_back(line);
  return lines;
}

}  // namespace printed
