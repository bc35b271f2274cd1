#pragma once
// printf formats for numbers shown in diagrams and dialogs, chosen from the values themselves.
#include <string>
#include <vector>

namespace grapher {

// The format of an axis's tick labels; more optionally adds the values of a second axis.
std::string GetTickLabelFormat(const std::vector<float>& values, const std::vector<float>* more = nullptr);
// The format of values printed as labels.
std::string GetValueFormat(const std::vector<float>& values);
// Removes the zeros after the point (and a bare point); false when the text has no point.
bool TrimTrailingZeros(std::string& text);
// A number printed with "%f" and trimmed of its trailing zeros.
std::string FormatTrimmed(double value);

}  // namespace grapher
