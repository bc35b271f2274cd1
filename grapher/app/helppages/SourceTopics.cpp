/*
 * Finds dialog numbers by searching source text, with no parsing of C++. GrapherSources gathers
 * the files' texts by path, and DialogNumbersIn picks the numbers out of one such text.
 */
#include "app/helppages/SourceTopics.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace gradplot::helppages {

std::set<int> DialogNumbersIn(const std::string& text) {
  // Runs to the first semicolon, across line breaks, so both arms of a choice are found:
  // SetDialogTopic(this, add ? 101 : 102); gives 101 and 102. Numbers of fewer than three or more
  // than four digits are passed over.
  static const std::regex call(R"(SetDialogTopic\([^;]*;)");
  static const std::regex number(R"(\b(\d{3,4})\b)");
  std::set<int> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
    const std::string statement = it->str();
    for (auto n = std::sregex_iterator(statement.begin(), statement.end(), number); n != std::sregex_iterator(); ++n)
      numbers.insert(std::stoi((*n)[1].str()));
  }
  return numbers;
}

std::map<std::string, std::string> GrapherSources(const std::filesystem::path& grapherFolder) {
  std::map<std::string, std::string> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(grapherFolder)) {
    const std::filesystem::path& path = entry.path();
    const std::string where = path.string();
    // The slashes on both sides make only whole folder names match; a file called tests.cpp is
    // kept.
    if (where.find("/tests/") != std::string::npos || where.find("/testing/") != std::string::npos ||
        where.find("/screenshots/") != std::string::npos || where.find("/render/") != std::string::npos)
      continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    sources.emplace(path.lexically_relative(grapherFolder).string(), text.str());
  }
  return sources;
}

}  // namespace gradplot::helppages
