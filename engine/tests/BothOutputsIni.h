#pragma once
// An initialization file for runs whose result tables are all read back: the engine's
// defaults, but the SOL layout given, every result item going to both the print file and the
// SOL file, and the environment-by-species table written as SPEC_ENV.TAB.
#include <string>

namespace bothoutputs {

inline std::string iniFile(int solLayout) {
  std::string text = "*GRADIX engine defaults\n" + std::to_string(solLayout) + "\n \t\n  \n  \n";
  for (const char* value : {"0", "25", "2", "2", "2", "26", "4", "0", "0", "1", "0", "1", "0", "3", "4", "1", "0",
                            "0", "1", "7"})
    text += std::string(value) + "\n";
  return text + " ANSWER.CON\n SPECIES.DTA\n \n \n GRADIX.OUT\n GRADIX.SOL\n SPEC_ENV.TAB\n3 3 3 3 3 3 3 3\n*ENDGRADIX\n";
}

}  // namespace bothoutputs
