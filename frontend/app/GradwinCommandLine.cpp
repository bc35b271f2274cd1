#include "app/GradwinCommandLine.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <utility>

namespace gradwin {
namespace {

bool startsUnregister(const std::string& option) {
  static const std::string kWord = "unregister";
  if (option.empty() || option.size() > kWord.size()) return false;
  for (std::size_t i = 0; i < option.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(option[i])) != kWord[i]) return false;
  return true;
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments,
                            const std::function<platform::Outcome(const std::string&)>& fileCheck) {
  CommandLine line;
  for (const std::string& token : arguments) {
    if (!token.empty() && token.front() == '-') {
      if (startsUnregister(token.substr(1))) {
        line.unregister = true;
        return line;
      }
      continue;
    }
    if (token.empty()) continue;
    if (platform::Outcome file = fileCheck(token); !file) {
      line.unopenable.push_back({token, std::move(file)});
      continue;
    }
    if (token.size() > kLongestCommandLinePath) {
      line.refusedTooLong = token;
      line.project.clear();
      continue;
    }
    line.project = token;
    line.refusedTooLong.clear();
  }
  return line;
}

bool matchesProjectTemplate(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  if (extension.empty()) return true;
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".con";
}

platform::Outcome projectTemplateMatch(const std::string& path) {
  if (matchesProjectTemplate(path)) return platform::Outcome::success();
  return platform::Outcome::failure("it is not a Gradix project file (.CON)");
}

std::vector<std::string> droppedFilesToOpen(const std::vector<std::string>& dropped) {
  std::vector<std::string> projects;
  std::copy_if(dropped.begin(), dropped.end(), std::back_inserter(projects), matchesProjectTemplate);
  return projects.empty() ? dropped : projects;
}

}  // namespace gradwin
