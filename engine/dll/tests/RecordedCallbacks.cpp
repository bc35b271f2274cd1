/*
 * Copies what arrives through the callback table into one static record, which tests read through
 * calls(). The answers for selection steps sit in that same record, so they must be set after
 * reset() and before the run.
 */
#include "dll/tests/RecordedCallbacks.h"

namespace recorded {
namespace {

Calls recordedCalls;

int messageBox(const char* text, const char* caption) {
  recordedCalls.messages.push_back(std::string(caption) + ": " + text);
  return 1;
}

int selectionStep(int n, int* answer, int testFlag, const int* ranking, const int* numbers, const double* extraFits,
                  const EngineLabelHalf* firstHalves, const EngineLabelHalf* secondHalves, double displayThreshold,
                  double cumulativeFit, double totalFit, const double* pValues) {
  SelectionCall call;
  call.nCandidates = n;
  call.offered = *answer;
  call.testFlag = testFlag;
  call.ranking.assign(ranking, ranking + n);
  call.numbers.assign(numbers, numbers + n);
  call.extraFits.assign(extraFits, extraFits + n);
  call.pValues.assign(pValues, pValues + n);
  for (int i = 0; i < n; ++i) {
    // The explicit length keeps every byte of the half, including a null that would end a plain C
    // string.
    call.firstHalves.emplace_back(firstHalves[i], sizeof(EngineLabelHalf));
    call.secondHalves.emplace_back(secondHalves[i], sizeof(EngineLabelHalf));
  }
  call.displayThreshold = displayThreshold;
  call.cumulativeFit = cumulativeFit;
  call.totalFit = totalFit;
  // Taken before the push, so the first step reads answers[0]; with two answers set, the third
  // step has index 2 and falls back to answer.
  const std::size_t step = recordedCalls.steps.size();
  recordedCalls.steps.push_back(call);
  const int next = step < recordedCalls.answers.size() ? recordedCalls.answers[step] : recordedCalls.answer;
  // For kOffered the engine's own value stays in place.
  if (next != kOffered) *answer = next;
  return 1;
}

int reserved() { return 0; }

int testReport(double pValue, const char* firstHalf, const char* secondHalf, double fRatio, int permutations) {
  recordedCalls.reports.push_back({pValue, fRatio, firstHalf, secondHalf, permutations});
  return 1;
}

int progress(const char* text) {
  recordedCalls.progress.emplace_back(text);
  return 1;
}

const EngineCallbacks kTable{messageBox, selectionStep, reserved, testReport, progress};

}  // namespace

Calls& calls() { return recordedCalls; }
// This also empties answers and sets answer to 0, so later steps reply 0, not the offered default.
void reset() { recordedCalls = Calls{}; }
const EngineCallbacks& table() { return kTable; }

}  // namespace recorded
