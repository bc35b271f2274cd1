#pragma once
// A drawing context that keeps what is drawn as a list of primitives, for tests and for playing
// a drawing again on another context.

#include <optional>
#include <string>
#include <vector>

#include "draw/DeviceContext.h"

namespace draw {

class RecordingContext final : public DeviceContext {
 public:
  using DeviceContext::DeviceContext;
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  void Clear() {
    commands_.clear();
    extent_.reset();
  }
  // One described primitive a line.
  std::string Describe() const;
  // The logical rectangle the recorded primitives cover: every point of a shape and the box of
  // each text as this context measures it, turned text included. None before anything is drawn.
  const std::optional<Rect>& DrawnExtent() const { return extent_; }

 protected:
  void Output(const DrawCommand& command) override;

 private:
  void Extend(const Rect& r);
  Rect TextBox(const DrawCommand& text) const;

  std::vector<DrawCommand> commands_;
  std::optional<Rect> extent_;
};

}  // namespace draw
