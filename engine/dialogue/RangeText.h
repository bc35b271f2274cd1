#pragma once
// The line that shows a question's valid answers, with the default in brackets:
// ' Range of valid answers:       0      [1]      2 '.
#include <string>

namespace engine {

std::string rangeLine(int lo1, int val1, int hi1);
std::string rangeLine(int lo1, int val1, int hi1, int lo2, int val2, int hi2);
std::string rangeLine(double lo1, double val1, double hi1);
std::string rangeLine(double lo1, double val1, double hi1, double lo2, double val2, double hi2);

}  // namespace engine
