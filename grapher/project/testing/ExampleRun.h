#pragma once
// The answers typed to the console engine for a run on the bundled example: the data files,
// the output names and the kind of analysis; the rest of the dialogue takes its defaults.
#include <string>

namespace testfiles {

// The numbers the engine's "Type of analysis" question takes.
enum class Analysis { Pca = 1, Rda = 2, HybridRda = 3, Ca = 4, Cca = 5, HybridCca = 6, Dca = 7, Dcca = 8, HybridDcca = 9 };

struct ExampleRun {
  Analysis analysis = Analysis::Cca;
  std::string species = "valley_species.dta";
  std::string covariables = {};                 // empty: none
  std::string environment = "valley_env.dta";   // empty: none
  std::string print = "run.out";
  std::string solution = "run.sol";
  bool longDialogue = false;                    // keeping the maximum sizes
  // Typed after the analysis number, for questions whose defaults do not fit.
  std::string laterAnswers = {};

  // The files, the outputs, the analysis and the later answers, without the opening questions.
  std::string DataAnswers() const;
  // The whole typed dialogue from the engine's first question on, answered from the screen.
  std::string Dialogue() const;
};

}  // namespace testfiles
