#include "dll/BridgeCaller.h"

#include <stdexcept>
#include <string>

#include "core/EngineStop.h"
#include "gxbridge.h"
#include "text/TextCuts.h"

namespace engine {
namespace {

// A progress text is written list-directed into 128 bytes: one blank first, cut between whole
// letters.
constexpr std::size_t kProgressLength = 128;
constexpr int kHalfLength = 4;
// The status of a forward-selection step that could not be read.
constexpr int kSelectionStepStatus = 92;

int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

// The label halves of the candidates, 4 characters each, one after the other.
std::string halves(std::span<const datafile::Label> labels, int which) {
  std::string out;
  out.reserve(labels.size() * kHalfLength);
  for (const datafile::Label& label : labels) out += label.half(which);
  return out;
}

}  // namespace

void BridgeCaller::progress(std::string_view text) {
  std::string line = platform::fixedField(" " + std::string(text), kProgressLength);
  GX_PROGRESS(line.data(), lengthOf(line));
}

void BridgeCaller::message(std::string_view text, std::string_view caption) {
  GX_MESSAGE(text.data(), caption.data(), lengthOf(text), lengthOf(caption));
}

int BridgeCaller::selectionStep(const SelectionStep& step, int offered) {
  const std::size_t n = step.numbers.size();
  if (step.ranking.size() != n || step.extraFits.size() != n || step.labels.size() != n || step.pValues.size() != n)
    throw std::logic_error("the lists of a forward-selection step differ in length");
  const int count = static_cast<int>(n);
  const int tests = step.tests ? 1 : 0;
  const std::string first = halves(step.labels, 0), second = halves(step.labels, 1);
  int answer = offered;
  const int answered =
      GX_FSSTEP(&count, &answer, &tests, step.ranking.data(), step.numbers.data(), step.extraFits.data(), first.data(),
                second.data(), &step.displayThreshold, &step.cumulativeFit, &step.totalFit, step.pValues.data(),
                kHalfLength, kHalfLength);
  // A caller with a step callback that could not answer (its input ended) stops the run, as
  // the console's end of input does: taking the default at every step would select every
  // candidate unasked.
  if (answered == 0 && stepCallback_)
    throw EngineStop(kSelectionStepStatus, "EOF of automated input, quitting...");
  return answer;
}

void BridgeCaller::testReport(const TestReport& report) {
  const std::string_view first = report.label.half(0), second = report.label.half(1);
  const bool done = report.untestable == Untestable::No;
  const double pValue = done ? report.pValue : -1.0, fRatio = done ? report.fRatio : -1.0;
  const int permutations = done ? report.permutations : -static_cast<int>(report.untestable);
  GX_TESTREPORT(&pValue, first.data(), second.data(), &report.position, &fRatio, &permutations, kHalfLength,
                kHalfLength);
}

}  // namespace engine
