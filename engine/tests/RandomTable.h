#pragma once
// Reproducible pseudo-random tables for the numerical tests.
#include <cstdint>
#include <vector>

namespace engine {

class TestRandom {
 public:
  explicit TestRandom(std::uint64_t seed) : state_(seed) {}
  // Uniform in [-1, 1).
  double next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1.0;
  }
  std::vector<double> vector(std::size_t n) {
    std::vector<double> v(n);
    for (double& x : v) x = next();
    return v;
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
