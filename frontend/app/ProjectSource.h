#pragma once
// Where the program's project documents come from: the project model's documents when the
// program is built with the project model, else projects known only by their path.
#include <functional>
#include <memory>
#include <string>

#include "log/LogPrompts.h"
#include "app/ProjectPort.h"

namespace gradwin {

class ProjectSource {
 public:
  virtual ~ProjectSource() = default;
  // The document of a project file, or none when the file could not be opened (the
  // source has said why); an empty path gives a new, untitled project.
  virtual std::unique_ptr<ProjectPort> open(const std::string& path) = 0;
};

// `show` shows a message box, `help` opens a help context.
std::unique_ptr<ProjectSource> makeProjectSource(std::function<LogAnswer(const LogBox&)> show,
                                                 std::function<void(int)> help);

}  // namespace gradwin
