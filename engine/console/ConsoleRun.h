#pragma once
// One run of the console program: the opening dialogue, then the analyses, then the
// closing of the files. Returns the exit status: 0 after a complete run, 1 after a stop.
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// arguments: the command-line arguments after the program name. Exactly one names the CON
// file to replay in automated mode, with the screen output going to "output.log".
int runConsole(const std::vector<std::string>& arguments, std::istream& keyboard, std::ostream& screen);

}  // namespace engine
