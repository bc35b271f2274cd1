#pragma once
// A table of values by sample and variable, kept sparse: most species are absent from most
// samples, and the large tables would not fit in memory as dense arrays of text.
#include <cmath>
#include <string>
#include <vector>

namespace gradgen {

struct Entry {
  int variable;  // numbered from 1
  double value;  // already rounded to the table's decimals
};

struct Table {
  std::string title;
  int variables = 0;
  int decimals = 1;  // digits after the point of every value in the file
  std::vector<std::string> variableLabels;
  std::vector<std::string> sampleLabels;
  std::vector<std::vector<Entry>> samples;  // sample i+1: its non-zero values, variables rising
};

// Rounds as the file will show the value, so that every form of a table holds the same numbers.
inline double rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace gradgen
