#pragma once
// A callback table that records what arrives, as a host would see it. A selection step
// answers with the answers set beforehand, in order, and then with `answer`.
#include <climits>
#include <string>
#include <vector>

#include "EngineCallbacks.h"

namespace recorded {

struct SelectionCall {
  int nCandidates = 0, offered = 0, testFlag = 0;
  std::vector<int> ranking, numbers;
  std::vector<double> extraFits, pValues;
  std::vector<std::string> firstHalves, secondHalves;  // the 5-byte strings as passed
  double displayThreshold = 0, cumulativeFit = 0, totalFit = 0;
  bool operator==(const SelectionCall&) const = default;
};

struct ReportCall {
  double pValue = 0, fRatio = 0;
  std::string firstHalf, secondHalf;
  int permutations = 0;
  bool operator==(const ReportCall&) const = default;
};

inline constexpr int kOffered = INT_MIN;  // a step answered with the default it offered

struct Calls {
  std::vector<std::string> progress;
  std::vector<std::string> messages;  // caption, ": ", text
  std::vector<SelectionCall> steps;
  std::vector<ReportCall> reports;
  std::vector<int> answers;  // what the selection steps answer, one each (kOffered: the default)
  int answer = 0;            // what the steps after those answer
  bool operator==(const Calls&) const = default;
};

// What arrived since the last reset.
Calls& calls();
void reset();
const EngineCallbacks& table();

}  // namespace recorded
