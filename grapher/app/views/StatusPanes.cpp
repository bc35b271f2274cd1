/*
 * Turns the pointer position and the tool number into status text.
 */
#include "app/views/StatusPanes.h"

#include <cstdio>

namespace gradplot {

namespace {
// Values from -2 to 2 pass unchanged: 1.5 stays 1.5, while 2.5 becomes 1 and -3 becomes 0.
double Clamp(double v) { return v < -2 ? 0 : v > 2 ? 1 : v; }
}  // namespace

std::string CoordinateText(double x, double y) {
  char text[64];
  std::snprintf(text, sizeof text, "[%6.3f,%6.3f]", Clamp(x), Clamp(y));
  return text;
}

const char* ToolName(int tool) {
  switch (tool) {
    case kToolLabel: return "LABEL";
    case kToolArrow: return "ARROW";
    case kToolLine: return "LINE";
    default: return "SELECT";
  }
}

}  // namespace gradplot
