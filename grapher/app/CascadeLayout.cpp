/*
 * Computes one window size for the whole cascade, then places the windows along a wrapping
 * diagonal.
 */
#include "app/CascadeLayout.h"

#include <algorithm>

namespace gradplot {

std::vector<WindowBox> cascadeLayout(int count, int roomWidth, int roomHeight, int step) {
  std::vector<WindowBox> boxes;
  if (count <= 0 || roomWidth <= 0 || roomHeight <= 0) return boxes;
  step = std::max(1, step);
  const int spread = (count - 1) * step;
  // With 20 windows in 900 x 600 and step 30 the spread is 570, so the size stops at 600 x 400;
  // run is 200 / 30 + 1 = 7, and the eighth window is back at 0, 0.
  const int width = std::clamp(roomWidth - spread, roomWidth * 2 / 3, roomWidth);
  const int height = std::clamp(roomHeight - spread, roomHeight * 2 / 3, roomHeight);
  // How many windows fit down the diagonal before the cascade starts again.
  const int run = std::min(roomWidth - width, roomHeight - height) / step + 1;
  boxes.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int offset = (i % run) * step;
    boxes.push_back({offset, offset, width, height});
  }
  return boxes;
}

}  // namespace gradplot
