#pragma once
// The project's log window, as the project model writes to it.
#include <string>

namespace gradwin {

class ProjectLog {
 public:
  virtual ~ProjectLog() = default;
  // Appends the text after the current time; false when there was nothing to add.
  virtual bool logMessage(const std::string& text) = 0;
};

}  // namespace gradwin
