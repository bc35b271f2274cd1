#pragma once
// Nonlinear rescaling: an axis is expressed in units of the average within-sample standard
// deviation of the species scores, then stretched and shrunk locally so that this standard
// deviation becomes about equal all along it. Its length is the length of gradient.
#include <span>
#include <vector>

#include "ordination/AxisProblem.h"

namespace engine {

class Engine;

// Per-segment statistics over g segments: shifts x and u so that the lowest sample scores 0,
// and returns the within-segment sums of variance v and effective counts s (1-based, size g+1).
struct SegmentStatistics {
  std::vector<double> v, s;
};
SegmentStatistics segStat(std::span<double> x, std::span<double> u, int g, const AxisProblem& problem);

// Smooths v(1..g) by repeated 1-2-1 passes until three passes in a row met no value <= 0 in
// v(2..g), or 50 passes; returns the number of passes made.
int smooth121(std::vector<double>& v, int g);

// The segment count of the nonlinear step for a gradient of length l: INT(5 l) + 1 in 10..45.
int nonlinearSegments(double length);

// The segment of g (1-based) that holds position t, counted in segment widths from 0:
// INT(t) + 1 in 1..g, a position outside (or not a number) in the nearer end segment.
int segmentAt(double t, int g);

class AxisRescaler : public AxisRescaling {
 public:
  AxisRescaler(Engine& engine, const AxisProblem& problem, double threshold)
      : engine_(engine), problem_(problem), threshold_(threshold) {}
  void rescale(AxisResult& axis, int axisIndex, bool print) override;

 private:
  Engine& engine_;
  const AxisProblem& problem_;
  double threshold_;
};

}  // namespace engine
