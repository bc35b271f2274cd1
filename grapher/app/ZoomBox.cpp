/*
 * Translates between the zoom box's items and zoom factors, both ways; the two fits take their
 * percentages from the view.
 */
#include "app/ZoomBox.h"

#include <cmath>
#include <utility>

namespace gradplot {
namespace {

constexpr double kPresets[] = {1.0, 0.25, 0.5, 0.75, 1.5, 3.0};

bool near(double a, double b) { return std::fabs(a - b) <= 0.01; }

}  // namespace

ZoomSetting zoomOfItem(int index, int pageWidthPercent, int wholePagePercent) {
  if (index == 6) return {wholePagePercent * 0.01, ZoomMode::WholePage};
  if (index == 7) return {pageWidthPercent * 0.01, ZoomMode::PageWidth};
  // An index outside 0..7 falls back to item 0, 100 %.
  return {kPresets[index >= 0 && index < 6 ? index : 0], ZoomMode::Percent};
}

// When the whole page fits at 50 %, a factor of 0.5 gives item 6, not 2.
int itemOfZoom(double factor, int pageWidthPercent, int wholePagePercent) {
  // The order decides between items that show the same zoom.
  const std::pair<double, int> order[] = {{1.0, 0},  {wholePagePercent * 0.01, 6}, {pageWidthPercent * 0.01, 7},
                                          {0.25, 1}, {0.5, 2}, {0.75, 3}, {1.5, 4}, {3.0, 5}};
  for (const auto& [zoom, item] : order)
    if (near(factor, zoom)) return item;
  return -1;
}

}  // namespace gradplot
