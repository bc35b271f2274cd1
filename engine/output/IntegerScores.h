#pragma once
// The integer form of a table, as the compact layouts, the screen and the print file show
// it: the scores times the table's multiplier, the extra values and the centroid.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "output/ScoreTable.h"

namespace engine {

struct IntegerTable {
  int multiplier = 1;
  // The scores are shown times 10 to this power. The screen and the print file set it apart
  // from the multiplier's where even a multiplier of 1 leaves a score wider than three digits
  // (below 0: they divide, so that a blank stands before each) and where even 1000 leaves the
  // largest fewer than three (above 3: small units would read as 0).
  int power = 0;
  std::vector<std::array<long long, 4>> scores;
  std::vector<std::array<long long, 2>> extras;
  std::array<long long, 4> centroid{};
};

// 1, 10, 100 or 1000, so that the largest absolute score keeps three significant digits.
int multiplierFor(const std::vector<TableRow>& rows);

// Nearest integer, halves away from zero. Values beyond any field (and NaN) come back as
// a number too wide for every field, so that they are written as asterisks.
long long roundedInteger(double value);

// The integer in `width` columns, or whole in as many as it needs where the field is followed by
// nothing a reader takes by column; a value beyond every field (NaN, infinite) stays asterisks.
std::string editWholeInteger(long long value, int width);

// linear: the analysis is linear (ITY negative); weights are then shown in hundredths.
IntegerTable integerTable(const ScoreTable& table, bool linear);
// The table as people read it on the screen and in the print file: as above, or with the
// scores and the centroid times the power of 10 that brings the largest to three digits.
IntegerTable shownIntegerTable(const ScoreTable& table, bool linear);
// The table's multiplier 10^power in six columns: "   100", " 10000", "  1E+7", and below 1
// "  0.01" or "1E-153".
std::string multiplierText(const IntegerTable& integers);

// Row positions by decreasing integer score on the axis (0-3), ties by increasing row.
std::vector<std::size_t> rankedRows(const IntegerTable& integers, int axis);

}  // namespace engine
