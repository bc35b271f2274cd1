/*
 * Picks the places on one polyline where its value text may sit, and the text alignment that goes
 * with each place. FindContourLabelSpot tries an end well inside the plot, then a piece near the
 * middle, then a chord over three pieces, and finally settles for the middle piece with centred
 * text. ContourLabelSpots puts that answer first and appends further places for a caller that has
 * to avoid collisions. One verdict on steepness, taken over the whole line, governs both the
 * alignments and the direction a piece must follow.
 */
#include "plots/xy/contours/ContourLabels.h"

#include <cmath>

namespace graph::plots {

namespace {

// steep is the verdict for the whole line, not for the piece being tested; size is the font size,
// in the same units as the points.
struct Shape {
  bool steep;
  float size;
};

bool StrictlyInside(const WorldRect& r, const Position& p) {
  return p.x > r.left && p.x < r.right && p.y > r.bottom && p.y < r.top;
}

// The plot less room for a label at a line's end.
WorldRect InnerPlot(const WorldRect& plot, float labelSize) {
  // With a font size of 2, a plot from 0 to 100 shrinks to 5 to 95. One narrower than 10 turns
  // inside out, StrictlyInside then rejects every point, and no end is chosen.
  WorldRect inner = plot;
  inner.left += 2.5f * labelSize;
  inner.right -= 2.5f * labelSize;
  inner.bottom += 2.5f * labelSize;
  inner.top -= 2.5f * labelSize;
  return inner;
}

bool IsOpen(const std::vector<Position>& p) { return std::hypot(p.back().x - p[0].x, p.back().y - p[0].y) > 0.01f; }

// Sums the travel in each direction instead of comparing the ends, so a closed line gets a verdict
// too. Travel of 2 across and 6 up gives 3, which is steep; the first test also keeps the division
// away from zero.
bool IsSteep(const std::vector<Position>& p) {
  float sumX = 0, sumY = 0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    sumX += std::fabs(p[i].x - p[i - 1].x);
    sumY += std::fabs(p[i].y - p[i - 1].y);
  }
  return sumX < 0.001f || sumY / sumX >= 3;
}

// A piece (or chord) runs along the line's main direction and is long enough for the text.
bool Accepts(const Shape& shape, const Position& a, const Position& b) {
  const float dx = std::fabs(b.x - a.x);
  const float dy = std::fabs(b.y - a.y);
  // With size 2 a steep line needs a rise of at least 2, a flat one a run of at least 3.2, as text
  // is wider than high.
  if (shape.steep) return dy >= shape.size && (dx <= 0.0001f || dy / dx > 3);
  return dx >= 1.6f * shape.size && (dy <= 0.0001f || dx / dy > 3);
}

ContourLabelSpot OnPiece(const std::vector<Position>& p, std::size_t m, bool steep) {
  const float dx = p[m + 1].x - p[m].x;
  const float dy = p[m + 1].y - p[m].y;
  ContourLabelSpot spot;
  spot.at = Position((p[m].x + p[m + 1].x) / 2, (p[m].y + p[m + 1].y) / 2);
  spot.vertical = steep ? kAlignBaseline : kAlignBottom;
  // On a piece rising to the right the text ends at the midpoint and so keeps to the free upper
  // left; on a falling one it starts there.
  spot.horizontal = dx * dy > 0 ? kAlignRight : kAlignLeft;
  return spot;
}

// At the first point, the text pointing away from the line.
ContourLabelSpot AtFirst(const std::vector<Position>& p, bool steep) {
  ContourLabelSpot spot{p[0], kAlignLeft, kAlignBaseline};
  if (steep) {
    spot.horizontal = kAlignCentre;
    // A line that climbs from its first point gets the text hanging below that point, clear of the
    // line.
    spot.vertical = p[1].y > p[0].y ? kAlignTop : kAlignBottom;
  } else {
    spot.horizontal = p[1].x > p[0].x ? kAlignRight : kAlignLeft;
  }
  return spot;
}

ContourLabelSpot AtLast(const std::vector<Position>& p, bool steep) {
  const Position& last = p.back();
  const Position& before = p[p.size() - 2];
  ContourLabelSpot spot{last, kAlignLeft, kAlignBaseline};
  if (steep) {
    spot.horizontal = kAlignCentre;
    spot.vertical = last.y < before.y ? kAlignTop : kAlignBottom;
  } else {
    spot.horizontal = last.x < before.x ? kAlignRight : kAlignLeft;
  }
  return spot;
}

// The accepted piece nearest the middle piece b, searching outwards.
std::optional<std::size_t> PieceNearMiddle(const std::vector<Position>& p, const Shape& shape, std::size_t b) {
  // At equal distance the lower index wins. d stops at b, so the unsigned b - d cannot wrap.
  for (std::size_t d = 0; d <= b; ++d) {
    if (Accepts(shape, p[b - d], p[b - d + 1])) return b - d;
    if (d > 0 && b + d + 1 < p.size() && Accepts(shape, p[b + d], p[b + d + 1])) return b + d;
  }
  return std::nullopt;
}

// The same over chords k-1 .. k+2, which let a wiggly line carry its label on piece k.
std::optional<std::size_t> ChordNearMiddle(const std::vector<Position>& p, const Shape& shape, std::size_t b) {
  // With 6 points b is 2, and the chords tried are points 1 to 4, 0 to 3, then 2 to 5.
  for (std::size_t d = 0; d < b; ++d) {
    const std::size_t low = b - d;
    if (low >= 1 && low + 2 < p.size() && Accepts(shape, p[low - 1], p[low + 2])) return low;
    const std::size_t high = b + d;
    if (d > 0 && high + 2 < p.size() && Accepts(shape, p[high - 1], p[high + 2])) return high;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ContourLabelSpot> FindContourLabelSpot(const std::vector<Position>& p, float labelSize,
                                                     bool extrapolated, const WorldRect& plot) {
  if (p.size() < 2) return std::nullopt;
  const Shape shape{IsSteep(p), labelSize};
  if (p.size() == 2) return OnPiece(p, 0, shape.steep);

  if (!extrapolated && IsOpen(p)) {
    const WorldRect inner = InnerPlot(plot, labelSize);
    if (StrictlyInside(inner, p[0])) return AtFirst(p, shape.steep);
    if (StrictlyInside(inner, p.back())) return AtLast(p, shape.steep);
  }
  // Pieces are numbered by their first point: 7 points make pieces 0 to 5, and b is 2.
  const std::size_t b = (p.size() - 2) / 2;
  if (auto m = PieceNearMiddle(p, shape, b)) return OnPiece(p, *m, shape.steep);
  if (p.size() >= 4)
    if (auto m = ChordNearMiddle(p, shape, b)) return OnPiece(p, *m, shape.steep);
  // No piece or chord has room, so the text is centred on the line itself.
  ContourLabelSpot middle = OnPiece(p, b, shape.steep);
  middle.horizontal = kAlignCentre;
  middle.vertical = kAlignBaseline;
  return middle;
}

std::vector<ContourLabelSpot> ContourLabelSpots(const std::vector<Position>& p, float labelSize, bool extrapolated,
                                                const WorldRect& plot) {
  std::vector<ContourLabelSpot> spots;
  const std::optional<ContourLabelSpot> first = FindContourLabelSpot(p, labelSize, extrapolated, plot);
  if (!first) return spots;
  spots.push_back(*first);
  const bool steep = IsSteep(p);
  const WorldRect inner = InnerPlot(plot, labelSize);
  const bool open = IsOpen(p);
  // An end already chosen as the first spot is not offered twice.
  if (open && StrictlyInside(inner, p[0]) && !(first->at == p[0])) spots.push_back(AtFirst(p, steep));
  if (open && StrictlyInside(inner, p.back()) && !(first->at == p.back())) spots.push_back(AtLast(p, steep));
  const std::size_t last = p.size() - 2;
  const std::size_t b = last / 2;
  // With 5 points last is 3 and b is 1, giving pieces 1, 0, 2, 3. The longer upper half sets the
  // loop's limit.
  for (std::size_t d = 0; d <= last - b; ++d) {
    if (d <= b) spots.push_back(OnPiece(p, b - d, steep));
    if (d > 0) spots.push_back(OnPiece(p, b + d, steep));
  }
  return spots;
}

}  // namespace graph::plots
