#pragma once
// What gradplot's command line asks for: a CON file to import as a new project ("-A<path>",
// or "-A" with the path as the next argument, as gradwin starts it) and a file to open. Only
// "-" introduces an option, so an absolute path is a file.
#include <string>
#include <vector>

namespace gradplot {

struct CommandLine {
  std::string conFile;   // empty: none
  std::string openFile;  // the first plain argument; empty: none
};

CommandLine readCommandLine(const std::vector<std::string>& arguments);

}  // namespace gradplot
