#pragma once
// What a program that writes a file says of an existing file of the suite's own before it
// replaces it, and the one name no save takes: the initialization file, whose settings every
// analysis run in its folder reads. A program asks a question that names what the file is
// (a CON file, a print file, ...), and refuses the initialization file outright.
#include <filesystem>
#include <string>

namespace engine {

// The name the engine reads its initialization file by in the folder it runs in.
inline constexpr const char* kIniFileName = "GRADIX.INI";

// What an existing file of the suite's own is, as a question names it ("a print file, the report
// of an analysis"); empty for any other file (recognizedKind).
std::string knownFileText(const std::filesystem::path& file);

// Whether `path` is, or is a link to, the initialization file of its folder, which a file written
// there under that name would become for every later analysis.
bool namesInitializationFile(const std::filesystem::path& path);

// The refusal of a save to `path` when it names the initialization file; empty otherwise.
std::string initializationFileRefusal(const std::string& path);

}  // namespace engine
