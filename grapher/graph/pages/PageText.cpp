/*
 * Formats numbers for edit fields and works out the text after a spin step.
 */
#include "graph/pages/PageText.h"

#include <cstdio>

#include "dialogs/FieldValidation.h"
#include "project/numeric/NumberFormat.h"
#include "project/numeric/Rounding.h"

namespace graph {

std::string TrimmedNumber(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  std::string trimmed = text;
  grapher::TrimTrailingZeros(trimmed);
  return trimmed;
}

std::optional<std::string> StepEdit(const std::string& text, int change, double unit, int lo, int hi,
                                    const char* format) {
  // Clamping comes before the step: with unit 0.5 and range 0..10, "7" gives 14, clamps to 10, and
  // a change of -1 yields "4.5".
  const int next = grapher::RoundClamp(platform::wholeNumber(text).value_or(0) / unit, lo, hi) + change;
  if (next < lo || next > hi) return std::nullopt;
  return TrimmedNumber(format, next * unit);
}

}  // namespace graph
