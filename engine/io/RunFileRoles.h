#pragma once
// The files a run holds when it asks for the name of an output, and the words that name each:
// an output may not be one of them (" valley_env.dta is the environmental data file of this
// run"). Free of the engine's state, so that the programs that read CON files refuse such a
// name at the line the engine stops on, and say which outputs a run really writes.
#include <string>

namespace engine {

// The names as the run opens them; empty where the run has no such file (yet).
struct RunFileNames {
  std::string species, covariables, environmental;
  std::string replayed;   // the CON file being replayed
  std::string answerLog;  // the CON file being written
  std::string print, solution, specEnv;
  std::string screenLog;  // output.log of an unattended run
  // Read before the outputs are named (the initialization file) or after (the others): a
  // caller that knows them when it checks the outputs gives them too.
  std::string supplementary, permutations, initialization;
};

// The role of the first of the run's files that `name` names (sameFile: two links to one file
// are one), in the run's words ("environmental data file"); empty when it names none.
std::string runFileRole(const std::string& name, const RunFileNames& files);

// "valley_env.dta is the environmental data file of this run".
inline std::string inUseText(const std::string& name, const std::string& role) {
  return name + " is the " + role + " of this run";
}

}  // namespace engine
