#pragma once
// What a file that a run is about to write already is, and where it lies. A project received
// from someone else names its own output files (the CON file, the initialization file beside
// it): the run replaces an existing file only when it is an output of this suite of the same
// kind, and a name outside the project's folder, or a hidden one, needs the user's consent.
// Toolkit-free and free of the engine's state, so that the programs that call the engine
// library check their targets the same way before the call.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct WriteTarget;
}

namespace engine {

enum class OutputKind {
  Solution,      // the SOL file (a front-end's placeholder line counts as one)
  PrintFile,     // the printed report
  SpecEnvTable,  // the environment-by-species table
  ScreenLog,     // output.log, the screen of an unattended run
  AnswerLog,     // the CON file that a typed run writes (GRADIX.CON)
};

// "SOL file", "print file", "environment-by-species table", "screen log", "answer log".
const char* outputKindName(OutputKind kind);

enum class TargetState {
  Absent,       // nothing of that name: the run makes it
  OutputOfKind, // an earlier output of the same kind, replaced by the run
  NotRegular,   // a device, a FIFO or a socket: never written
  OtherFile,    // anything else (a folder included): not to be replaced
};

// What a file of the suite's own is, by a signature only that kind carries; none for any other file.
std::optional<OutputKind> recognizedKind(const std::filesystem::path& file);

TargetState classifyTarget(const std::filesystem::path& target, OutputKind kind);
// The same of a target already seen (platform::writeTargetOf), its links not followed again.
TargetState stateOf(const platform::WriteTarget& seen, OutputKind kind);

// The front-end's SOL file of a project not yet analysed.
inline constexpr const char* kSolutionPlaceholderLine =
    "Solution file of Gradix for Windows: contains ordination scores after analysis";

// What an output of the kind holds when a run wrote nothing to it, in the place of an
// earlier one (which describes another run): the SOL file the placeholder line, which the
// readers take for a project not yet analysed; the environment-by-species table a title line
// of its own. Empty for the kinds that every run writes.
std::string noResultsText(OutputKind kind);

struct Placement {
  bool outside = false;  // it leads out of the project's folder
  bool hidden = false;   // a part of the name as given starts with '.'
};

// Where `name` lies; a relative name is taken from `base`, the folder the run writes in.
Placement placementOf(const std::string& name, const std::filesystem::path& base,
                      const std::filesystem::path& projectFolder);
// The same of a name already seen from the project's folder (platform::writeTargetOf).
Placement placementOf(const std::string& name, const platform::WriteTarget& seen);

// The name in full: absolute and without "." parts.
std::string fullName(const std::string& name, const std::filesystem::path& base);

// One output file of a run, as its callers check it.
struct OutputTarget {
  std::string name;  // as the run will open it
  OutputKind kind;
};

// Why each target needs the user's consent, one line each ("/p/x.sol exists and is not a
// GRADIX SOL file"); empty when the run may write them all.
std::vector<std::string> targetConcerns(const std::vector<OutputTarget>& targets, const std::filesystem::path& base,
                                        const std::filesystem::path& projectFolder);

// The concern of one existing target of the wrong kind.
std::string foreignFileText(const std::string& fullName, OutputKind kind);

// Why the engine never writes a target already seen (platform::writeTargetOf), whoever gave its
// name, as it says so when it stops: "/p/x.sol exists and is not a GRADIX SOL file: it is not
// replaced", or a link to no file, a folder, a device ": it is not written". Empty when it may
// write there (perhaps after consent, placementText).
std::string outputRefusal(const platform::WriteTarget& seen, OutputKind kind);
// The concern of a target outside the project's folder or hidden; empty when neither.
std::string placementText(const std::string& fullName, const Placement& placement,
                          const std::filesystem::path& projectFolder);

}  // namespace engine
