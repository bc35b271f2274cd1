#pragma once
// Numbers as the settings and attribute pages show them.
#include <optional>
#include <string>

namespace graph {

// printf with one number, trailing zeros (and a bare point) removed.
std::string TrimmedNumber(const char* format, double value);
// A spin step of an edit whose spin position is the value / unit within lo..hi (the text read as
// every typed number is, 0 when it holds none): the new text in `format`, trimmed, or nothing
// when the step leaves the spin's range.
std::optional<std::string> StepEdit(const std::string& text, int change, double unit, int lo, int hi,
                                    const char* format);

}  // namespace graph
