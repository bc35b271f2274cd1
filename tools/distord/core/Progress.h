#pragma once
// The progress of a calculation and its cancellation: the calculation reports each stage and
// the share of it done, and stops at its next report once cancel() was called (from any thread).
#include <atomic>
#include <functional>
#include <string>

namespace distord {

// The first stage, of the data file's reader and the distance matrix's alike.
inline constexpr const char* kReadingStage = "Reading the input file";

class Progress {
 public:
  // Told each new stage and each whole percent of a stage.
  using Listener = std::function<void(const std::string& stage, int percent)>;

  explicit Progress(Listener listener = {}) : listener_(std::move(listener)) {}

  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

  // Reports that `done` (0..1) of the stage is done; throws CalculationStop with an empty
  // message (no box) when the calculation was cancelled.
  void report(const char* stage, double done);

 private:
  Listener listener_;
  std::atomic<bool> cancelled_{false};
  std::string stage_;
  int percent_ = -1;
};

}  // namespace distord
