#pragma once
// Runs a program as a user would: in a folder of its own, with typed answers on its
// standard input; returns what it printed and how it ended.
#include <string>
#include <vector>

namespace testprocess {

struct Outcome {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string output;   // standard output and standard error, interleaved
  std::string errors;   // standard error alone
};

// The answers come from a file, as a script piped in does.
Outcome run(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
            const std::string& folder, const std::vector<std::string>& environment = {});

// The answers are typed at a terminal (a pseudo-terminal, its controlling terminal), the
// end of input as Ctrl-D. False in `available` where the system has no pseudo-terminals.
Outcome runAtTerminal(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                      const std::string& folder, const std::vector<std::string>& environment = {},
                      bool* available = nullptr);

}  // namespace testprocess
