/*
 * Sorts the arguments into the one project to open and the names the user is told about, and
 * decides by extension what counts as a project. The same extension test serves both the reason
 * given for a refusal and the choice among dropped files.
 */
#include "app/GradwinCommandLine.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "asciicase/AsciiCase.h"

namespace gradwin {
namespace {

bool startsUnregister(const std::string& option) {
  static const std::string kWord = "unregister";
  // A lone "-" leaves an empty option, which would otherwise pass as a prefix of the word.
  return !option.empty() && asciicase::startsWith(kWord, option);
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
      // The last existing file decides: a path of 256 bytes drops a good one named before it, and
      // a good one named later clears the refusal.
      line.project.clear();
      continue;
    }
    line.project = token;
    line.refusedTooLong.clear();
  }
  return line;
}

bool matchesProjectTemplate(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return extension.empty() || asciicase::equal(extension, ".con");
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
