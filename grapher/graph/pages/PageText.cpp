#include "PageText.h"

#include <cstdio>
#include <cstdlib>

#include "numeric/NumberFormat.h"

namespace graph {

std::string TrimmedNumber(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  std::string trimmed = text;
  grapher::TrimTrailingZeros(trimmed);
  return trimmed;
}

double LeadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace graph
