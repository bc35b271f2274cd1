/*
 * Tests one candidate by permutation: it settles the number of permutations, refuses a test that
 * cannot be done, chooses between the full and the reduced model, and computes the F-ratio of the
 * data. Each permutation then gives an F-ratio of the same form, and the P-value comes from
 * counting those that reach the observed one.
 */
#include "selection/CandidateTest.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "numeric/Kernels.h"
#include "permutation/PermutationCount.h"
#include "permutation/PermutationRuns.h"

namespace engine {
namespace {

// Residual variances are floored at these shares of the total (1 in a linear analysis), so
// that the floors are of the data's own scale.
constexpr double kResidualFloor = 0.001;   // of the data's residual variance
constexpr double kPermutedFloor = 0.0001;  // of the permuted ones
constexpr double kPermutedFExtreme = 0.001;  // a permuted F this close below counts as extreme (F has no units)

// The candidate is held orthogonal to the basis: what is left of it is its part outside.
bool collinearWithBasis(const TestData& d) {
  std::vector<double> x(d.explanatory.begin(), d.explanatory.end());
  return wnorm(x, d.sampleWeights.first(x.size()));
}

// The first reason that holds is the one reported, so a collinear candidate is called that even
// when no residual degrees are left.
Untestable candidateUntestable(Engine& e, const CandidateTestInput& in, int df, int count) {
  if (collinearWithBasis(in.data)) return Untestable::Collinear;
  if (df <= 0) return Untestable::NoResidualDegrees;
  if (noResidualVariance(in.total - in.extraFit, in.total)) return Untestable::NoResidualVariance;
  if (testPermutesNothing(e, count)) return Untestable::NothingPermuted;
  return Untestable::No;
}

std::string candidateRefusal(const CandidateTestInput& in, int df, Untestable why) {
  std::string text = fmtio::write("(/' Test of variable ',I3,' cannot be done: ',A)", {in.number, untestableReason(why)});
  if (why == Untestable::NoResidualDegrees)
    text += fmtio::write("(' (',I5,' samples -',I5,' variables in the model - 2 =',I5,')')", {in.data.n, in.data.covariables, df});
  return text + "\n";
}

std::string pValueLine(double p, int number, double fRatio, int count) {
  return fmtio::write("(/' P-value',F7.4,' (variable ',I3,'; F-ratio=',F6.2,'; number of permutations= ',I5,')'//)",
                      {p, number, fRatio, count});
}

}  // namespace

CandidateTestResult testCandidate(Engine& e, const CandidateTestInput& in) {
  PermutationState& s = e.permutation;
  int callers = e.caller().permutations();
  // A reference, so that an answer typed here becomes the stored setting, while the caller's own
  // count stays local.
  int& answer = in.callersCount ? callers : e.settings.forwardSelectionPermutations;
  if (!in.callersCount) askPermutations(e, answer, 96);
  e.printText(fmtio::write("(A,A,I5)", {" Number of permutations", "=", std::abs(answer)}));
  const int count = std::max(std::abs(answer), 1);
  const int n = in.data.n, q = in.data.covariables;
  // Takes off the q variables of the basis, the candidate and the mean: 20 samples with q = 3
  // leave 15.
  const int df = n - q - 2;
  if (const Untestable why = candidateUntestable(e, in, df, count); why != Untestable::No) {
    if (why == Untestable::NothingPermuted) drawWithoutTest(e, count);
    showAndPrint(e, candidateRefusal(in, df, why));
    return {-1.0, -1.0, 0, why};
  }
  const double residual = in.total - in.extraFit;
  // The sign of the answer picks the model: positive asks for the full one, zero or negative for
  // the reduced. Too few degrees or a residual at the floor (0.0004 of a total of 0.5) rules the
  // full model out.
  const bool full = !(df <= 2 || answer <= 0 || residual <= kResidualFloor * in.total);
  if (!full) {
    if (answer <= 0) showAndPrint(e, "\n *** Permutation under reduced model ***\n\n");
    else showAndPrint(e, "\n *** Permutation under full model impossible\n *** Permutation under reduced model done instead\n\n");
    if (answer == 0) answer = 1;
  }
  noteRepeatedPermutations(e, count);
  // The variance that the permuted fits are subtracted from: the residual under the full model,
  // else all that the basis leaves.
  double v = full ? residual : in.total;
  const bool leverage = (s.selectionOptions & 1) != 0;
  // With n = 20 and q = 3 the factor is 20/15 under the full model and 20/16 under the reduced
  // one.
  if (leverage) v = n * v / std::max(n - (q + (full ? 1 : 0)) - 1, 1);
  const double degrees = df;
  // An extra fit of 0.04 against a residual of 0.2 with 15 degrees gives F = 3.
  const double observed = in.extraFit / std::max(residual, kResidualFloor * in.total) * degrees;
  e.console.text(fmtio::write("(/'   No   F_ratio'/)"));
  e.console.text(fmtio::write("(' Data   ',1X,F6.2,8X,4F6.3/)", {observed}));

  PermutationFits fits(in.data);
  fits.useModel(full, leverage);
  if (fits.leverageFloored()) showAndPrint(e, " *** Leverage of a sample reaches 1: its correction factor is limited\n");
  int extreme = 0;
  runPermutations(e, fits, count, in.threads, [&](int done, const PermutedFit& f) {
    // Permuted data can regain some fit on the basis, so that part is taken off along with the
    // candidate's.
    const double permuted = f.trace / std::max(v - f.covariables - f.trace, kPermutedFloor * in.total) * degrees;
    reportPermutation(e.caller(), done);
    e.console.text(fmtio::write("(I5,4X,F6.2,8X,4F6.3)", {done, permuted}));
    if (observed - kPermutedFExtreme <= permuted) ++extreme;
  });
  // The data count as one arrangement among the permuted: 4 extreme out of 99 give 5/100 = 0.05,
  // and P cannot fall below 0.01 there.
  const double p = (extreme + 1.0) / (count + 1.0);
  showAndPrint(e, pValueLine(p, in.number, observed, count));
  return {p, observed, count};
}

}  // namespace engine
