#include "plots/xy/contours/ContourTracer.h"

#include <algorithm>

#include "project/numeric/ValueScale.h"

namespace graph::plots {

namespace {
constexpr int kOpposite[] = {0, 3, 4, 1, 2};
}

ContourTracer::ContourTracer(const SurfaceGrid& grid, const std::vector<float>& values)
    : grid_(grid), values_(values), ny_(grid.ny), dx_(grid.Dx()), dy_(grid.Dy()),
      cells_(static_cast<std::size_t>(grid.nx - 1) * (grid.ny - 1)) {}

std::vector<std::vector<Position>> ContourTracer::Trace(double level) {
  // A node exactly on the level would give its cells an odd number of crossings; moving it a
  // millionth off keeps every cell at two or four. Zero is moved by the level instead, as
  // nodes of exactly zero cannot be moved by scaling: by a millionth of the values' magnitude,
  // in whatever units they are.
  if (level == 0) level = grapher::SameValueTolerance(grapher::LargestMagnitude(values_));
  for (float& v : values_)
    if (v == level) v = static_cast<float>(v * 1.000001);
  FindCrossings(level);

  std::vector<std::vector<Position>> lines;
  const int nx = grid_.nx;
  for (int i = 0; i + 1 < nx; ++i)
    for (int j = 0; j + 1 < ny_; ++j) {
      Cell& cell = cells_[CellIndex(i, j)];
      for (int c = 0; c < cell.count && cell.Remaining() > 0; ++c) {
        if (cell.used[c / 2] || !OnBorder(i, j, cell.crossing[c].side)) continue;
        lines.push_back(TraceFrom(i, j, c));
        if (c >= 2) break;
      }
    }
  for (int i = 0; i + 1 < nx; ++i)
    for (int j = 0; j + 1 < ny_; ++j) {
      Cell& cell = cells_[CellIndex(i, j)];
      while (cell.Remaining() > 0) lines.push_back(TraceFrom(i, j, cell.used[0] ? 2 : 0));
    }
  return lines;
}

void ContourTracer::FindCrossings(double level) {
  for (int i = 0; i + 1 < grid_.nx; ++i)
    for (int j = 0; j + 1 < ny_; ++j) FindCellCrossings(i, j, level);
}

void ContourTracer::FindCellCrossings(int i, int j, double level) {
  Cell& cell = cells_[CellIndex(i, j)];
  cell = Cell{};
  const float ll = Value(i, j), ul = Value(i, j + 1), ur = Value(i + 1, j + 1), lr = Value(i + 1, j);
  const float left = NodeX(i), right = NodeX(i + 1), bottom = NodeY(j), top = NodeY(j + 1);
  struct Side {
    float a, b;
  };
  const Side sides[] = {{ll, ul}, {ul, ur}, {lr, ur}, {ll, lr}};
  for (int s = 0; s < 4; ++s) {
    const float a = sides[s].a, b = sides[s].b;
    // Not-a-number values never cross.
    if (!(std::min(a, b) <= level && level <= std::max(a, b)) || a == b) continue;
    const auto f = static_cast<float>((level - a) / (static_cast<double>(b) - a));
    Position at;
    switch (s + 1) {
      case 1: at = Position(left, bottom + f * (top - bottom)); break;
      case 2: at = Position(left + f * (right - left), top); break;
      case 3: at = Position(right, bottom + f * (top - bottom)); break;
      default: at = Position(left + f * (right - left), bottom); break;
    }
    cell.crossing[cell.count++] = Crossing{at, s + 1};
  }
  if (cell.count == 4) {
    // A saddle: the diagonal of the larger corner sum separates the two lines.
    if (!(lr + ul > ll + ur)) std::swap(cell.crossing[1], cell.crossing[3]);
  } else if (cell.count % 2 == 1) {
    // Only a node that is not a number leaves a cell with an odd count; its lone crossing
    // cannot be paired.
    cell.count -= 1;
  }
}

bool ContourTracer::OnBorder(int i, int j, int side) const {
  switch (side) {
    case 1: return i == 0;
    case 2: return j == ny_ - 2;
    case 3: return i == grid_.nx - 2;
    default: return j == 0;
  }
}

std::vector<Position> ContourTracer::TraceFrom(int i, int j, int index) {
  std::vector<Position> points{cells_[CellIndex(i, j)].crossing[index].at};
  for (;;) {
    Cell& cell = cells_[CellIndex(i, j)];
    if (cell.used[index / 2]) break;
    cell.used[index / 2] = true;
    const Crossing& exit = cell.crossing[index ^ 1];
    points.push_back(exit.at);
    if (exit.at == points.front()) break;  // closed
    switch (exit.side) {
      case 1: --i; break;
      case 2: ++j; break;
      case 3: ++i; break;
      default: --j; break;
    }
    if (i < 0 || j < 0 || i > grid_.nx - 2 || j > ny_ - 2) break;
    const Cell& next = cells_[CellIndex(i, j)];
    index = -1;
    for (int c = 0; c < next.count && index < 0; ++c)
      if (!next.used[c / 2] && next.crossing[c].side == kOpposite[exit.side]) index = c;
    if (index < 0) break;
  }
  return points;
}

}  // namespace graph::plots
