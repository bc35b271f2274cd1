/*
 * Joins, thins, smooths and serializes a run of points, changing them in place. Closeness scales
 * with the line's width: 1% of it for joining and closing, 10% for thinning. The comparisons are
 * strict, so with zero width no points count as near.
 */
#include "graph/geometry/PolyLine.h"

#include <algorithm>
#include <cmath>

#include "graph/archive/GraphObject.h"
#include "graph/geometry/TensionSpline.h"

namespace graph {

namespace {
float Distance(const Position& a, const Position& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

bool PolyLine::Join(const PolyLine& other, bool atEnd, bool reversed) {
  // Working on a copy leaves other unreversed and lets a line be joined to itself.
  std::vector<Position> run = other.points_;
  if (reversed) std::reverse(run.begin(), run.end());
  const float tol = 0.01f * width_;
  if (atEnd) {
    // Drops the shared point so it isn't stored twice; with width 100, ends less than 1 apart
    // count as shared. A single-point run is kept whole.
    if (run.size() >= 2 && IsNearLast(run.front(), tol)) run.erase(run.begin());
    points_.insert(points_.end(), run.begin(), run.end());
  } else {
    if (run.size() >= 2 && IsNearFirst(run.back(), tol)) run.pop_back();
    points_.insert(points_.begin(), run.begin(), run.end());
  }
  return true;
}

bool PolyLine::IsNearFirst(const Position& p, float tol) const {
  return !points_.empty() && Distance(points_.front(), p) < tol;
}

bool PolyLine::IsNearLast(const Position& p, float tol) const {
  return !points_.empty() && Distance(points_.back(), p) < tol;
}

float PolyLine::GetBoxArea() const {
  if (points_.size() < 3) return 0;
  const auto [minX, maxX] = std::minmax_element(points_.begin(), points_.end(),
                                                [](auto& a, auto& b) { return a.x < b.x; });
  const auto [minY, maxY] = std::minmax_element(points_.begin(), points_.end(),
                                                [](auto& a, auto& b) { return a.y < b.y; });
  return (maxY->y - minY->y) * (maxX->x - minX->x);
}

bool PolyLine::IsClosed() const {
  return points_.size() >= 4 && IsNearFirst(points_.back(), 0.01f * width_);
}

bool PolyLine::RemoveNearPoints() {
  bool removed = false;
  bool again = true;
  while (again && points_.size() >= 2) {
    again = false;
    // The bound skips the final pair, so the first and last points always survive. With width 10,
    // x values 0, 0.5, 5 on a level line become 0, 5.
    for (std::size_t i = 0; i + 2 < points_.size(); ++i) {
      if (Distance(points_[i], points_[i + 1]) < 0.1f * width_) {
        points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        removed = again = true;
        // Erasing shifts the later points, so the scan restarts from the front.
        break;
      }
    }
  }
  return removed;
}

bool PolyLine::Flatten(const FlattenInfo& info) {
  if (info.pointsPerSegment < FlattenInfo::kMinPointsPerSegment ||
      info.pointsPerSegment > FlattenInfo::kMaxPointsPerSegment)
    return true;
  std::vector<Position> smooth = TensionSpline(points_, info.tension, info.pointsPerSegment);
  // An empty result means no spline was made, and the old points stay.
  if (!smooth.empty()) points_ = std::move(smooth);
  return true;
}

void PolyLine::Serialize(Archive& ar) {
  ar.Io(width_);
  if (ar.IsStoring()) {
    ar.Write<std::uint32_t>(static_cast<std::uint32_t>(points_.size()));
    for (Position& p : points_) p.Serialize(ar);
  } else {
    const std::uint32_t n = ar.Read<std::uint32_t>();
    // Checked before any point is read: with 80 bytes remaining, a count of 11 is refused.
    if (n > ar.Remaining() / 8) throw ArchiveError("point count larger than the file");
    for (std::uint32_t i = 0; i < n; ++i) {
      Position p;
      p.Serialize(ar);
      points_.push_back(p);
    }
  }
}

}  // namespace graph
