#pragma once
// What the engine tells the front-end during a run, as values: the engine's callbacks turned
// into these on the engine's thread and answered on the user-interface thread.
#include <string>
#include <vector>

namespace gradwin::run {

// A P-value of a candidate that was not tested, and of every candidate when tests are off.
inline constexpr double kUntested = -1.0;
inline constexpr double kTestsOff = -2.0;

struct Candidate {
  int number = 0;         // the variable's number
  double extraFit = 0.0;  // what it would add to the fit now; none left once selected
  std::string firstHalf, secondHalf;  // the label, four characters each
  double pValue = kUntested;
};

// One step of an interactive forward selection.
struct SelectionStep {
  std::vector<Candidate> candidates;  // in list order; list positions count from 1
  std::vector<int> ranking;           // list positions, best first
  bool tests = false;
  double displayThreshold = 0.0;
  double selectedFit = 0.0;  // of the variables selected so far
  double totalFit = 0.0;     // of all variables
};

// The result of one permutation test of a candidate.
struct TestReport {
  double pValue = 0.0;
  std::string firstHalf, secondHalf;
  double fRatio = 0.0;
  int permutations = 0;
  int untestable = 0;  // why the test could not be done (ENGINE_UNTESTABLE_...); 0 when it was
};

// The answers; each returns 1 when it did its work, 0 when it could not (no window or box).
class EngineEvents {
 public:
  virtual ~EngineEvents() = default;
  virtual int message(const std::string& text, const std::string& caption) = 0;
  // `answer` holds the engine's default and receives the choice: n includes variable n, -n
  // tests it, 0 stops.
  virtual int selectionStep(const SelectionStep& step, int& answer) = 0;
  virtual int testReport(const TestReport& report) = 0;
  virtual int progress(const std::string& text) = 0;
};

}  // namespace gradwin::run
