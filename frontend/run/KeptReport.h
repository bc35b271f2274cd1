#pragma once
// The engine's report that the log could not take, kept beside the project under a name of its
// own: the next run writes its print file under the fixed name and would replace it there.
#include <filesystem>
#include <optional>

namespace gradwin::run {

// Renames `printFile` to "<project stem>-report.out" beside the project, or to the first of
// "-report-2.out", "-report-3.out", ... that does not exist: never over another file. The new
// path, or nothing when the file could not be renamed (it then stays where it is).
std::optional<std::filesystem::path> keepReport(const std::filesystem::path& printFile,
                                                const std::filesystem::path& project);

}  // namespace gradwin::run
