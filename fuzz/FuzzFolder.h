#pragma once
// The fuzzers write the files of each input into a folder of their own, made once per
// process and emptied before every input, and work in it as the current folder.
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// Empties the folder (making it on the first call) and makes it the current folder.
void freshFolder();

void writeFile(const std::string& name, std::string_view text);

// The input cut at every line that holds only "@@@@" (the parts of a multi-file input).
std::vector<std::string_view> parts(std::string_view input);

}  // namespace fuzzing
