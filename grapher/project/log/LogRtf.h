#pragma once
// The activity log in rich text, as the project file keeps it: each entry a run in its type's
// face, effects and colour, its lines indented after the first. The reader is tolerant: it takes
// the text and the formats it knows and passes over the rest.
#include <string>
#include <vector>

#include "project/log/LogEntry.h"

namespace grapher {

std::string WriteLogRtf(const std::vector<LogEntry>& entries);
std::vector<LogEntry> ReadLogRtf(const std::string& rtf);

}  // namespace grapher
