/*
 * Sorts the arguments in one pass, in which the first plain argument wins but a later -A replaces
 * an earlier one.
 */
#include "app/CommandLine.h"

namespace gradplot {

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.empty()) continue;
    if (argument.front() != '-') {
      if (line.openFile.empty()) line.openFile = argument;
      continue;
    }
    // Other options are skipped alone, so a value following one counts as a plain argument.
    if (argument.size() < 2 || (argument[1] != 'A' && argument[1] != 'a')) continue;  // options unknown here
    if (argument.size() > 2)
      line.conFile = argument.substr(2);
    else if (i + 1 < arguments.size() && !arguments[i + 1].empty() && arguments[i + 1].front() != '-')
      line.conFile = arguments[++i];
  }
  return line;
}

}  // namespace gradplot
