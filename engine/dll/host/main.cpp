// gradhost: runs the engine library on a CON file as the front-end would, and shows each
// callback as it arrives (on standard error; the engine's screen goes to standard output).
//   gradhost [-p PERMUTATIONS] CONFILE
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "dialogue/ConAnswers.h"
#include "dll/host/EngineLibrary.h"
#include "files/OversizedWrites.h"
#include "dll/host/PrintingCallbacks.h"
#include "startup/RunOutputs.h"
#include "format/TerminalText.h"

namespace {

int usage() {
  std::cerr << "usage: gradhost [-p PERMUTATIONS] CONFILE\n"
               "  PERMUTATIONS: the tests of an interactive forward selection (negative: reduced model;"
               " default "
            << engine::answers::kPermutations.byDefault << ")\n";
  return 2;
}

// The library writes what the CON file and the initialization file name without asking: an
// existing file that is no output of the run's kind, or a name outside the CON file's folder
// or hidden, is refused before the call.
bool outputsRefused(const std::string& conFile) {
  const engine::RunOutputs outputs = engine::libraryRunOutputs(conFile);
  const auto concerns =
      engine::targetConcerns(outputs.files, ".", std::filesystem::absolute(conFile).parent_path());
  for (const std::string& concern : concerns) std::cerr << "gradhost: " << fmtio::terminalSafeName(concern) << "\n";
  if (concerns.empty()) return false;
  std::cerr << "gradhost: the run is not started" << std::endl;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  int permutations = engine::answers::kPermutations.byDefault;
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
  if (outputsRefused(conFile)) return EXIT_FAILURE;
  try {
    gradhost::EngineLibrary library(gradhost::libraryBesideProgram());
    const gradhost::EngineResult result = library.run(conFile, permutations, gradhost::printingCallbacks());
    if (result.status == 0) {
      std::cerr << "[gradix] status 0" << std::endl;
      return EXIT_SUCCESS;
    }
    std::cerr << "[gradix] status " << result.status << ": " << fmtio::terminalSafe(result.text()) << std::endl;
  } catch (const std::runtime_error& error) {
    std::cerr << fmtio::terminalSafe(error.what()) << std::endl;
  }
  return EXIT_FAILURE;
}
