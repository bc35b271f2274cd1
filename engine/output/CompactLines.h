#pragma once
// Lines of the compact layout of a section, which the screen shows as well. Each ends
// with its line end unless it says otherwise.
#include <array>
#include <cstddef>
#include <string>

#include "output/IntegerScores.h"
#include "output/ScoreTable.h"

namespace engine {

std::string compactHeading(const ScoreTable& table);
std::string compactSummary(const ScoreTable& table);
std::string compactRow(const ScoreTable& table, const IntegerTable& integers, std::size_t row, LabelColumns columns);
std::string compactCentroid(const IntegerTable& integers);

// Item number, label and integer scores, without line end: how compact rows and print-file
// rows begin.
std::string rowStart(TableStyle style, const TableRow& row, const std::array<long long, 4>& scores,
                     LabelColumns columns);

}  // namespace engine
