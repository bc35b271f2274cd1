#pragma once
// Detrending by segments: an earlier axis is cut into equal segments, and every transition
// step subtracts from each sample's trial score the smoothed mean score of its segment.
#include <array>
#include <span>
#include <vector>

#include "ordination/AxisProblem.h"

namespace engine {

// Segment (3 .. slots - 2, with two empty guard slots at either end) of every sample on an
// axis with scores a; slots is the number of segments + 4.
std::vector<int> segAssign(std::span<const double> a, int slots);

// Subtracts from x the smoothed, R-weighted mean of x in each sample's segment.
void detSeg(std::span<double> x, std::span<const double> r, std::span<const int> seg, int slots);

// The detrending of the transition step, over the segments of the axes extracted so far.
class SegmentDetrender : public SegmentDetrending {
 public:
  SegmentDetrender(std::span<const double> sampleTotals, int segments)
      : totals_(sampleTotals), slots_(segments + 4) {}
  // After an axis is extracted: record its samples' segments.
  void assign(int axis, std::span<const double> scores) { segments_[static_cast<std::size_t>(axis)] = segAssign(scores, slots_); }
  void detrend(std::span<double> x, int axis) override { detSeg(x, totals_, segments_[static_cast<std::size_t>(axis)], slots_); }

 private:
  std::span<const double> totals_;
  int slots_;
  std::array<std::vector<int>, 3> segments_;
};

}  // namespace engine
