#include "dll/host/PrintingCallbacks.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "dialogue/AnswerNumbers.h"
#include "dialogue/ConDialogue.h"
#include "text/TextCuts.h"
#include "format/LineSource.h"
#include "format/TerminalText.h"
#include "selection/CandidateRanking.h"

namespace gradhost {
namespace {

// The callbacks' texts come from the run's files (a data title, a label): a terminal shows them
// escaped.
std::string shown(const std::string& text) { return fmtio::terminalSafe(text); }

// In 8 cells of the terminal, so that the columns after it line up.
std::string label(const EngineLabelHalf& first, const EngineLabelHalf& second) {
  return platform::padToColumns(shown(std::string(first) + second), 8);
}

int messageBox(const char* text, const char* caption) {
  std::cerr << "[message] " << shown(caption) << ": " << shown(text) << std::endl;
  return 1;
}

int selectionStep(int nCandidates, int* answer, int testFlag, const int* ranking, const int* numbers,
                  const double* extraFits, const EngineLabelHalf* firstHalves, const EngineLabelHalf* secondHalves,
                  double displayThreshold, double cumulativeFit, double totalFit, const double* pValues) {
  std::cerr << "[selection step] " << nCandidates << " candidates, tests " << (testFlag ? "on" : "off")
            << ", fit so far " << cumulativeFit << " of " << totalFit << '\n';
  std::cerr << "      N name         extra fit   P-value\n";
  std::vector<int> listed;
  std::vector<double> fits;
  for (int r = 0; r < nCandidates; ++r) {
    const int i = ranking[r] - 1;
    if (extraFits[i] <= displayThreshold) continue;
    listed.push_back(i);
    fits.push_back(extraFits[i]);
  }
  // Four decimals, or as many more as tell neighbours in the ranking apart.
  const int decimals = engine::decimalsTellingApart(fits, 4, 6);
  for (const int i : listed) {
    char line[96];
    std::snprintf(line, sizeof line, "  %5d %-8s %12.*f %9.4f\n", numbers[i],
                  label(firstHalves[i], secondHalves[i]).c_str(), decimals, extraFits[i], pValues[i]);
    std::cerr << line;
  }
  std::cerr << "  answer (n adds, -n tests, -999 tests the best, 0 ends) [" << *answer << "]: " << std::flush;
  std::string typed;
  // Lines are read as the console program reads its keyboard (a CR before the line end is no
  // part of the answer); at the end of the input there is no answer: the run stops, as the
  // console program's does.
  static fmtio::StreamLineSource keyboard(std::cin);
  if (!keyboard.next(typed)) {
    std::cerr << "  no answer: end of input" << std::endl;
    return 0;
  }
  // Read as the engine's dialogue reads a typed step: a blank keeps the offered answer, and
  // anything but one whole number in the step's range stops the run, as gradix stops.
  constexpr auto& step = engine::answers::kSelectionStep;
  int value = *answer;
  const engine::AnswerRead read = engine::readAnswer(typed, testFlag ? step.lo : 0, value, step.hi);
  if (read.outcome != engine::AnswerOutcome::Taken) {
    std::cerr << (read.outcome == engine::AnswerOutcome::OutOfRange ? "  ERROR, parameter out of range"
                                                                     : "  Error in input")
              << std::endl;
    // An answer no step can be: the engine refuses it as it refuses every step it cannot read.
    *answer = step.lo - 1;
    return 1;
  }
  *answer = value;
  std::cerr << "  -> " << *answer << std::endl;
  return 1;
}

int reserved() { return 0; }

int testReport(double pValue, const char* firstHalf, const char* secondHalf, double fRatio, int permutations) {
  std::cerr << "[test report] " << shown(std::string(firstHalf) + secondHalf) << ": ";
  // A test that could not be done brings minus its reason in place of its permutations.
  if (permutations < 0)
    std::cerr << "the test cannot be done: " << engineUntestableReason(-permutations) << std::endl;
  else
    std::cerr << "F-ratio " << fRatio << ", P-value " << pValue << " (" << permutations << " permutations)" << std::endl;
  return 1;
}

int progress(const char* text) {
  std::cerr << "[progress] " << shown(text) << std::endl;
  return 1;
}

const EngineCallbacks kPrinting{messageBox, selectionStep, reserved, testReport, progress};

}  // namespace

const EngineCallbacks& printingCallbacks() { return kPrinting; }

}  // namespace gradhost
