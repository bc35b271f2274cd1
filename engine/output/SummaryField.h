#pragma once
// A value of a section's summary row in its fixed field, or blanks where the analysis did not
// compute it: no reader is to take a number for what was never worked out.
#include <string>

#include "format/NumericEdit.h"
#include "output/ScoreTable.h"
#include "output/SignificantValue.h"

namespace engine {

// Asterisks: the fixed-column layouts; Whole: the separated one, where a value may widen its field
// and keeps four significant digits.
enum class FieldFit { Asterisks, Whole };

inline std::string summaryField(const ScoreTable& table, std::size_t axis, int width, int decimals,
                                FieldFit fit = FieldFit::Asterisks) {
  if (axis >= static_cast<std::size_t>(table.summaryCount)) return std::string(static_cast<std::size_t>(width), ' ');
  return fit == FieldFit::Whole ? editSignificantWhole(table.summary[axis], width, decimals)
                                : fmtio::editFixed(table.summary[axis], width, decimals);
}

}  // namespace engine
