#pragma once
// The one way an engine run ends early. The site that stops writes its own screen lines
// first; the console program then exits non-zero, the library build returns the status
// and the message.
#include <stdexcept>
#include <string>

namespace engine {

// Status of a stop that the library build never produces (the console build's own stops).
inline constexpr int kConsoleOnlyStatus = 999;
// Status of a library failure that has no code of its own.
inline constexpr int kGeneralFailure = 999;

class EngineStop : public std::runtime_error {
 public:
  EngineStop(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

}  // namespace engine
