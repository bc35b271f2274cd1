// gradix: the console engine. With one argument it replays that CON file without asking.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "console/ConsoleRun.h"
#include "files/OversizedWrites.h"

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  std::ios::sync_with_stdio(false);
  return engine::runConsole(std::vector<std::string>(argv + 1, argv + argc), std::cin, ::isatty(STDIN_FILENO) == 1,
                            std::cout);
}
