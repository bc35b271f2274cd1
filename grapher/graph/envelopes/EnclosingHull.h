#pragma once
// The convex outline of a point set, found through a grid of cells so that each edge's search
// looks only at the cells beyond it, and a logarithmic test of whether a point lies inside. The
// points are judged in their box scaled to the unit square, so alike in any units.

#include <stdexcept>
#include <vector>

namespace graph {

// The points cannot carry a hull: fewer than 3 distinct points, all on one line, or too few
// outline vertices.
class HullError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether a hull can be tried: 3 points that differ, not all on the line of the first two.
bool CanBuildHull(const std::vector<float>& x, const std::vector<float>& y);

class EnclosingHull {
 public:
  // Throws HullError when the outline or the inside test cannot be built.
  EnclosingHull(const std::vector<float>& x, const std::vector<float>& y);
  virtual ~EnclosingHull() = default;

  bool Contains(float x, float y) const;
  // The closed outline, counter-clockwise from the vertex of largest x - y.
  bool GetOutline(std::vector<float>& x, std::vector<float>& y) const;

 private:
  struct Vertex {
    double angle;
    double a, b, c;  // the line of the edge that ends here
  };
  void BuildOutline(std::vector<float> x, std::vector<float> y);
  void BuildInsideTest();

  std::vector<float> outlineX_;
  std::vector<float> outlineY_;
  // The points are judged in their box scaled to the unit square: the outline there, closed.
  double originX_ = 0, originY_ = 0, scaleX_ = 1, scaleY_ = 1;
  std::vector<double> boxX_, boxY_;
  double centreX_ = 0;
  double centreY_ = 0;
  double tolerance_ = 0;
  double wrap_ = -1;
  std::vector<Vertex> vertices_;  // ordered by angle: the tree is the sorted array itself
};

}  // namespace graph
