#pragma once
// For tests that change an environment variable: while the object lives the variable has the
// value given; afterwards it has its earlier value again, or is absent as it was, even when an
// assertion ends the test early.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace platformtest {

class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, const std::string& value) : name_(std::move(name)) {
    if (const char* earlier = std::getenv(name_.c_str())) earlier_ = earlier;
    setenv(name_.c_str(), value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (earlier_)
      setenv(name_.c_str(), earlier_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> earlier_;
};

}  // namespace platformtest
