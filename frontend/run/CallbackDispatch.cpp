/*
 * Bridges the engine's C callbacks to the EngineEvents handler. Each table entry that carries data
 * copies its pointer arguments into strings and values, then passes a call to answered, which runs
 * it on the user-interface thread and blocks the engine until the result is back. Handler and
 * thread come from the one slot that CallbackScope fills and empties.
 */
#include "run/CallbackDispatch.h"

#include <string>

namespace gradwin::run {
namespace {

struct Dispatch {
  EngineEvents* events = nullptr;
  UiThread* ui = nullptr;
};
Dispatch current;

std::string text(const char* s) { return s ? std::string(s) : std::string(); }

// The task captures result and the answer by reference, which holds only because runAndWait does
// not return before the task has run.
template <typename Answer>
int answered(Answer answer) {
  if (!current.events) return 0;
  int result = 0;
  current.ui->runAndWait([&] { result = answer(*current.events); });
  return result;
}

int messageBox(const char* message, const char* caption) {
  const std::string t = text(message), c = text(caption);
  return answered([&](EngineEvents& e) { return e.message(t, c); });
}

int selectionStep(int nCandidates, int* answer, int testFlag, const int* ranking, const int* numbers,
                  const double* extraFits, const EngineLabelHalf* firstHalves, const EngineLabelHalf* secondHalves,
                  double displayThreshold, double cumulativeFit, double totalFit, const double* pValues) {
  SelectionStep step;
  step.tests = testFlag == 1;
  step.displayThreshold = displayThreshold;
  step.selectedFit = cumulativeFit;
  step.totalFit = totalFit;
  for (int i = 0; i < nCandidates; ++i) {
    step.candidates.push_back({numbers[i], extraFits[i], text(firstHalves[i]), text(secondHalves[i]), pValues[i]});
    step.ranking.push_back(ranking[i]);
  }
  // The engine's default goes in as the choice, so it returns unchanged when no scope is open or
  // the handler leaves it alone.
  int choice = *answer;
  const int result = answered([&](EngineEvents& e) { return e.selectionStep(step, choice); });
  *answer = choice;
  return result;
}

int reserved() { return 0; }

int testReport(double pValue, const char* firstHalf, const char* secondHalf, double fRatio, int permutations) {
  TestReport report{pValue, text(firstHalf), text(secondHalf), fRatio, permutations};
  // A test that could not be done comes with minus its reason in place of its permutations.
  if (permutations < 0) {
    // With permutations at -3 the report carries untestable 3 and permutations 0.
    report.untestable = -permutations;
    report.permutations = 0;
  }
  return answered([&](EngineEvents& e) { return e.testReport(report); });
}

int progress(const char* message) {
  if (!message) return 0;
  const std::string t = message;
  return answered([&](EngineEvents& e) { return e.progress(t); });
}

constexpr EngineCallbacks kTable{messageBox, selectionStep, reserved, testReport, progress};

}  // namespace

// Scopes must not nest: the destructor empties the slot and does not bring back an earlier scope's
// handler.
CallbackScope::CallbackScope(EngineEvents& events, UiThread& ui) { current = {&events, &ui}; }
CallbackScope::~CallbackScope() { current = {}; }

const EngineCallbacks& engineCallbacks() { return kTable; }

}  // namespace gradwin::run
