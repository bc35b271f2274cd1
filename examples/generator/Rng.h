#pragma once
// Deterministic random numbers: xoshiro256** seeded through splitmix64, with every draw
// written out here. The standard distributions may differ between library versions, and a
// seed must give the same tables everywhere.
#include <cstdint>

namespace gradgen {

class Rng {
 public:
  // One seed gives independent streams; each part of the simulation draws from its own, so
  // a change in the draws of one part leaves the numbers of the others as they were.
  Rng(std::uint64_t seed, std::uint64_t stream);

  std::uint64_t next();
  double uniform();                        // [0, 1)
  double uniform(double low, double high);  // [low, high)
  int below(int count);                    // 0 .. count-1
  double normal();                         // mean 0, standard deviation 1
  double gamma(double shape);              // shape >= 1, scale 1
  long poisson(double mean);

 private:
  std::uint64_t state_[4];
  double spareNormal_ = 0.0;
  bool hasSpareNormal_ = false;
};

}  // namespace gradgen
