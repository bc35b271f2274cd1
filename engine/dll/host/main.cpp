// gradhost: runs the engine library on a CON file as the front-end would, and shows each
// callback as it arrives (on standard error; the engine's screen goes to standard output).
//   gradhost [-p PERMUTATIONS] CONFILE
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "dialogue/AnswerNumbers.h"
#include "dialogue/ConAnswers.h"
#include "dll/host/EngineLibrary.h"
#include "files/OversizedWrites.h"
#include "dll/host/PrintingCallbacks.h"
#include "startup/RunOutputs.h"
#include "format/TerminalText.h"

namespace {

int usage() {
  constexpr auto& permutations = engine::answers::kPermutations;
  std::cerr << "usage: gradhost [-p PERMUTATIONS] CONFILE\n"
               "  PERMUTATIONS: the tests of an interactive forward selection, a whole number from "
            << permutations.lo << " to " << permutations.hi << " (negative: reduced model; default "
            << permutations.byDefault << ")\n";
  return 2;
}

// The number of permutations read as the dialogue reads its answer: a whole number within the
// question's range; none for anything else, a blank included.
std::optional<int> permutationsOption(const std::string& text) {
  constexpr auto& permutations = engine::answers::kPermutations;
  int value = permutations.lo - 1;  // kept by an answer that gives no number
  if (engine::readAnswer(text, permutations.lo, value, permutations.hi).outcome != engine::AnswerOutcome::Taken ||
      value < permutations.lo)
    return std::nullopt;
  return value;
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
      const std::optional<int> given = permutationsOption(argv[++i]);
      if (!given) return usage();
      permutations = *given;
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
