#pragma once
// Where the graphing program is: the stored location while it still names the program, else
// this program's own folder, then the absolute folders of the search path (never the
// current folder).
#include <functional>
#include <optional>
#include <string>

namespace gradwin {

inline constexpr const char* kGrapherProgram = "gradplot";

// `location` is the "GradPlot.Location" setting: cleared when stale, set to a program found
// by the search. None when the program is nowhere.
std::optional<std::string> locateGrapher(std::string& location, const std::string& programFolder,
                                         const std::string& searchPath,
                                         const std::function<bool(const std::string&)>& isExecutable);

}  // namespace gradwin
