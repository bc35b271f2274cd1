#pragma once
// The console run's consent for each output file, asked before the file is opened: a name
// typed at the terminal is the user's choice, where its links lead is not; a name that a
// replayed CON file, a script on standard input, the initialization file or a default gives
// is first checked (OutputTarget.h). An existing file of another kind is never replaced; a
// name outside the project's folder, or hidden, and a typed name whose link leads out of the
// folder it names, are written only after the user types yes at the terminal, and never when
// no terminal is there to ask. A link is named with the file it leads to. The library build
// leaves the checks to its caller, which can ask its user before the call and hand over where
// each output led then: the file is made only there.
#include <optional>
#include <string>

#include "io/Console.h"
#include "io/OutputTarget.h"
#include "files/WritePlace.h"

namespace engine {

struct OutputRequest {
  OutputKind kind;
  bool typed = false;    // typed by the user at the terminal (Console::answersTyped)
  std::string iniName;   // the initialization file that gave the name, or empty
};

// Says on the screen, with the file's full name, what the run is about to write, and gives
// where the write lands as it was when the question was asked (the file is made only there);
// nothing after a refusal that the user at the terminal can answer with another name. A
// refusal of any other answer stops the run.
std::optional<platform::WritePlace> permitOutput(Console& console, const std::string& name, const OutputRequest& request);

// The line that names an output file in full: " The SOL file is /p/run.sol".
std::string outputAnnouncement(const std::string& name, const OutputRequest& request);

}  // namespace engine
