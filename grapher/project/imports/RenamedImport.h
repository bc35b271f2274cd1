#pragma once
// The project log's line for an imported variable that had to take another name because the
// imported variables hold its name already.
#include <string>

namespace grapher {

std::string RenamedImportLine(const std::string& given, const std::string& made);

}  // namespace grapher
