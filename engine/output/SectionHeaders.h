#pragma once
// The lines that open each section: the run title, the options of the analysis and the
// transformation, in the compact and tabbed SOL layouts and in the print file.
#include <string>

#include "output/ScoreTable.h"

namespace engine {

std::string compactHeader(const TableContext& context, const std::string& runTitle, int multiplier);
std::string tabbedHeader(const TableContext& context, const std::string& runTitle, int multiplier);
// multiplier: in six columns, as multiplierText gives it.
std::string printHeader(const TableContext& context, const std::string& runTitle, const std::string& multiplier);

}  // namespace engine
