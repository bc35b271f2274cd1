#pragma once
// Writing the merged table: a data file in full format, or a TAB-separated table.
#include <string>

#include "dialogs/WorkProgress.h"
#include "merge/core/MergeState.h"

namespace merge {

// A name as a field of the TAB table: as written, without the blanks that pad it to a data
// file's label, so that another program matches it; a TAB or line end inside it, which would
// shift the columns, becomes a blank.
std::string tabField(std::string name);

// Empty on success, else the message to show; nothing is left at `path` on failure, nor when
// the progress is cancelled (WorkCancelled goes on to the caller).
std::string writeMergedTable(const MergeState& state, const std::string& path, bool tabSeparated,
                             platform::WorkProgress& progress);

}  // namespace merge
