#pragma once
// The traced pieces of one contour level, inside the data's region (interpolated) and outside
// it (extrapolated), joined where they meet, smoothed and freed of tiny closed islands.

#include <memory>
#include <vector>

#include "graph/archive/GraphObject.h"
#include "graph/geometry/FlattenInfo.h"
#include "graph/geometry/PolyLine.h"

namespace graph::plots {

class Isoline {
 public:
  using Segments = std::vector<std::unique_ptr<PolyLine>>;

  Isoline(double level = 0, float tolerance = 0) : level_(level), tolerance_(tolerance) {}
  virtual ~Isoline() = default;

  // Joins the points to a piece of the chosen list whose end lies within 0.01 t of theirs,
  // else starts a new piece.
  bool AddSegment(const std::vector<Position>& points, bool extrapolated);
  int SegmentCount() const { return static_cast<int>(interpolated_.size() + extrapolated_.size()); }
  // Smooths, drops near points and empty pieces, joins pieces within t, removes small isles.
  bool Finish(const FlattenInfo& smoothing, float smallestIsleArea);
  bool JoinSegments();
  bool RemoveSmallIsles(float smallestArea);

  // Loading refuses a count of pieces larger than the bytes left could hold.
  void Serialize(Archive& ar);
  std::unique_ptr<Isoline> Clone() const;

  double Level() const { return level_; }
  float Tolerance() const { return tolerance_; }
  const Segments& Interpolated() const { return interpolated_; }
  const Segments& Extrapolated() const { return extrapolated_; }

 private:
  double level_;
  float tolerance_;
  Segments interpolated_;
  Segments extrapolated_;
};

}  // namespace graph::plots
