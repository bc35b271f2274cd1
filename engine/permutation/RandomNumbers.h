#pragma once
// The engine's one uniform random-number generator: three small integer seeds combined
// (Wichmann and Hill), advanced by every permutation of every test of a run, so that the
// same seeds and the same design always give the same permutations.
#include <array>

namespace engine {

class RandomNumbers {
 public:
  static constexpr std::array<int, 3> kStartingSeeds{23239, 945, 15357};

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
