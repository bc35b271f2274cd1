#pragma once
// The progress of a long piece of work and its cancellation, as a program's core sees them: the
// work reports each stage and the share of it done, and stops at its next report once cancel()
// was called (from any thread).
#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Thrown by WorkProgress::report once the work was cancelled. It unwinds the work, which then
// leaves what it had made unused: a file being written is not put in place.
class WorkCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "the work was cancelled"; }
};

class WorkProgress {
 public:
  // Told each new stage and each whole percent of a stage, on the work's thread.
  using Listener = std::function<void(const std::string& stage, int percent)>;

  explicit WorkProgress(Listener listener = {}) : listener_(std::move(listener)) {}

  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

  // Reports that `done` (0..1) of the stage is done; throws WorkCancelled once cancelled.
  void report(std::string_view stage, double done);

 private:
  Listener listener_;
  std::atomic<bool> cancelled_{false};
  std::string stage_;
  int percent_ = -1;
};

}  // namespace platform
