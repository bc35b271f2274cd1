#pragma once
// The state of one merge: the samples of the first file and the variables kept so far.
#include <string>
#include <vector>

#include "names/NamesKeptApart.h"

namespace merge {

struct MergeState {
  int tables = 0;
  int samples = 0;
  std::vector<int> variableCounts;  // per table, from its probe
  std::vector<std::string> readerWarnings;  // per file the reader warned of: its path and the warning
  std::vector<std::string> sampleNames;

  std::vector<std::string> variableNames;  // the merged variables, in merge order
  names::NamesKeptApart keptNames;  // the same without trailing blanks, and those renamed
  std::vector<double> values;              // sample i of merged variable v at v * samples + i
  int omitted = 0;

  int merged() const { return static_cast<int>(variableNames.size()); }
  double value(int sample, int variable) const {
    return values[static_cast<std::size_t>(variable) * static_cast<std::size_t>(samples) +
                  static_cast<std::size_t>(sample)];
  }
};

// One table as read: its values sample-major (variable k of sample i at i * variables + k).
struct ReadTable {
  int variables = 0;
  std::vector<double> values;
  std::vector<std::string> variableNames;
};

}  // namespace merge
