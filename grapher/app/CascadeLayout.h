#pragma once
// Where Window > Cascade puts the workspace's windows: one after another, each a title bar's
// height below and right of the one before, all of one size that keeps them usable.
#include <vector>

namespace gradplot {

struct WindowBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowBox&) const = default;
};

// For `count` windows in a workspace of roomWidth x roomHeight pixels, stepping `step` pixels:
// each window is as large as the room left beside the whole cascade, but never smaller than two
// thirds of the workspace; a cascade that runs out of room starts again at the top left.
std::vector<WindowBox> cascadeLayout(int count, int roomWidth, int roomHeight, int step);

}  // namespace gradplot
