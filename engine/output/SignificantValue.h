#pragma once
// A value of the tabbed SOL layout, whose fields are separated: with its field's decimals
// where they show four significant digits, else with as many more as four need (up to four
// decimals), else in exponent form with four significant digits (0.2799E-04), so that no
// value in small units reads as 0. A value wider than its field is written whole.
#include <string>

namespace engine {

std::string editSignificantWhole(double value, int width, int decimals);

}  // namespace engine
