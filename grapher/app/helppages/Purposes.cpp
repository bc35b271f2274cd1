/*
 * Parses the purposes line by line into a map by dialog number and stops at the first line that
 * breaks the form.
 */
#include "app/helppages/Purposes.h"

#include <stdexcept>

namespace gradplot::helppages {

std::map<int, Purpose> ReadPurposes(std::istream& in) {
  std::map<int, Purpose> purposes;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    const std::string number = line.substr(0, tab);
    Purpose purpose;
    if (tab != std::string::npos) {
      purpose.text = line.substr(tab + 1);
      // With two tabs, what was taken as the text is split again: its first part becomes the title
      // and is cut off.
      if (const std::size_t second = purpose.text.find('\t'); second != std::string::npos) {
        purpose.title = purpose.text.substr(0, second);
        purpose.text.erase(0, second + 1);
      }
    }
    // The order counts: the digits are checked before stoi, and emplace comes last, so only a
    // well-formed line is stored and a repeated number fails.
    if (tab == std::string::npos || tab == 0 || purpose.text.empty() ||
        purpose.text.find('\t') != std::string::npos ||
        number.find_first_not_of("0123456789") != std::string::npos ||
        !purposes.emplace(std::stoi(number), purpose).second)
      throw std::runtime_error("purposes line " + std::to_string(lineNumber) + " is not a new \"number<TAB>[title<TAB>]text\"");
  }
  return purposes;
}

}  // namespace gradplot::helppages
