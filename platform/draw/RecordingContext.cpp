#include "RecordingContext.h"

namespace draw {

std::string RecordingContext::Describe() const {
  std::string s;
  for (const DrawCommand& c : commands_) s += c.Describe() + "\n";
  return s;
}

}  // namespace draw
