#pragma once
// The library build's caller, reached through the bridge library's numbered entries with the
// engine's fixed-length texts and 4-character label halves.
#include "core/CallerBridge.h"

namespace engine {

class BridgeCaller final : public CallerBridge {
 public:
  // `stepCallback`: the caller's table answers selection steps, so a step it could not
  // answer stops the run.
  explicit BridgeCaller(int permutations, bool stepCallback = false)
      : permutations_(permutations), stepCallback_(stepCallback) {}

  void progress(std::string_view text) override;
  void message(std::string_view text, std::string_view caption) override;
  int selectionStep(const SelectionStep& step, int offered) override;
  void testReport(const TestReport& report) override;
  int permutations() const override { return permutations_; }

 private:
  int permutations_;
  bool stepCallback_;
};

}  // namespace engine
