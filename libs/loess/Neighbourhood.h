#pragma once
// The cases a local fit around a centre weighs: those nearer than the span's radius, in the
// predictors in which the fit is local, each with its tricube weight times its own weight.
//
// The radius is the distance to the q-th nearest case (q = n * span). With one predictor of
// distance the cases are kept sorted along it, so the nearest q form a window found by
// bisection and the neighbours are a run of that order; with two, the squared distances to
// every case are computed and the q-th smallest is selected. The radius moves no more than the
// centre does, so the last centre's radius brackets the next one's and the selection runs over
// the few cases whose distances fall inside that bracket.

#include <string>
#include <vector>

#include "LocalSettings.h"

namespace loesslib {

// One centre's neighbours, side by side, padded with cases of weight 0 to a multiple of 4; and
// the scratch that finding them needs. One per thread.
struct Neighbours {
  long count = 0;   // real neighbours; the padded length is Padded()
  std::vector<double> offset[2];  // the neighbour's predictor value minus the centre's
  std::vector<double> weight;
  std::vector<double> response;
  std::vector<double> distance;   // squared, to every case (two predictors of distance)
  std::vector<double> selection;  // those the radius is selected from
  double lastCentre[2] = {0, 0};   // the last centre whose radius was selected
  double lastRadius = 0;           // its radius; 0 before the first

  long Padded() const { return (count + 3) / 4 * 4; }
};

class NeighbourSearch {
 public:
  // x: n x p predictor values (already scaled), column after column; not copied.
  NeighbourSearch(const double* x, long n, const LocalSettings& settings);

  // The neighbours of centre x0 with the cases' weights w and responses y (y may be null). The
  // radius is found when it is not positive on entry and then returned, so later fits at the
  // same centre can reuse it. False, with the reason, for a neighbourhood of zero width.
  bool Find(const double* x0, const double* w, const double* y, double& radius, Neighbours& out,
            std::string& error) const;

  // The cases in an order in which each is near the one before, for visiting them all: the
  // radii bracket each other closely then.
  const std::vector<long>& VisitOrder() const { return visitOrder_; }

 private:
  // Sorted-window search: the radius and the run [first, last) of the sorted cases inside it.
  double WindowRadius(double centre) const;
  void WindowRun(double centre, double r2, long& first, long& last) const;
  // Two predictors of distance: the radius selected among all squared distances, then the cases inside.
  double SelectedRadius(const double* x0, Neighbours& out) const;

  const double* x_;
  long n_;
  LocalSettings settings_;
  long q_;
  int localCount_ = 0;  // predictors of distance
  int local_ = 0;       // the one predictor of distance, when only one
  std::vector<long> order_;     // cases sorted along it
  std::vector<double> sorted_;  // its values in that order
  std::vector<long> visitOrder_;
};

}  // namespace loesslib
