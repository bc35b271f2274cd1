#include "plots/xy/items/LabelGap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "graph/objects/GrLabel.h"

namespace graph::plots {

namespace {

// The part of the segment from a to b (parameters 0 to 1) inside the box, by clipping the
// segment's parameter against each side; none when the part has no length.
std::optional<std::pair<float, float>> InsideInterval(const Position& a, const Position& b, const WorldRect& box) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  float from = 0, to = 1;
  // Each side keeps where p t <= q.
  const std::pair<float, float> sides[] = {
      {-dx, a.x - box.left}, {dx, box.right - a.x}, {-dy, a.y - box.bottom}, {dy, box.top - a.y}};
  for (const auto& [p, q] : sides) {
    if (p == 0) {
      if (q < 0) return std::nullopt;
      continue;
    }
    const float t = q / p;
    if (p < 0)
      from = std::max(from, t);
    else
      to = std::min(to, t);
  }
  if (!(from < to)) return std::nullopt;
  return std::pair{from, to};
}

Position Along(const Position& a, const Position& b, float t) {
  return Position(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

// A line along the box's edge, as under a label standing on it, only touches it.
bool PassesThrough(const std::vector<Position>& line, const WorldRect& box) {
  const float touch = 1e-4f * std::min(box.right - box.left, box.top - box.bottom);
  WorldRect inside = box;
  inside.left += touch;
  inside.right -= touch;
  inside.bottom += touch;
  inside.top -= touch;
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    if (InsideInterval(line[i], line[i + 1], inside)) return true;
  return false;
}

}  // namespace

LinePieces LinePiecesBesideLabel(const std::vector<Position>& line, const WorldRect& textBox, float margin) {
  if (line.size() < 2 || !PassesThrough(line, textBox)) return {line};
  WorldRect gap = textBox;
  gap.left -= margin;
  gap.right += margin;
  gap.bottom -= margin;
  gap.top += margin;
  LinePieces pieces;
  std::vector<Position> piece{line.front()};
  const auto close = [&pieces, &piece] {
    if (piece.size() >= 2) pieces.push_back(piece);
    piece.clear();
  };
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Position& a = line[i];
    const Position& b = line[i + 1];
    const std::optional<std::pair<float, float>> inside = InsideInterval(a, b, gap);
    if (!inside) {
      if (piece.empty()) piece.push_back(a);
      piece.push_back(b);
      continue;
    }
    const auto [from, to] = *inside;
    if (from > 0) {
      if (piece.empty()) piece.push_back(a);
      piece.push_back(Along(a, b, from));
    }
    close();
    if (to < 1) piece = {Along(a, b, to), b};
  }
  close();
  // A closed line cut once is one piece from the gap round to the gap.
  const bool closed = line.front() == line.back();
  if (closed && pieces.size() > 1 && pieces.front().front() == line.front() && pieces.back().back() == line.back()) {
    pieces.back().insert(pieces.back().end(), pieces.front().begin() + 1, pieces.front().end());
    pieces.erase(pieces.begin());
  }
  return pieces;
}

LinePieces LinePiecesBesideLabel(const std::vector<Position>& line, const CGrLabel& label) {
  return LinePiecesBesideLabel(line, label.TextBox(), 0.25f * label.attributes.fontSize);
}

bool LineStaysVisible(const LinePieces& pieces, float shortest) {
  const auto length = [](const std::vector<Position>& piece) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < piece.size(); ++i)
      sum += std::hypot(piece[i + 1].x - piece[i].x, piece[i + 1].y - piece[i].y);
    return sum;
  };
  return !pieces.empty() &&
         std::all_of(pieces.begin(), pieces.end(), [&](const auto& piece) { return length(piece) >= shortest; });
}

}  // namespace graph::plots
