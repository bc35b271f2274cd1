#pragma once
// The texts of a graph view's status panes: the pointer's diagram coordinates and the tool.

#include <string>

namespace gradplot {

enum GraphTool : int { kToolSelect = 0, kToolOutline = 1, kToolLabel = 2, kToolArrow = 3, kToolLine = 4 };

// "[%6.3f,%6.3f]"; a coordinate far outside the diagram (beyond -2 or 2) shows as 0 or 1.
std::string CoordinateText(double x, double y);
// "SELECT", "LABEL", "ARROW" or "LINE"; any other value is the selection tool.
const char* ToolName(int tool);

}  // namespace gradplot
