#pragma once
// A callback table that records what arrives, as a host would see it. A selection step
// answers with the answer set beforehand.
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

struct Calls {
  std::vector<std::string> progress;
  std::vector<std::string> messages;  // caption, ": ", text
  std::vector<SelectionCall> steps;
  std::vector<ReportCall> reports;
  int answer = 0;  // what the next selection step answers
  bool operator==(const Calls&) const = default;
};

// What arrived since the last reset.
Calls& calls();
void reset();
const EngineCallbacks& table();

}  // namespace recorded
