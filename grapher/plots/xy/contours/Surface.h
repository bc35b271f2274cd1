#pragma once
// Contour lines of values on a regular grid: traced level by level through the grid's cells,
// split where they leave the data's hull, and turned into graph objects with value labels.

#include <memory>
#include <vector>

#include "graph/geometry/FlattenInfo.h"
#include "graph/geometry/WorldRect.h"
#include "graph/geometry/Scaling.h"
#include "plots/xy/contours/Isoline.h"
#include "plots/xy/XYDrawing.h"

namespace graph {
class CDiagrComposite;
class EnclosingHull;
}  // namespace graph

namespace graph::plots {

// A regular grid of nx x ny nodes over [x0, x1] x [y0, y1]; node (i, j) lies at
// (x0 + i dx, y0 + j dy) and its value at position i ny + j.
struct SurfaceGrid {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  int nx = 0, ny = 0;
  float Dx() const { return (x1 - x0) / static_cast<float>(nx - 1); }
  float Dy() const { return (y1 - y0) / static_cast<float>(ny - 1); }
};

class ContourSurface {
 public:
  virtual ~ContourSurface() = default;

  // Traces every level. False, creating nothing, for a grid of fewer than 2 x 2 nodes, a value
  // count other than nx ny, or levels or a range that are not finite. Without a hull every
  // point counts as inside the data.
  bool Create(const SurfaceGrid& grid, const std::vector<double>& levels, const std::vector<float>& values,
              const FlattenInfo& smoothing, float smallestIsleArea, bool extrapolated,
              const EnclosingHull* hull);
  // One composite per level that has lines, each with its lines and value labels; labels stand
  // inside the grid's range (the drawing's plot rectangle is not used) and clear of the drawing's
  // placed boxes, searched for along each line; a level left without any label is named in the
  // drawing's unplaced labels. A level's label has the digits it needs to read back, in any units.
  bool CreateComposite(const XYDrawing& drawing, CDiagrComposite& target, int itemKind) const;

  // Loading refuses counts larger than the bytes left could hold.
  void Serialize(Archive& ar);
  void CopyFrom(const ContourSurface& other);

  const std::vector<std::unique_ptr<Isoline>>& Isolines() const { return isolines_; }
  const std::vector<double>& Levels() const { return levels_; }
  // The distance within which the pieces of its lines join: the step of its grid, in the
  // predictors' own units. Graph files store it; one read from an older file (which stored
  // 1e-6 whatever the units) is kept as read, as its lines keep the tolerance they were joined by.
  float Tolerance() const { return tolerance_; }
  const SurfaceGrid& Grid() const { return grid_; }

 private:
  // The grid's range in world units, where labels are kept off the edges.
  WorldRect WorldRange(const Scaling& dataToWorld) const;

  std::vector<std::unique_ptr<Isoline>> isolines_;
  std::vector<double> levels_;  // of each isoline, as the caller gave it
  float tolerance_ = 0;
  SurfaceGrid grid_;
  bool extrapolated_ = false;
};

}  // namespace graph::plots
