#pragma once
// One run of the console program: the opening dialogue, then the analyses, then the
// closing of the files. Returns the exit status: 0 after a complete run, 1 after a stop.
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// arguments: the command-line arguments after the program name. Exactly one names the CON
// file to replay in automated mode, with the screen output going to "output.log".
// keyboardIsTerminal: whether the keyboard is a terminal, where a user types the answers;
// answers from anything else are taken as a script (Console.h).
int runConsole(const std::vector<std::string>& arguments, std::istream& keyboard, bool keyboardIsTerminal,
               std::ostream& screen);

}  // namespace engine
