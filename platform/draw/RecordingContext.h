#pragma once
// A drawing context that keeps what is drawn as a list of primitives, for tests and for playing
// a drawing again on another context.

#include <string>
#include <vector>

#include "DeviceContext.h"

namespace draw {

class RecordingContext final : public DeviceContext {
 public:
  using DeviceContext::DeviceContext;
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  void Clear() { commands_.clear(); }
  // One described primitive a line.
  std::string Describe() const;

 protected:
  void Output(const DrawCommand& command) override { commands_.push_back(command); }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace draw
