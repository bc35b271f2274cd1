#pragma once
// The one way a calculation ends early: the message for the user's box and its icon.
#include <stdexcept>
#include <string>

#include "dialogs/UserPrompt.h"

namespace distord {

class CalculationStop : public std::runtime_error {
 public:
  explicit CalculationStop(const std::string& message, platform::MessageIcon icon = platform::MessageIcon::Warning)
      : std::runtime_error(message), icon_(icon) {}
  platform::MessageIcon icon() const { return icon_; }

 private:
  platform::MessageIcon icon_;
};

}  // namespace distord
