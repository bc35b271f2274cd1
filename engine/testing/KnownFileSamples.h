#pragma once
// Files of the suite's own, each as a run of the example project begins it, for the tests of the
// programs that name such a file before they replace it (KnownFiles.h).
#include <filesystem>
#include <string>
#include <vector>

#include "testing/TempFolder.h"

namespace knownfiles {

struct Sample {
  const char* name;
  const char* text;
};

inline const Sample kSamples[] = {
    {"valley.out",
     " Program GRADIX Version 1.0\n"
     " GRADIX performs (partial) (detrended) (canonical) correspondence analysis,\n"
     " principal components analysis and redundancy analysis.\n\n"
     " For explanation of the input/output see the engine's manual,\n"
     " docs/engine.md in the program suite.\n"},
    {"valley.sol",
     " valley: simulated species (octave classes), 32 species x 30 samples, seed 145   \n"
     "  CCA\t Canonical axes:\t 4\t Covariables:\t  2\t Scaling:\t 2\t          \t          \n"
     "          \t          \n"
     " No transformation\n"},
    {"SPEC_ENV.TAB",
     "Environment-by-species table, analysis 5.  7 Vars   32 Specs  2 Cov\n (I5/  4(8F9.4:/))\n    32\n"},
    {"output.log",
     " Program GRADIX Version 1.0\n"
     " GRADIX performs (partial) (detrended) (canonical) correspondence analysis,\n"
     " principal components analysis and redundancy analysis.\n\n"
     " **** Current maximum dimensions (ask for long dialogue to change) ****\n"
     " Symbol            Maximum number of\n"},
    {"valley.con", "     2 =  GRADIX 1: DO NOT CHANGE THIS LINE \n     1 =  long dialogue? \n  0 = changing maximum sizes?\n"},
};

// Writes every sample into `folder`; their paths.
inline std::vector<std::filesystem::path> writeSamples(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  for (const Sample& sample : kSamples) {
    paths.push_back(folder / sample.name);
    testfolder::write(paths.back(), sample.text);
  }
  return paths;
}

}  // namespace knownfiles
