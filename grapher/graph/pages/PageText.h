#pragma once
// Numbers as the settings and attribute pages show them.
#include <string>

namespace graph {

// printf with one number, trailing zeros (and a bare point) removed.
std::string TrimmedNumber(const char* format, double value);
// The number at the beginning of a text, as C's atof reads it (0 when there is none).
double LeadingNumber(const std::string& text);

}  // namespace graph
