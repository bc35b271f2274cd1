#pragma once
// Writing the merged table: a data file in full format, or a TAB-separated table.
#include <string>

#include "merge/core/MergeState.h"

namespace merge {

// Empty on success, else the message to show; nothing is left at `path` on failure.
std::string writeMergedTable(const MergeState& state, const std::string& path, bool tabSeparated);

}  // namespace merge
