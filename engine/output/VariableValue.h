#pragma once
// A variable's mean and standard deviation as the engine's tables show them: with four
// decimals where the larger of the two shows four significant digits that way, else in
// exponent form with four significant digits, so that values in small units never read as 0
// and values in large units never overflow the field. A zero is written 0.0000.
#include <string>

namespace engine {

// `value` in a field of `width`; `largest`: the larger magnitude of the values shown alike.
std::string editVariableValue(double value, double largest, int width);

}  // namespace engine
