#pragma once
// Dashed lines drawn dash by dash, for wide lines whose pens cannot be dashed: the pattern in
// device units and a walker that lays it along segments, carrying it across vertices.

#include <vector>

#include "draw/DeviceContext.h"

namespace graph {

// Alternating dash and gap lengths in device units for a line of width w; empty for type 0.
std::vector<int> MakeDashPattern(bool compact, int width, unsigned type);

class DashedLine {
 public:
  DashedLine(draw::DeviceContext& dc, std::vector<int> pattern)
      : dc_(dc), pattern_(std::move(pattern)) {}
  void MoveTo(draw::Point p);
  // Walks the segment pixel by pixel only where it lies within reach of any page; beyond it
  // (a far vertex of a damaged file) nothing is drawn and nothing is walked.
  void LineTo(draw::Point p);

 private:
  void Walk(draw::Point end);

  draw::DeviceContext& dc_;
  std::vector<int> pattern_;
  std::size_t index_ = 0;
  int remaining_ = 0;
  draw::Point current_;
};

}  // namespace graph
