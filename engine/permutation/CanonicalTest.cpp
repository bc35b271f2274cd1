/*
 * Runs a Monte Carlo test from dialogue to report. canonicalTest asks for the design, the seeds
 * and the number of permutations, refuses where no test is possible, picks the full or reduced
 * model, computes the F-ratios of the data and counts the permutations that reach them. Design,
 * file and random numbers live in the engine's permutation state, so the dialogue must come before
 * the permutations, and endAxesTest must run on each way out.
 */
#include "permutation/CanonicalTest.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue/ConAnswers.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "permutation/FilePermutations.h"
#include "permutation/PermutationCount.h"
#include "permutation/PermutationRuns.h"

namespace engine {
namespace {

// Residual variances are floored at these shares of the total (1 in a linear analysis), so
// that the floors are of the data's own scale.
constexpr double kObservedFloor = 0.0001;           // of the residual variance of the data
constexpr double kPermutedResidualFloor = 0.00001;  // of the permuted ones
constexpr double kExtremeTolerance = 0.0001;  // a permuted F this close below counts as extreme (F has no units)

struct Model {
  bool full = false;
  double residual = 0.0;  // V
};

// n - q0 - p - 1: what the residual of the full model leaves to test against.
int axesResidualDegrees(const CanonicalTestInput& in, int p) { return in.data.n - in.data.covariables - p - 1; }

// The first reason that applies wins. Passing the first check also guarantees that the degrees of
// freedom in the later F-ratios are positive.
Untestable axesUntestable(Engine& e, const CanonicalTestInput& in, int p, int count) {
  if (axesResidualDegrees(in, p) <= 0) return Untestable::NoResidualDegrees;
  if (noResidualVariance(in.total - in.trace, in.total)) return Untestable::NoResidualVariance;
  if (testPermutesNothing(e, count)) return Untestable::NothingPermuted;
  return Untestable::No;
}

std::string axesSummaryHeader() { return fmtio::write("(//' **** Summary of Monte Carlo test ****'/)"); }

std::string axesRefusal(const CanonicalTestInput& in, int p, Untestable why) {
  std::string text = axesSummaryHeader() + fmtio::write("(' Test cannot be done: ',A)", {untestableReason(why)});
  if (why == Untestable::NoResidualDegrees)
    text += fmtio::write("(' (',I5,' samples -',I5,' covariables -',I5,' explanatory variables - 1 =',I5,')'/)",
                         {in.data.n, in.data.covariables, p, axesResidualDegrees(in, p)});
  else if (why == Untestable::NoResidualVariance)
    text += fmtio::write("(' (residual variance',G12.4,' of a total of',G12.4,')'/)", {in.total - in.trace, in.total});
  else
    text += "\n";
  return text;
}

// The sign of answer carries the request: positive asks for the full model, negative or 0 for the
// reduced one.
Model chooseModel(Engine& e, const CanonicalTestInput& in, int p, int& answer) {
  const int n = in.data.n, q0 = in.data.covariables;
  const MaxDimensions& dims = e.dims;
  Model model;
  // Besides the request, the full model needs room within the engine's dimensions, a residual
  // above the floor and more than 2 residual degrees of freedom. The casts make the products long
  // long, so they do not overflow an int.
  model.full = q0 + p <= dims.namax && static_cast<long long>(dims.namax) * p <= dims.nwork &&
               in.total - in.trace > kObservedFloor * in.total && answer > 0 && n - q0 - p - 1 > 2 &&
               static_cast<long long>(q0 + p) * in.data.basisLd <= dims.nadat;
  model.residual = model.full ? in.total - in.trace : in.total;
  // The fallback notice appears only where the full model was asked for and cannot be had. A 0 is
  // stored as 1, in line with the count canonicalTest has already taken.
  if (!model.full) {
    if (answer <= 0) e.console.text("\n *** Permutation under reduced model ***\n\n");
    else showAndPrint(e, "\n *** Permutation under full model impossible\n *** Permutation under reduced model done instead\n\n");
    if (answer == 0) answer = 1;
  }
  return model;
}

std::string summary(double first, double firstF, double firstP, double trace, double traceF, double traceP, int type,
                    int count, bool full) {
  std::string text = axesSummaryHeader();
  if (type != kAllAxes)
    text += fmtio::write(
        "(' Test of significance of first canonical axis:',' eigenvalue =',F9.3/47X,'F-ratio    =',F9.3/47X,"
        "'P-value    =',F10.4/)",
        {first, firstF, firstP});
  if (type != kFirstAxis)
    text += fmtio::write(
        "(' Test of significance of all canonical axes  :',' Trace      =',F9.3/47X,'F-ratio    =',F9.3/47X,"
        "'P-value    =',F10.4/)",
        {trace, traceF, traceP});
  text += fmtio::write("(' (',I5,' permutations under ',A,')'/)", {count, full ? "full model   " : "reduced model"});
  return text;
}

// The screen table of the permutations: a column only for a statistic that is tested, the
// trace's first, the first axis's after it, each at its place.
struct TableLayout {
  const char* head;
  const char* data;
  const char* row;
  const char* pValues;
};

// The formats of one type belong together: each takes the items that tested returns for that type,
// plus the number in front of a row or the count behind the P-values.
TableLayout tableLayout(int type) {
  if (type == kAllAxes)
    return {"(/'   No   F-ratio'/)", "(' Data   ',F7.3)", "(I5,3X,F7.3)",
            "(/' P-value',F8.4,'  (number of permutations= ',I5,')'/)"};
  if (type == kFirstAxis)
    return {"(/'   No             F-ratio of axis 1'/)", "(' Data   ',14X,F7.3)", "(I5,18X,F6.3)",
            "(/' P-value',15X,F7.4,'  (number of permutations= ',I5,')'/)"};
  return {"(/'   No   F-ratio   F-ratio of axis 1'/)", "(' Data   ',F7.3,7X,4F7.3/)", "(I5,3X,F7.3,8X,4F6.3)",
          "(/' P-value',F8.4,7X,F7.4:'  (number of permutations= ',I5,')'/)"};
}

// The tested ones of the trace's and the first axis's values, in that order.
std::vector<fmtio::OutItem> tested(int type, double trace, double first) {
  if (type == kAllAxes) return {trace};
  if (type == kFirstAxis) return {first};
  return {trace, first};
}

std::string tableLine(const char* format, const std::vector<fmtio::OutItem>& items) {
  return fmtio::formatLines(fmtio::Format::compile(format), items);
}

// Every test asks for its design anew.
void endAxesTest(Engine& e) {
  // Setting the block count to 0 is what makes the next permDlg ask for a design; otherwise the
  // old one would be used again.
  PermutationState& s = e.permutation;
  if (s.design.fromFile()) s.file.close();
  s.fileTest = FilePermutations{};
  s.design.nblock = 0;
}

}  // namespace

CanonicalTestResult canonicalTest(Engine& e, const CanonicalTestInput& in) {
  PermutationState& s = e.permutation;
  PermutationFits fits(in.data);
  // A rank of 0 is taken as 1, because p is a divisor in the trace's F-ratio.
  const int p = std::max(fits.rank(), 1);
  // With one explanatory dimension the first axis is the whole trace.
  const int type = fits.rank() == 1 ? kAllAxes : in.type;

  permDlg(e, s.canonicalOptions, in.samples, in.covariables);
  int& answer = e.settings.canonicalAxesPermutations;
  if (s.random.unused()) answer = answers::kPermutations.byDefault;
  // A test of the first axis alone starts from a negative count, the sign for the reduced model.
  if (type == kFirstAxis) answer = -std::abs(answer);
  askPermutations(e, answer, 97);
  const int count = std::max(std::abs(answer), 1);
  CanonicalTestResult r;
  r.untestable = axesUntestable(e, in, p, count);
  if (r.untestable != Untestable::No) {
    if (r.untestable == Untestable::NothingPermuted) drawWithoutTest(e, count);
    const std::string report = axesRefusal(in, p, r.untestable);
    e.console.text(report);
    e.printText(report);
    endAxesTest(e);
    return r;
  }
  Model model = chooseModel(e, in, p, answer);
  noteRepeatedPermutations(e, count);

  const int n = in.data.n;
  // askSeeds sets the options word to -1, with all bits on, after the answer 1 1, and to 0 after
  // other seeds; the lowest bit asks for leverage correction.
  const bool leverage = (s.canonicalOptions & 1) != 0;
  if (leverage) {
    const int q = in.data.covariables + (model.full ? p : 0);
    // Scales by n over the residual degrees of freedom: with n = 20, q = 4 and a residual of 0.6
    // it becomes 20 * 0.6 / 15 = 0.8.
    model.residual = n * model.residual / std::max(n - q - 1, 1);
  }
  fits.useModel(model.full, leverage);
  if (fits.leverageFloored())
    showAndPrint(e, " *** Leverage of a sample reaches 1: its correction factor is limited\n");

  // A statistic that is not tested is set to 0 and so gets an F-ratio of 0; tested keeps it out of
  // the table.
  const double first = type == kAllAxes ? 0.0 : in.firstEigenvalue;
  const double trace = type == kFirstAxis ? 0.0 : in.trace;
  const double df = axesResidualDegrees(in, p);
  r.fullModel = model.full;
  r.permutations = count;
  // With a total of 1, a trace of 0.4, 20 samples, no covariables and p = 4, df is 15 and F is 0.4
  // / 0.6 * 15 / 4 = 2.5.
  r.traceF = trace / std::max(in.total - trace, kObservedFloor * in.total) * df / p;
  r.firstF = first / std::max(in.total - first, kObservedFloor * in.total) * df;
  const TableLayout layout = tableLayout(type);
  e.console.text(fmtio::write(layout.head));
  e.console.text(tableLine(layout.data, tested(type, r.traceF, r.firstF)));

  // The callback changes these plain ints, so its calls must not overlap, whatever the number of
  // threads.
  int firstCount = 0, traceCount = 0;
  runPermutations(e, fits, count, in.threads, [&](int done, const PermutedFit& f) {
    const double floor = kPermutedResidualFloor * in.total;
    const double traceF = f.trace / std::max(model.residual - f.trace - f.covariables, floor) * df / p;
    const double firstF = f.first / std::max(model.residual - f.first - f.covariables, floor) * df;
    reportPermutation(e.caller(), done);
    std::vector<fmtio::OutItem> row = tested(type, traceF, firstF);
    row.insert(row.begin(), done);
    e.console.text(tableLine(layout.row, row));
    // Near ties count as extreme: against 2.5 for the data, a permuted 2.49995 still counts, so a
    // small rounding difference does not drop a permutation that equals the data.
    if (r.firstF - kExtremeTolerance <= firstF) ++firstCount;
    if (r.traceF - kExtremeTolerance <= traceF) ++traceCount;
  });
  // The data count as one more arrangement: 4 extreme ones among 99 give 5 / 100 = 0.05, and P
  // cannot reach 0.
  r.firstP = (firstCount + 1.0) / (count + 1.0);
  r.traceP = (traceCount + 1.0) / (count + 1.0);
  std::vector<fmtio::OutItem> pValues = tested(type, r.traceP, r.firstP);
  pValues.push_back(count);
  e.console.text(tableLine(layout.pValues, pValues));
  const std::string report =
      summary(in.firstEigenvalue, r.firstF, r.firstP, in.trace, r.traceF, r.traceP, type, count, model.full);
  e.console.text(report);
  e.printText(report);

  endAxesTest(e);
  return r;
}

}  // namespace engine
