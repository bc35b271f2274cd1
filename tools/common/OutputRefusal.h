#pragma once
// What a tool's output may never replace: one of the files the same run reads, which would be
// lost to the result before anyone saw it, and the initialization file whose settings every
// analysis in its folder reads. Each is refused naming its role; any other existing file is
// replaced only after a question, which names a file of the suite's own for what it is.
#include <string>
#include <vector>

namespace tools {

// A file the run reads, with its role in words ("this run's input data file").
struct RunInput {
  std::string path;
  std::string role;
};

// The refusal of `output`, naming the input it is (by whatever name or link) or the
// initialization file; empty when it may be written.
std::string outputRefusal(const std::string& output, const std::vector<RunInput>& inputs);

}  // namespace tools
