#pragma once
// The cases a local fit around a centre weighs: those nearer than the span's radius, in the
// predictors in which the fit is local, each with its tricube weight times its own weight.
//
// The radius is the distance to the q-th nearest case (q = n * span). With one predictor of
// distance the cases are kept sorted along it, so the nearest q form a window found by
// bisection and the neighbours are a run of that order. With two, the cases are kept sorted
// along the first, so those within a reach of the centre lie in the run whose first predictor
// is within it; the squared distances over that run are computed and the q-th smallest is
// selected. The radius moves no more than the centre does, so the last centre's radius brackets
// the next one's: the run within the bracket's outer edge is measured, and the selection runs
// over the few cases inside the bracket.

#include <string>
#include <vector>

#include "loess/LocalSettings.h"

namespace loesslib {

// One centre's neighbours, side by side, padded to a multiple of 4 with entries of weight 0;
// and the scratch that finding them needs. One per thread.
struct Neighbours {
  long count = 0;  // entries; each array below can be read to Padded()
  const double* offset[2] = {nullptr, nullptr};  // their predictor values minus the centre's
  const double* weight = nullptr;    // tricube weight times their own; 0 outside the radius
  const double* response = nullptr;  // theirs

  std::vector<double> offsets[2], weights;  // what offset and weight point into
  std::vector<double> distance;   // squared, over the measured run (two predictors of distance)
  long measuredFirst = 0, measuredLast = 0;  // that run in the search's order
  std::vector<double> selection;  // those the radius is selected from
  double lastCentre[2] = {0, 0};  // the last centre whose radius was selected
  double lastRadius = 0;          // its radius; 0 before the first

  long Padded() const { return (count + 3) / 4 * 4; }
};

class NeighbourSearch {
 public:
  // x: n x p predictor values (already scaled), column after column; y: n responses. Both are
  // copied in the order the search keeps.
  NeighbourSearch(const double* x, const double* y, long n, const LocalSettings& settings);

  // The cases' own weights (n, in case order) for the fits that follow.
  void SetWeights(const double* w);
  // Other responses (n, in case order) for the fits that follow.
  void SetResponses(const double* y);

  // The neighbours of centre x0. The radius is found when it is not positive on entry and then
  // returned, so later fits at the same centre can reuse it. False, with the reason, for a
  // neighbourhood of zero width.
  bool Find(const double* x0, double& radius, Neighbours& out, std::string& error) const;

  // The cases in an order in which each is near the one before: a good order to visit them
  // all, since the radii then bracket each other closely.
  const std::vector<long>& VisitOrder() const { return visitOrder_; }

 private:
  // One predictor of distance: the radius, and the run [first, last) of the cases inside it.
  double WindowRadius(double centre) const;
  void WindowRun(double centre, double r2, long& first, long& last) const;
  // Two predictors of distance: the run [first, last) of cases whose first predictor is within
  // reach of the centre's (with a margin for rounding), and the offsets and squared distances
  // over such a run.
  void Reach(double centre, double reach, long& first, long& last) const;
  void Measure(const double* x0, long first, long last, Neighbours& out) const;
  // The radius selected among the squared distances; the run measured last covers it.
  double SelectedRadius(const double* x0, Neighbours& out) const;
  // The kept cases' values of one of theirs given in case order, padded with 4 zeros.
  std::vector<double> Arranged(const double* values) const;

  long n_;
  LocalSettings settings_;
  long q_;
  int localCount_ = 0;  // predictors of distance
  int local_ = 0;       // the one predictor of distance, when only one
  std::vector<long> order_;
  std::vector<long> visitOrder_;
  std::vector<double> x_[2], y_, w_;  // arranged
};

}  // namespace loesslib
