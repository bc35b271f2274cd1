#pragma once
// A value of a section's summary row in its fixed field, or blanks where the analysis did not
// compute it: no reader is to take a number for what was never worked out.
#include <string>

#include "format/NumericEdit.h"
#include "output/ScoreTable.h"

namespace engine {

inline std::string summaryField(const ScoreTable& table, std::size_t axis, int width, int decimals) {
  if (axis >= static_cast<std::size_t>(table.summaryCount)) return std::string(static_cast<std::size_t>(width), ' ');
  return fmtio::editFixed(table.summary[axis], width, decimals);
}

}  // namespace engine
