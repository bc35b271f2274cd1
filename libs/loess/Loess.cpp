// The library's entries: checks of the structure's settings, the fit with its robustness
// iterations and statistics, and prediction at new points. Each local value is a direct fit,
// and the operator's trace and sum of squares come from the same operator rows, so every
// statistic is exact at no extra order of cost.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "loess/LocalRegression.h"
#include "loess/LocalSettings.h"
#include "loess/Neighbourhood.h"
#include "loess/Parallel.h"
#include "loess/Robustness.h"
#include "loess/TrimmedScale.h"
#include "loess_api.h"

namespace {

// One string per thread, so a failure on one thread does not overwrite another's reason. Success
// does not clear it: it means something only after an entry has returned 0.
thread_local std::string lastError;

// Returns the entries' failure value, so a caller can record the reason and leave in one
// statement.
int Fail(const std::string& text) {
  lastError = text;
  return 0;
}

bool IsSymmetric(const loess_struct& s) { return s.model.family && std::strcmp(s.model.family, "symmetric") == 0; }

// The memory is zeroed. A count of 0 may give null, which then does not mean failure, so callers
// must allow for it.
double* Allocate(long count) { return static_cast<double*>(std::calloc(static_cast<std::size_t>(count), sizeof(double))); }

// A null source gives a block of zeros, not null; null comes back only from the allocation itself.
double* Duplicate(const double* from, long count) {
  double* to = Allocate(count);
  if (to && from) std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(double));
  return to;
}

bool AllFinite(const double* values, long count) {
  for (long i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

// Writes one entry per predictor, so in.p must already be known to lie within
// LOESS_MAX_PREDICTORS; Check calls it only after testing that.
loesslib::LocalSettings Settings(const loess_struct& s) {
  loesslib::LocalSettings settings;
  settings.p = static_cast<int>(s.in.p);
  settings.degree = s.model.degree;
  settings.span = s.model.span;
  for (int k = 0; k < settings.p; ++k) {
    settings.parametric[k] = s.model.parametric[k] != 0;
    settings.dropSquare[k] = s.model.drop_square[k] != 0;
  }
  return settings;
}

// Empty when the structure can be fitted, else why not.
std::string Check(const loess_struct& s) {
  const loess_inputs& in = s.in;
  // The pointers come first because the tests below read through them.
  if (!in.x || !in.y || !in.weights || !s.out.fitted_values) return "the structure has not been set up";
  if (in.n < 1) return "no cases to fit";
  if (in.p < 1 || in.p > LOESS_MAX_PREDICTORS) return "only one or two predictors can be fitted";
  // Written as a negated comparison so that a NaN span, which compares false with everything, is
  // refused too.
  if (!(s.model.span > 0) || !std::isfinite(s.model.span)) return "the span must be a positive number";
  if (s.model.degree != 1 && s.model.degree != 2) return "the degree of the local polynomials must be 1 or 2";
  if (!s.model.family || (std::strcmp(s.model.family, "gaussian") != 0 && !IsSymmetric(s)))
    return "the family must be \"gaussian\" or \"symmetric\"";
  if (!s.control.surface || std::strcmp(s.control.surface, "direct") != 0)
    return "only the \"direct\" surface is computed";
  if (IsSymmetric(s) && s.control.iterations < 1) return "a symmetric family needs at least one iteration";
  bool anyLocal = false;
  for (long k = 0; k < in.p; ++k) anyLocal = anyLocal || s.model.parametric[k] == 0;
  if (!anyLocal) return "every predictor is parametric: at least one must be fitted locally";
  for (long k = 0; k < in.p; ++k) {
    if (!s.model.drop_square[k]) continue;
    if (s.model.degree == 1) return "a square can be dropped only from a local model of degree 2";
    if (in.p == 1) return "a square can be dropped only with two predictors";
  }
  if (!AllFinite(in.x, in.n * in.p) || !AllFinite(in.y, in.n)) return "the data hold values that are not finite";
  double weightSum = 0;
  for (long i = 0; i < in.n; ++i) {
    // The negation catches NaN as well as negative weights. Single zeros are allowed; only a sum
    // of zero is refused below.
    if (!(in.weights[i] >= 0) || !std::isfinite(in.weights[i])) return "the weights must be finite and not negative";
    weightSum += in.weights[i];
  }
  if (!(weightSum > 0)) return "all weights are zero";
  const loesslib::LocalSettings settings = Settings(s);
  const long neighbours = loesslib::NeighbourCount(in.n, settings);
  const int terms = loesslib::TermCount(settings);
  if (s.model.span <= 1 && neighbours < terms)
    return "span too small: a neighbourhood of " + std::to_string(neighbours) + " cases cannot fit " +
           std::to_string(terms) + " local parameters";
  return {};
}

// The predictors on the scale the distances use (two predictors, when asked, in trimmed
// standard deviations); false when a predictor has no spread to scale by.
bool ScaledPredictors(loess_struct& s, std::vector<double>& x) {
  const long n = s.in.n, p = s.in.p;
  // Column after column: predictor k of case i is at k * n + i. The copy is what gets scaled, so
  // in.x keeps the caller's units.
  x.assign(s.in.x, s.in.x + n * p);
  for (long k = 0; k < p; ++k) {
    // Predict divides its points by these same divisors, so every path sets them, to 1 where
    // nothing is scaled.
    s.divisor[k] = 1;
    if (!s.model.normalize || p < 2) continue;
    const double scale = loesslib::TrimmedScale(s.in.x + k * n, n);
    if (!(scale > 0)) return false;
    s.divisor[k] = scale;
    for (long i = 0; i < n; ++i) x[static_cast<std::size_t>(k * n + i)] /= scale;
  }
  return true;
}

// What one thread keeps between the points it evaluates.
struct Scratch {
  // Besides its arrays this remembers the last centre and radius, which bracket the next search,
  // so a thread gains by visiting nearby centres in turn.
  loesslib::Neighbours neighbours;
  loesslib::LocalSolution solution;
  std::string error;
};

// The local fits of one pass over the cases. The first pass also gives each case's operator
// row sums (its diagonal entry and sum of squares), from which the statistics follow; the
// later ones only the values. Each case's radius is found by the first pass and reused.
bool FitPass(loesslib::NeighbourSearch& search, const loesslib::LocalRegression& regression,
             const std::vector<double>& x, const loess_struct& s, const std::vector<double>& weight, bool rows,
             std::vector<Scratch>& scratches, std::vector<double>& radius, std::vector<double>& fitted,
             std::vector<double>& squares, std::vector<double>& diagonal, std::string& error) {
  const long n = s.in.n, p = s.in.p;
  // Must come before the blocks start: it replaces an array that every thread then reads through
  // Find.
  search.SetWeights(weight.data());
  loesslib::FirstFailure failure;
  loesslib::ForEachBlock(n, static_cast<int>(scratches.size()), [&](int worker, long begin, long end) {
    Scratch& scratch = scratches[static_cast<std::size_t>(worker)];
    for (long visit = begin; visit < end; ++visit) {
      // The visit order is a permutation of the cases, so each slot of the result arrays is
      // written by one visit only and needs no lock.
      const long i = search.VisitOrder()[static_cast<std::size_t>(visit)];
      const auto at = static_cast<std::size_t>(i);
      double x0[LOESS_MAX_PREDICTORS];
      for (long k = 0; k < p; ++k) x0[k] = x[static_cast<std::size_t>(k * n + i)];
      // A radius of 0 makes Find compute and store it; a positive one is reused. It depends on the
      // predictors and the span alone, so it stays valid when the weights or responses change.
      if (!search.Find(x0, radius[at], scratch.neighbours, scratch.error) ||
          !regression.Solve(scratch.neighbours, scratch.solution, scratch.error)) {
        // The pass goes on to its other cases and reports the failure once the blocks are done.
        failure.Record(i, scratch.error);
        continue;
      }
      if (!rows) {
        fitted[at] = regression.Value(scratch.solution);
        continue;
      }
      regression.RowSums(scratch.neighbours, scratch.solution, squares[at], fitted[at]);
      // The case is its own neighbour at offset 0, where the local polynomial is g[0].
      diagonal[at] = weight[at] * scratch.solution.g[0];
    }
  });
  if (failure.Any()) error = failure.Reason();
  return !failure.Any();
}

int Fit(loess_struct& s) {
  // Marks the structure as not fitted until the last step, so after a failed refit Predict refuses
  // it instead of mixing old and new results.
  s.out.enp = -1;
  if (const std::string problem = Check(s); !problem.empty()) return Fail(problem);
  const long n = s.in.n;
  const auto cases = static_cast<std::size_t>(n);
  std::vector<double> x;
  if (!ScaledPredictors(s, x)) return Fail("a predictor has no spread in its middle 80% of values: it cannot be normalized");
  const loesslib::LocalSettings settings = Settings(s);
  loesslib::NeighbourSearch search(x.data(), s.in.y, n, settings);
  const loesslib::LocalRegression regression(settings);
  std::vector<double> robust(cases, 1.0), weight(cases), radius(cases, 0.0), fitted(cases), squares(cases),
      diagonal(cases);
  // Kept for every pass, so the threads' scratch is allocated once.
  std::vector<Scratch> scratches(static_cast<std::size_t>(loesslib::Workers(n)));
  // A gaussian fit takes one pass with all robustness weights at 1, whatever control.iterations
  // says.
  const int iterations = IsSymmetric(s) ? s.control.iterations : 1;
  std::string error;
  double trace = 0, sumOfSquares = 0;
  const double negligible = loesslib::NegligibleScale(s.in.y, s.in.weights, n);
  for (int iteration = 0; iteration < iterations; ++iteration) {
    // Starts from the caller's weights each time, so the robustness weights of successive passes
    // replace each other and do not multiply up.
    for (std::size_t i = 0; i < cases; ++i) weight[i] = s.in.weights[i] * robust[i];
    // Robustness weights are all 1 in this pass, so the trace and sum of squares describe the
    // operator under the caller's weights alone.
    const bool rows = iteration == 0;
    if (!FitPass(search, regression, x, s, weight, rows, scratches, radius, fitted, squares, diagonal, error))
      return Fail(error);
    // Summed in case order, so the statistics do not depend on the threads either.
    if (rows)
      for (std::size_t i = 0; i < cases; ++i) {
        trace += diagonal[i];
        sumOfSquares += squares[i];
      }
    for (std::size_t i = 0; i < cases; ++i) {
      s.out.fitted_values[i] = fitted[i];
      s.out.fitted_residuals[i] = s.in.y[i] - fitted[i];
    }
    // Skipped after the last pass, so the weights stored below are those the final fit used, and
    // Predict can rebuild that fit from them. With 4 iterations there are 4 fits and 3 updates.
    if (iteration + 1 < iterations) loesslib::BisquareWeights(s.out.fitted_residuals, n, negligible, robust);
  }
  std::memcpy(s.out.robust, robust.data(), cases * sizeof(double));
  s.out.trace_hat = trace;
  // The trace of (I - L)(I - L)^T for the operator L, written out. With n = 10, a trace of 3 and a
  // sum of squares of 2.5 it is 10 - 6 + 2.5 = 6.5.
  s.out.one_delta = static_cast<double>(n) - 2 * trace + sumOfSquares;
  double residualSquares = 0;
  std::vector<double> pseudo;
  if (iterations > 1 && loesslib::Pseudovalues(s.in.y, s.out.fitted_values, s.in.weights, robust, n, negligible, pseudo)) {
    // A robust fit's residuals do not measure its errors' spread (the outliers' would swamp it,
    // the weighted ones understate it): the scale comes from the residuals of a least-squares
    // fit to its pseudovalues, which have that spread.
    search.SetResponses(pseudo.data());
    // The caller's weights without the robustness ones, since the pseudovalues already take the
    // outliers into account.
    weight.assign(s.in.weights, s.in.weights + n);
    // Overwrites the local fitted values only; the robust fit was already copied to s.out and
    // stays as the result. The radii of the first pass serve again.
    if (!FitPass(search, regression, x, s, weight, false, scratches, radius, fitted, squares, diagonal, error))
      return Fail(error);
    for (std::size_t i = 0; i < cases; ++i) {
      const double r = pseudo[i] - fitted[i];
      residualSquares += s.in.weights[i] * r * r;
    }
  } else {
    // A least-squares fit, or a robust one exact at most cases: the residuals' own scale.
    for (std::size_t i = 0; i < cases; ++i) {
      const double r = s.out.fitted_residuals[i];
      residualSquares += s.in.weights[i] * r * r;
    }
  }
  // With nothing left for the residuals, one_delta can be 0 or round below it, and the scale is
  // then given as 0. Otherwise, residual squares of 26 over 6.5 give a scale of 2.
  s.out.s = s.out.one_delta > 0 ? std::sqrt(residualSquares / s.out.one_delta) : 0;
  // Set last, because a positive value here is what tells Predict that the fit was completed.
  s.out.enp = sumOfSquares;
  return 1;
}

int Predict(const double* points, long m, loess_struct& s, pred_struct& pre) {
  if (!(s.out.enp > 0) || !s.out.robust) return Fail("the model has not been fitted");
  // Checked again because the caller can change the settings or data between fitting and
  // predicting.
  if (const std::string problem = Check(s); !problem.empty()) return Fail(problem);
  if (m < 0 || (m > 0 && !points)) return Fail("no points to predict at");
  const long n = s.in.n, p = s.in.p;
  if (!AllFinite(points, m * p)) return Fail("a point to predict at is not finite");
  std::vector<double> x;
  if (!ScaledPredictors(s, x)) return Fail("a predictor has no spread in its middle 80% of values: it cannot be normalized");
  const loesslib::LocalSettings settings = Settings(s);
  loesslib::NeighbourSearch search(x.data(), s.in.y, n, settings);
  const loesslib::LocalRegression regression(settings);
  std::vector<double> weight(static_cast<std::size_t>(n));
  // The same product as in the last robust pass, so predicting at a case's own predictor values
  // repeats its fit up to rounding.
  for (long i = 0; i < n; ++i) weight[static_cast<std::size_t>(i)] = s.in.weights[i] * s.out.robust[i];
  search.SetWeights(weight.data());
  // At least one element, so that null means a failed allocation even when m is 0.
  pre.fit = Allocate(m > 0 ? m : 1);
  pre.m = m;
  if (!pre.fit) throw std::bad_alloc();
  loesslib::FirstFailure failure;
  std::vector<Scratch> scratches(static_cast<std::size_t>(loesslib::Workers(m)));
  loesslib::ForEachBlock(m, static_cast<int>(scratches.size()), [&](int worker, long begin, long end) {
    Scratch& scratch = scratches[static_cast<std::size_t>(worker)];
    for (long i = begin; i < end; ++i) {
      double x0[LOESS_MAX_PREDICTORS];
      // The points are also stored by column, with stride m: for m = 3, the second predictor of
      // the third point is points[5].
      for (long k = 0; k < p; ++k) x0[k] = points[k * m + i] / s.divisor[k];
      // Starts at 0 for each point, so Find works out a new radius for it.
      double radius = 0;
      if (!search.Find(x0, radius, scratch.neighbours, scratch.error) ||
          !regression.Solve(scratch.neighbours, scratch.solution, scratch.error)) {
        // The point's value stays 0 from the allocation and the call returns 0; the array remains
        // in pre for pred_free_mem.
        failure.Record(i, scratch.error);
        continue;
      }
      pre.fit[i] = regression.Value(scratch.solution);
    }
  });
  if (failure.Any()) return Fail(failure.Reason());
  return 1;
}

// Runs an entry so that no exception leaves the library.
template <class Body>
int Guarded(Body body) {
  // The reason is stored as for any other failure, so a C caller sees only a return of 0.
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Fail("out of memory");
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}

}  // namespace

extern "C" {

int loess_setup(const double* x, const double* y, long n, long p, loess_struct* s) {
  if (!s) return Fail("no structure given");
  // Clears without freeing, so a structure already in use must go through loess_free_mem first.
  // The null pointers also let that function clean up after a partly failed setup.
  std::memset(s, 0, sizeof *s);
  if (n < 1 || !x || !y) return Fail("no cases to fit");
  if (p < 1 || p > LOESS_MAX_PREDICTORS) return Fail("only one or two predictors can be fitted");
  s->in.n = n;
  s->in.p = p;
  s->in.x = Duplicate(x, n * p);
  s->in.y = Duplicate(y, n);
  s->in.weights = Allocate(n);
  s->out.fitted_values = Allocate(n);
  s->out.fitted_residuals = Allocate(n);
  s->out.robust = Allocate(n);
  if (!s->in.x || !s->in.y || !s->in.weights || !s->out.fitted_values || !s->out.fitted_residuals || !s->out.robust) {
    loess_free_mem(s);
    return Fail("out of memory");
  }
  for (long i = 0; i < n; ++i) s->in.weights[i] = 1;
  s->model.span = 0.75;
  s->model.degree = 2;
  s->model.normalize = 1;
  // The structure only borrows this string: it is not freed, and a copied structure shares it. A
  // caller's own string must outlive each structure pointing to it.
  s->model.family = "gaussian";
  s->control.surface = "direct";
  s->control.iterations = 4;
  s->out.enp = -1;
  return 1;
}

int loess(loess_struct* s) {
  if (!s) return Fail("no structure given");
  return Guarded([&] { return Fit(*s); });
}

int predict(const double* points, long m, loess_struct* s, pred_struct* pre, int se) {
  if (!s || !pre) return Fail("no structure given");
  // Drops any earlier result without freeing it; call pred_free_mem before using the same
  // structure again.
  pre->fit = nullptr;
  pre->m = 0;
  if (se) return Fail("standard errors are not computed");
  return Guarded([&] { return Predict(points, m, *s, *pre); });
}

// The pointer leads into the calling thread's string and holds only until that thread's next
// failure.
const char* loess_error(void) { return lastError.c_str(); }

void loess_free_mem(loess_struct* s) {
  if (!s) return;
  std::free(s->in.x);
  std::free(s->in.y);
  std::free(s->in.weights);
  std::free(s->out.fitted_values);
  std::free(s->out.fitted_residuals);
  std::free(s->out.robust);
  // Nulls the pointers, so a second call does nothing and a later fit is refused as not set up.
  std::memset(s, 0, sizeof *s);
}

void pred_free_mem(pred_struct* pre) {
  if (!pre) return;
  std::free(pre->fit);
  pre->fit = nullptr;
  pre->m = 0;
}

int CopyLoessStructure(const loess_struct* from, loess_struct* to) {
  if (!from || !to) return Fail("no structure given");
  *to = *from;
  const long n = from->in.n;
  // Until these lines have run, to still points at from's arrays. All six are replaced before the
  // check below, so freeing to on failure cannot release from's memory.
  to->in.x = Duplicate(from->in.x, n * from->in.p);
  to->in.y = Duplicate(from->in.y, n);
  to->in.weights = Duplicate(from->in.weights, n);
  to->out.fitted_values = Duplicate(from->out.fitted_values, n);
  to->out.fitted_residuals = Duplicate(from->out.fitted_residuals, n);
  to->out.robust = Duplicate(from->out.robust, n);
  // With n = 0 a null may just be an empty allocation, so it is not taken as failure.
  if (n > 0 && (!to->in.x || !to->in.y || !to->in.weights || !to->out.fitted_values || !to->out.fitted_residuals ||
                !to->out.robust)) {
    loess_free_mem(to);
    return Fail("out of memory");
  }
  return 1;
}

}  // extern "C"
