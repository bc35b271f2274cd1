#pragma once
// The one way a score table leaves the engine: to the screen, the print file and the SOL
// file, as the table's output code asks. Keeps nothing between calls.
#include "output/ScoreTable.h"

namespace engine {

void wrTable(const ScoreTable& table, const TableContext& context, const TableDestinations& to);

}  // namespace engine
