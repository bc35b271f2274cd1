#pragma once
// The engine's one uniform random-number generator: three small integer seeds combined
// (Wichmann and Hill), advanced by every permutation of every test of a run, so that the
// same seeds and the same design always give the same permutations.
#include <array>

#include "dialogue/ConDialogue.h"

namespace engine {

class RandomNumbers {
 public:
  // The first two are the seeds a blank answer keeps.
  static constexpr std::array<int, 3> kStartingSeeds{answers::kSeeds.byDefault, answers::kSeeds.second.byDefault,
                                                     15357};

  // The next number in [0, 1).
  double next();

  // Until the first draw the third seed still holds its starting value; only then may the
  // user replace the first two.
  bool unused() const { return seeds_[2] == kStartingSeeds[2]; }
  void setFirstTwo(int x, int y) {
    seeds_[0] = x;
    seeds_[1] = y;
  }
  const std::array<int, 3>& seeds() const { return seeds_; }

 private:
  std::array<int, 3> seeds_ = kStartingSeeds;
};

}  // namespace engine
