#pragma once
// Runs a program as a user would: in a folder of its own, with typed answers on its
// standard input; returns what it printed and how it ended.
#include <string>
#include <vector>

namespace testprocess {

struct Outcome {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string output;   // standard output and standard error, interleaved
};

Outcome run(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
            const std::string& folder, const std::vector<std::string>& environment = {});

}  // namespace testprocess
