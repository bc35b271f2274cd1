#pragma once
// How the program words a failure: "Cannot <action> <file>: <reason>".
#include <string>

namespace grapher {

inline std::string cannotText(const std::string& action, const std::string& file, const std::string& reason) {
  return "Cannot " + action + " " + file + ": " + reason;
}

}  // namespace grapher
