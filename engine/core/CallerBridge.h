#pragma once
// What the engine tells, and asks, whoever started the run. The library build passes it
// through the bridge library to the caller's callbacks; the console build has no caller, so
// nothing is sent there (the console asks its questions itself).
#include <span>
#include <string>
#include <string_view>

#include "dialogue/ConAnswers.h"
#include "Label.h"
#include "core/TestRefusal.h"

namespace engine {

// One step of an interactive forward selection, as the caller's dialog shows it. Every list
// runs over the candidates in list order.
struct SelectionStep {
  std::span<const int> ranking;          // list positions from 1, best first
  std::span<const int> numbers;          // the variables' numbers in the data
  std::span<const double> extraFits;
  std::span<const datafile::Label> labels;
  std::span<const double> pValues;       // -1 untested, -2 when tests are off, else the P-value
  bool tests = false;                    // permutation tests are on
  double displayThreshold = 0.00001;     // candidates at or below it are not listed
  double cumulativeFit = 0.0;            // of the variables added so far
  double totalFit = 0.0;                 // of all candidates
};

// The outcome of one permutation test of a candidate.
struct TestReport {
  double pValue = 0.0;
  datafile::Label label;
  int position = 0;  // in the candidate list, from 1
  double fRatio = 0.0;
  int permutations = 0;
  Untestable untestable = Untestable::No;  // a test that could not be done has no F or P
};

class CallerBridge {
 public:
  virtual ~CallerBridge() = default;

  // A progress text (without the leading blank of a screen line).
  virtual void progress(std::string_view text) = 0;
  // A note the caller shows in a box.
  virtual void message(std::string_view text, std::string_view caption) = 0;
  // Returns the caller's answer to a selection step, with the meaning of a typed answer
  // (n adds variable n, -n tests it, -999 tests the best, 0 ends); `offered` is the default.
  virtual int selectionStep(const SelectionStep& step, int offered) = 0;
  virtual void testReport(const TestReport& report) = 0;
  // The signed number of permutations the caller chose for the tests of an interactive
  // selection (negative: the reduced model).
  virtual int permutations() const = 0;
};

// The console build's caller: it hears nothing and keeps every default.
class NoCaller final : public CallerBridge {
 public:
  void progress(std::string_view) override {}
  void message(std::string_view, std::string_view) override {}
  int selectionStep(const SelectionStep&, int offered) override { return offered; }
  void testReport(const TestReport&) override {}
  int permutations() const override { return answers::kPermutations.byDefault; }
};

// The tests of both kinds tell the caller of every tenth permutation.
inline void reportPermutation(CallerBridge& caller, int permutation) {
  if (permutation % 10 == 0)
    caller.progress("Monte Carlo permutation test: permutation " + std::to_string(permutation));
}

}  // namespace engine
