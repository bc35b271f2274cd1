#include "app/helppages/Purposes.h"

#include <stdexcept>

namespace gradplot::helppages {

std::map<int, std::string> ReadPurposes(std::istream& in) {
  std::map<int, std::string> purposes;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    const std::string number = line.substr(0, tab);
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size() ||
        number.find_first_not_of("0123456789") != std::string::npos ||
        !purposes.emplace(std::stoi(number), line.substr(tab + 1)).second)
      throw std::runtime_error("purposes line " + std::to_string(lineNumber) + " is not a new \"number<TAB>text\"");
  }
  return purposes;
}

}  // namespace gradplot::helppages
