#pragma once
// A GRADIX.INI of the defaults that names a table, for the tests of what a run refuses to write.
#include <string>

namespace initext {

// An initialization paragraph of the defaults, with the table named `table`.
inline std::string iniNamingTable(const std::string& table) {
  std::string text = "*GRADIX\n1\n \t\n \n \n0\n25\n2\n2\n2\n26\n4\n0\n0\n1\n0\n1\n0\n3\n4\n1\n0\n0\n1\n7\n";
  text += " ANSWER.CON\n SPECIES.DTA\n \n \n GRADIX.OUT\n GRADIX.SOL\n " + table + "\n2 2 2 2 2 2 2 2\n*ENDGRADIX\n";
  return text;
}

}  // namespace initext
