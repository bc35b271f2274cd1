// gradhost: runs the engine library on a CON file as the front-end would, and shows each
// callback as it arrives (on standard error; the engine's screen goes to standard output).
//   gradhost [-p PERMUTATIONS] CONFILE
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "EngineLibrary.h"
#include "PrintingCallbacks.h"

namespace {

int usage() {
  std::cerr << "usage: gradhost [-p PERMUTATIONS] CONFILE\n"
               "  PERMUTATIONS: the tests of an interactive forward selection (negative: reduced model;"
               " default -499)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int permutations = -499;
  std::string conFile;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-p" && i + 1 < argc) {
      try {
        permutations = std::stoi(argv[++i]);
      } catch (const std::exception&) {
        return usage();
      }
    } else if (conFile.empty() && !argument.starts_with("-")) {
      conFile = argument;
    } else {
      return usage();
    }
  }
  if (conFile.empty()) return usage();
  try {
    gradhost::EngineLibrary library(gradhost::libraryBesideProgram());
    const gradhost::EngineResult result = library.run(conFile, permutations, gradhost::printingCallbacks());
    if (result.status == 0) {
      std::cerr << "[gradix] status 0" << std::endl;
      return EXIT_SUCCESS;
    }
    std::cerr << "[gradix] status " << result.status << ": " << result.text() << std::endl;
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << std::endl;
  }
  return EXIT_FAILURE;
}
