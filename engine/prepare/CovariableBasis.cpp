#include "prepare/CovariableBasis.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine.h"
#include "core/EngineStop.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "numeric/Kernels.h"
#include "dialogue/SizeFit.h"
#include "prepare/RoomStop.h"
#include "prepare/UnitScale.h"
#include "prepare/ValueRange.h"

namespace engine {
namespace {

bool isMissing(double value) { return std::fabs(value - kMissingValue) <= 0.001; }

// Below this share of its own spread, what a covariable has beside the earlier ones is rounding.
constexpr double kDependent = 1e-10;

void scaleBy(std::span<double> x, double factor) {
  for (double& v : x) v *= factor;
}

}  // namespace

void covColl(Engine& e, VariableTable& cov, int nAct, int nAll, std::span<const double> p) {
  const auto n = static_cast<std::size_t>(nAll);
  if (cov.nvar < 1) {
    cov.values.clear();
    return;
  }
  // Without an active sample there is nothing to fit them over: the check of the sizes that
  // follows stops the run, saying so.
  if (nAct < 1) return;
  // Passive samples that lack covariable values sit at the weighted mean: 0 after centring.
  std::vector<std::size_t> missing;
  for (std::size_t i = static_cast<std::size_t>(nAct); i < n; ++i)
    if (isMissing(cov.values[i])) missing.push_back(i);

  std::vector<double> x(n);
  int kept = 0;
  std::vector<datafile::Label> labels;
  std::vector<int> numbers;
  for (int k = 0; k < cov.nvar; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const int number = cov.numbers.empty() ? k + 1 : cov.numbers[kk];
    std::copy_n(cov.values.begin() + static_cast<std::ptrdiff_t>(kk * n), n, x.begin());
    for (std::size_t i : missing) x[i] = 0.0;
    const double largest = largestMagnitude(x);
    if (!std::isfinite(largest)) stopOutOfRange(e, "covariable", number, cov.labels[kk], "large");
    scaleBy(x, unitScale(largest));
    const bool constant = constantOver(x, p);
    const double reference = x[heaviestSample(p.first(static_cast<std::size_t>(nAct)))];
    for (double& v : x) v -= reference;
    wcenter(x, p);
    for (std::size_t i : missing) x[i] = 0.0;
    const double spread = weightedSquares(x, p);
    orthog(x, cov.values, nAll, kept, {}, p);
    const double left = weightedSquares(x, p);
    // Dependence is judged against the covariable's own spread, whatever its units or the
    // weights of the samples.
    if (constant || !(left > kDependent * spread)) {
      e.showAndPrint(" Covariable " + cov.labels[kk].shown() + " is linearly dependent, hence ignored\n");
      continue;
    }
    // Brought (exactly) to a norm near 1, it normalises as ordinary data always did.
    scaleBy(x, unitScale(std::sqrt(left)));
    wnorm(x, p);
    // Kept columns fill from the front, so column k is read before anything overwrites it.
    putcol(x, kept++, cov.values, nAll);
    labels.push_back(cov.labels[kk]);
    if (!cov.numbers.empty()) numbers.push_back(cov.numbers[kk]);
  }
  if (kept == 0) {
    const std::string text = " ***ABORT*** Every covariable is linearly dependent: no partial analysis is left\n";
    stopInput(e, text, kNoCovariableLeftStatus, singleLine(text.substr(1)));
  }
  cov.nvar = kept;
  cov.labels = std::move(labels);
  cov.numbers = std::move(numbers);
  cov.values.resize(static_cast<std::size_t>(kept) * n);
}

AddCovarResult addCovar(Engine& e, int variable, const VariableTable& env, int nAll, VariableTable& cov,
                        long long capacity, std::span<const double> p) {
  std::size_t position = 0;
  if (variable > 0) {
    const auto at = std::find(env.numbers.begin(), env.numbers.end(), variable);
    if (at == env.numbers.end()) {
      // A file's next line answers the next question, not this one again: a replayed run
      // stops here, as the library does.
      if (e.console.library() || e.console.automated()) {
        const std::string text = fmtio::write("(' Variable ',I3,' is not in the data.')", {static_cast<long long>(variable)});
        e.showAndPrint(text);
        const std::string said = text.substr(0, text.size() - 1);
        if (e.console.library()) e.fail(2, said);
        e.console.stopMsg(e.console.atAnswerPlace(said), kConsoleOnlyStatus);
      }
      e.showAndPrint(fmtio::write("(' Variable ',I3,' is not in the data. Please try again.')", {static_cast<long long>(variable)}));
      return AddCovarResult::NotInData;
    }
    position = static_cast<std::size_t>(at - env.numbers.begin());
  } else {
    position = static_cast<std::size_t>(-variable - 1);
  }
  const auto n = static_cast<std::size_t>(nAll);
  const auto q = static_cast<std::size_t>(env.nvar);
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = env.values[i * q + position];
  if (wnorm(x, p)) {
    if (variable > 0)
      e.showAndPrint(fmtio::write("(' Environmental variable ',I3,' collinear',' whence ignored as covariable')",
                                  {static_cast<long long>(variable)}));
    return AddCovarResult::Collinear;
  }
  if ((static_cast<long long>(cov.nvar) + 1) * nAll > capacity)
    stopForRoom(e, noRoomForCovariables("Insufficient covariable space", cov.nvar + 1), 3);
  cov.values.resize(static_cast<std::size_t>(cov.nvar + 1) * n);
  putcol(x, cov.nvar, cov.values, nAll);
  ++cov.nvar;
  cov.labels.push_back(env.labels[position]);
  cov.numbers.push_back(variable > 0 ? variable : static_cast<int>(position) + 1);
  return AddCovarResult::Added;
}

}  // namespace engine
