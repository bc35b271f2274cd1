#pragma once
// The four layouts in which a table leaves the engine; each returns the section's text.
#include <string>

#include "output/IntegerScores.h"
#include "output/ScoreTable.h"

namespace engine {

std::string screenSection(const ScoreTable& table, const TableContext& context, const IntegerTable& integers);
std::string printSection(const ScoreTable& table, const TableContext& context, const IntegerTable& integers);
std::string compactSection(const ScoreTable& table, const TableContext& context, const IntegerTable& integers);
std::string tabbedSection(const ScoreTable& table, const TableContext& context, int multiplier);

}  // namespace engine
