/*
 * Builds the closed convex outline of a set of points and then answers whether a point lies inside
 * it. The constructor scales the points to a unit box, drops duplicates and links eight extreme
 * points into a ring, pulling in the points found beyond each edge with the help of a grid. It
 * then orders the vertices by their angle about a centre, which lets Contains test a single edge.
 * The outline is kept twice, in the given units for GetOutline and in box units for the inside
 * test. Input that gives no outline throws HullError.
 */
#include "graph/envelopes/EnclosingHull.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace graph {

namespace {

// Points are judged in their box scaled to the unit square (UnitBox), so that these bounds hold
// in any units of either coordinate.
constexpr double kSameTurn = 0.000001;

// The lower corner of the points' box and its sides (1 for a side of no length).
struct UnitBox {
  UnitBox(const std::vector<float>& x, const std::vector<float>& y, std::size_t n) {
    if (n == 0) return;
    const auto [lowX, highX] = std::minmax_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    const auto [lowY, highY] = std::minmax_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    originX = *lowX, originY = *lowY;
    const double sideX = static_cast<double>(*highX) - *lowX, sideY = static_cast<double>(*highY) - *lowY;
    // A side of no length would otherwise make X and Y divide by zero.
    scaleX = sideX > 0 ? sideX : 1;
    scaleY = sideY > 0 ? sideY : 1;
  }
  double X(double x) const { return (x - originX) / scaleX; }
  double Y(double y) const { return (y - originY) / scaleY; }
  double originX = 0, originY = 0, scaleX = 1, scaleY = 1;
};

// Replaces the true angle by a number that rises anticlockwise from 0 towards 4 without
// trigonometry: right gives 0, up 1, left 2 and down 3. Only the order of these numbers matters.
double PseudoAngle(double dx, double dy) {
  if (dx == 0 && dy == 0) return 0;
  const double t = dy / (std::fabs(dx) + std::fabs(dy));
  if (dx >= 0) return dy >= 0 ? t : t + 4;
  return 2 - t;
}

// The grid of cells over the points, relative to the lowest corner of their box.
class PointGrid {
 public:
  // The grid keeps references to both lists, so they must outlive it. They must also start at 0,
  // because Column and Row scale without subtracting a minimum.
  PointGrid(const std::vector<double>& x, const std::vector<double>& y, int g) : x_(x), y_(y), g_(g) {
    const auto [minX, maxX] = std::minmax_element(x.begin(), x.end());
    const auto [minY, maxY] = std::minmax_element(y.begin(), y.end());
    if (*maxX - *minX <= 0 || *maxY - *minY <= 0) throw HullError("the points span no area");
    sx_ = g / (*maxX - *minX);
    sy_ = g / (*maxY - *minY);
    cells_.assign(static_cast<std::size_t>(g * g), {});
    // These start values mark an empty column, which Farthest recognises by a high_ below 0.
    low_.assign(static_cast<std::size_t>(g), g);
    high_.assign(static_cast<std::size_t>(g), -1);
    for (std::size_t i = 0; i < x.size(); ++i) {
      const int cx = Column(x[i]), cy = Row(y[i]);
      cells_[static_cast<std::size_t>(cx * g + cy)].push_back(static_cast<int>(i));
      low_[static_cast<std::size_t>(cx)] = std::min(low_[static_cast<std::size_t>(cx)], cy);
      high_[static_cast<std::size_t>(cx)] = std::max(high_[static_cast<std::size_t>(cx)], cy);
    }
  }
  int Column(double v) const { return Cell(v * sx_); }
  int Row(double v) const { return Cell(v * sy_); }

  // The farthest point beyond the edge a -> b (on its right-hand side), or -1.
  int Farthest(int a, int b) const {
    const double ax = x_[a], ay = y_[a], bx = x_[b], by = y_[b];
    // Twice the signed area of the triangle a, b, p: positive on the right of the edge and growing
    // with the distance from it. For (0,0) to (1,0), the point (0.5,-0.5) gives 0.5.
    auto f = [&](int p) { return (by - ay) * x_[p] + (ax - bx) * y_[p] + (bx * ay - ax * by); };
    const int c0 = std::min(Column(ax), Column(bx)), c1 = std::max(Column(ax), Column(bx));
    // Starting just below zero lets in points lying on the edge. Those must also fall between a
    // and b, or a point in line with the edge but past its end would be linked in.
    double best = -kSameTurn;
    int found = -1;
    for (int c = c0; c <= c1; ++c) {
      const auto cu = static_cast<std::size_t>(c);
      if (high_[cu] < 0) continue;
      int r0 = low_[cu], r1 = high_[cu];
      if (ax != bx) {
        // The edge's heights over the part of this column that it spans.
        const double xa = std::max(std::min(ax, bx), c / sx_);
        const double xb = std::min(std::max(ax, bx), (c + 1) / sx_);
        const double ya = ay + (by - ay) * (xa - ax) / (bx - ax);
        const double yb = ay + (by - ay) * (xb - ax) / (bx - ax);
        // Rows wholly on the inner side of the edge are left out. A vertical edge has no such
        // heights and has its whole column searched.
        if (bx > ax)
          r1 = std::min(r1, Row(std::max(ya, yb)));  // rightwards: the outer side is below
        else
          r0 = std::max(r0, Row(std::min(ya, yb)));
      }
      for (int r = r0; r <= r1; ++r) {
        for (int p : cells_[static_cast<std::size_t>(c * g_ + r)]) {
          // The ends themselves give 0 and would pass as lying between, so the linking loop would
          // never finish.
          if (p == a || p == b) continue;
          const double v = f(p);
          if (!(v > best)) continue;
          const bool between = (x_[p] - bx) * (x_[p] - ax) < kSameTurn && (y_[p] - ay) * (y_[p] - by) < kSameTurn;
          if (v > 0.0001 || between) {
            best = v;
            found = p;
          }
        }
      }
    }
    return found;
  }

 private:
  int Cell(double scaled) const {
    if (scaled < 0) return 0;
    // The largest coordinate scales to exactly g, one past the last cell, and is put into that
    // cell.
    return std::min(g_ - 1, static_cast<int>(scaled));
  }
  const std::vector<double>& x_;
  const std::vector<double>& y_;
  int g_;
  double sx_ = 1, sy_ = 1;
  std::vector<std::vector<int>> cells_;
  std::vector<int> low_, high_;
};

}  // namespace

// Looks for three points at least 0.0001 apart in x or y, and then for a point that far off the
// line through the first two. Lists of different lengths are compared up to the shorter one.
bool CanBuildHull(const std::vector<float>& fx, const std::vector<float>& fy) {
  const std::size_t n = std::min(fx.size(), fy.size());
  if (n < 3) return false;
  const UnitBox box(fx, fy, n);
  std::vector<double> x(n), y(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = box.X(fx[i]), y[i] = box.Y(fy[i]);
  std::vector<std::size_t> distinct{0};
  for (std::size_t i = 1; i < n && distinct.size() < 3; ++i) {
    const bool differs = std::all_of(distinct.begin(), distinct.end(), [&](std::size_t j) {
      return std::fabs(x[i] - x[j]) >= 0.0001 || std::fabs(y[i] - y[j]) >= 0.0001;
    });
    if (differs) distinct.push_back(i);
  }
  if (distinct.size() < 3) return false;
  const double x0 = x[distinct[0]], y0 = y[distinct[0]], x1 = x[distinct[1]], y1 = y[distinct[1]];
  for (std::size_t i = 0; i < n; ++i) {
    double off;
    // A vertical line has no slope to divide by, so the offset is measured sideways.
    if (std::fabs(x1 - x0) < 1e-12)
      off = x[i] - x0;
    else
      off = y[i] - (y0 + (y1 - y0) * (x[i] - x0) / (x1 - x0));
    if (std::fabs(off) >= 0.0001) return true;
  }
  return false;
}

EnclosingHull::EnclosingHull(const std::vector<float>& x, const std::vector<float>& y) {
  if (x.size() != y.size()) throw HullError("coordinate lists of different lengths");
  // The inside test reads the box vertices that BuildOutline leaves behind, so the order matters.
  BuildOutline(x, y);
  BuildInsideTest();
}

void EnclosingHull::BuildOutline(std::vector<float> fx, std::vector<float> fy) {
  const UnitBox box(fx, fy, fx.size());
  originX_ = box.originX, originY_ = box.originY, scaleX_ = box.scaleX, scaleY_ = box.scaleY;
  std::vector<double> x, y;
  std::vector<std::size_t> kept;  // the given point of each distinct one
  for (std::size_t i = 0; i < fx.size(); ++i) {
    const double bx = box.X(fx[i]), by = box.Y(fy[i]);
    bool duplicate = false;
    for (std::size_t j = 0; j < x.size() && !duplicate; ++j)
      duplicate = std::fabs(bx - x[j]) < kSameTurn && std::fabs(by - y[j]) < kSameTurn;
    if (!duplicate) x.push_back(bx), y.push_back(by), kept.push_back(i);
  }
  const int n = static_cast<int>(x.size());
  if (n < 3) throw HullError("fewer than 3 distinct points");
  const double minX = *std::min_element(x.begin(), x.end());
  const double minY = *std::min_element(y.begin(), y.end());
  for (int i = 0; i < n; ++i) x[i] -= minX, y[i] -= minY;
  // Aims at about four points a cell: 100 points give a grid of 5 by 5.
  const int g = n < 4 ? 1 : static_cast<int>(std::sqrt(n / 4.0));
  const PointGrid grid(x, y, std::max(1, g));

  auto extreme = [&](auto value) {
    int best = 0;
    for (int i = 1; i < n; ++i)
      if (value(i) > value(best)) best = i;
    return best;
  };
  // The extremes run anticlockwise from the lower right to the bottom, so each edge between them
  // has its outer side on the right, as Farthest expects.
  const int extremes[8] = {extreme([&](int i) { return x[i] - y[i]; }), extreme([&](int i) { return x[i]; }),
                           extreme([&](int i) { return x[i] + y[i]; }), extreme([&](int i) { return y[i]; }),
                           extreme([&](int i) { return y[i] - x[i]; }), extreme([&](int i) { return -x[i]; }),
                           extreme([&](int i) { return -x[i] - y[i]; }), extreme([&](int i) { return -y[i]; })};
  std::vector<int> next(static_cast<std::size_t>(n), -1);
  // Links a to b through every point beyond the edge, recursively.
  auto link = [&](auto& self, int a, int b) -> void {
    // The stretch from a to the farthest point is finished by recursion, then the loop goes on
    // from that point towards b until nothing lies beyond.
    for (int far = grid.Farthest(a, b); far >= 0; far = grid.Farthest(a, b)) {
      self(self, a, far);
      a = far;
    }
    next[static_cast<std::size_t>(a)] = b;
  };
  // The ring starts at the last extreme, so the loop ends where it began. A point that is several
  // extremes in a row is linked once.
  int current = extremes[7];
  for (int e : extremes) {
    if (e == current) continue;
    link(link, current, e);
    current = e;
  }
  if (current != extremes[7]) link(link, current, extremes[7]);

  const int start = extremes[0];
  int v = start;
  for (int guard = 0; guard <= n; ++guard) {
    // Copied from the given points, so the outline carries no rounding from the scaling.
    outlineX_.push_back(fx[kept[static_cast<std::size_t>(v)]]);
    outlineY_.push_back(fy[kept[static_cast<std::size_t>(v)]]);
    boxX_.push_back(x[v] + minX);
    boxY_.push_back(y[v] + minY);
    v = next[static_cast<std::size_t>(v)];
    if (v < 0) throw HullError("the outline does not close");
    if (v == start) break;
  }
  outlineX_.push_back(outlineX_.front());
  outlineY_.push_back(outlineY_.front());
  boxX_.push_back(boxX_.front());
  boxY_.push_back(boxY_.front());
}

void EnclosingHull::BuildInsideTest() {
  if (boxX_.size() < 4) throw HullError("fewer than 3 outline vertices");
  // The closing copy of the first vertex is left out, or it would weigh twice in the centre.
  const std::size_t n = boxX_.size() - 1;
  for (std::size_t i = 0; i < n; ++i) centreX_ += boxX_[i], centreY_ += boxY_[i];
  centreX_ /= double(n);
  centreY_ /= double(n);
  tolerance_ = (std::fabs(centreX_) + std::fabs(centreY_)) * 0.0000001 * 0.5;
  std::vector<std::size_t> order(n);
  std::vector<double> angles(n);
  for (std::size_t i = 0; i < n; ++i) {
    order[i] = i;
    angles[i] = PseudoAngle(boxX_[i] - centreX_, boxY_[i] - centreY_);
  }
  // When the first and last angles lie far apart, the jump from 4 to 0 falls between them and
  // nothing is shifted. Otherwise it falls inside the list: 3, 0.5, 1.5, 2.5 gives a wrap of 2.5
  // and becomes 3, 4.5, 5.5, 6.5, sorted as the binary search needs.
  wrap_ = std::fabs(angles.front() - angles.back()) >= 2 ? -1 : std::min(angles.front(), angles.back());
  for (double& a : angles)
    if (a <= wrap_) a += 4;
  if (angles.front() > angles.back()) std::reverse(order.begin(), order.end());
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = order[k], prev = order[(k + n - 1) % n];
    // Each vertex carries the line of the edge that ends at it, with a value below zero on the
    // inner side.
    vertices_.push_back({angles[i], boxY_[i] - boxY_[prev], boxX_[prev] - boxX_[i],
                         boxY_[prev] * boxX_[i] - boxY_[i] * boxX_[prev]});
  }
}

// Scales the point as the outline was scaled, finds the edge its direction from the centre
// crosses, and checks the side of that edge. The small tolerance lets points on the outline count
// as inside.
bool EnclosingHull::Contains(float fx, float fy) const {
  const double x = (fx - originX_) / scaleX_, y = (fy - originY_) / scaleY_;
  double angle = PseudoAngle(x - centreX_, y - centreY_);
  if (angle < wrap_) angle += 4;
  // The edge that ends at the first vertex beyond the point's angle (the first vertex's edge
  // comes from the last one).
  auto it = std::upper_bound(vertices_.begin(), vertices_.end(), angle,
                             [](double a, const Vertex& v) { return a < v.angle; });
  if (it == vertices_.end()) it = vertices_.begin();
  const std::size_t last = static_cast<std::size_t>(it - vertices_.begin());
  const Vertex& v = vertices_[last];
  return v.a * x + v.b * y + v.c < tolerance_;
}

bool EnclosingHull::GetOutline(std::vector<float>& x, std::vector<float>& y) const {
  if (outlineX_.size() < 3 || outlineX_.size() != outlineY_.size()) return false;
  x = outlineX_;
  y = outlineY_;
  return true;
}

}  // namespace graph
