#pragma once
// Traces the lines of one level through the cells of a grid: every crossing of a cell's sides
// is used once, lines from the border first, then the closed ones.

#include <vector>

#include "plots/xy/contours/Surface.h"

namespace graph::plots {

class ContourTracer {
 public:
  // values: nx ny grid values, node (i, j) at i ny + j.
  ContourTracer(const SurfaceGrid& grid, const std::vector<float>& values);
  // The traced lines of the level, each as its points in order.
  std::vector<std::vector<Position>> Trace(double level);

 private:
  // Sides of a cell: 1 left, 2 top, 3 right, 4 bottom.
  struct Crossing {
    Position at;
    int side = 0;
  };
  // A cell's crossings, paired 0-1 and 2-3; a pair is used once.
  struct Cell {
    Crossing crossing[4];
    int count = 0;
    bool used[2] = {false, false};
    int Remaining() const { return (count >= 2 && !used[0] ? 2 : 0) + (count == 4 && !used[1] ? 2 : 0); }
  };

  float Value(int i, int j) const { return values_[static_cast<std::size_t>(i) * ny_ + j]; }
  float NodeX(int i) const { return grid_.x0 + static_cast<float>(i) * dx_; }
  float NodeY(int j) const { return grid_.y0 + static_cast<float>(j) * dy_; }
  std::size_t CellIndex(int i, int j) const { return static_cast<std::size_t>(i) * (ny_ - 1) + j; }
  void FindCrossings(double level);
  void FindCellCrossings(int i, int j, double level);
  bool OnBorder(int i, int j, int side) const;
  std::vector<Position> TraceFrom(int i, int j, int index);

  SurfaceGrid grid_;
  std::vector<float> values_;
  int ny_;
  float dx_, dy_;
  std::vector<Cell> cells_;
};

}  // namespace graph::plots
