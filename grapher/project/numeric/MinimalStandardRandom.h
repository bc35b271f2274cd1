#pragma once
// The jitter's uniform generator: the minimal standard multiplicative generator (16807 modulo
// 2^31 - 1, by Schrage's decomposition) behind a 32-entry Bays-Durham shuffle table.
#include <array>
#include <cstdint>

namespace grapher {

class MinimalStandardRandom {
 public:
  // A zero seed becomes 1, a negative one is negated.
  explicit MinimalStandardRandom(std::int32_t seed);
  // A seed from the run-time generator, which is seeded once per process with the time.
  static std::int32_t SeedFromClock();

  // Advances the underlying generator and returns its new state.
  std::int32_t NextState();
  // A shuffled deviate in (0, 1), capped below 1.
  double Next();
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  static constexpr int kTableSize = 32;
  std::int32_t state_;
  std::int32_t output_ = 0;
  std::array<std::int32_t, kTableSize> table_{};
};

}  // namespace grapher
