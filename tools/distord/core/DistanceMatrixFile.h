#pragma once
// Reading a distance matrix file: a first line of TAB-separated sample names, then one row
// of the matrix a line, its fields separated by TABs. Rows may be led by their labels, under
// an empty corner cell or none; the distances of the samples to themselves must be 0.
#include "format/LineSource.h"
#include "dialogs/WorkProgress.h"
#include "distord/core/Tables.h"

namespace distord {

// Throws CalculationStop with the reason, naming the row (by its line number) and column. The
// progress of the reading stage is told row by row.
DistanceMatrix readDistanceMatrix(fmtio::LineSource& lines, platform::WorkProgress& progress);

// The same without progress, for callers that need none.
inline DistanceMatrix readDistanceMatrix(fmtio::LineSource& lines) {
  platform::WorkProgress none;
  return readDistanceMatrix(lines, none);
}

}  // namespace distord
