#pragma once
// The class-boundary steps of classifying from data: how many intervals to propose, and the
// user's typed limits read, checked and listed with the number of values each class gets.
#include <string>
#include <vector>

namespace grapher {

// Intervals a variable with `distinct` values can be split into (at most 63).
int MaxIntervals(int distinct);
// The square root of the item count, at least 2, at most the maximum and at most 4.
int ProposedIntervals(int distinct, int items);

struct LimitsParse {
  std::vector<float> limits;
  // Empty when every piece was accepted; else the message and its help id.
  std::string message;
  int helpId = 0;
  // True when the message only warns (extra limits dropped) and the limits stand.
  bool warningOnly = false;
};

// The figures "Confirm Class Boundaries" shows of the values, each with the digits it needs to
// read back.
struct ValuesSummary {
  std::string length, distinct, zeros, median, from, to, average;
};
ValuesSummary SummarizeValues(const std::vector<float>& values);

// Pieces separated by blanks, tabs or commas, each a number strictly ascending within
// [minimum, maximum]; at most 62 limits.
LimitsParse ParseClassLimits(const std::string& text, float minimum, float maximum);
// The limits as the edit shows them, each with the digits it needs to read back, two blanks apart.
std::string LimitsText(const std::vector<float>& limits);
// "Class <name>-<k>   <n> members" per class, or "NO CLASSES" without limits.
std::vector<std::string> ClassListing(const std::vector<float>& values, const std::vector<float>& limits,
                                      const std::string& variableName);

}  // namespace grapher
