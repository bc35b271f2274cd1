/*
 * Draws all numbers from four 64-bit words of state: next() advances them, uniform() turns the
 * result into a double, and the other distributions build on uniform(). Normal, gamma and Poisson
 * draws take a varying number of steps, so one extra call shifts what follows on the same object.
 */
#include "generator/Rng.h"

#include <bit>
#include <cmath>

namespace gradgen {
namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

Rng::Rng(std::uint64_t seed, std::uint64_t stream) {
  std::uint64_t state = seed;
  state = splitmix64(state) + stream * 0xD1B54A32D192ED03ull;
  // Successive splitmix64 outputs differ, so the four words cannot all be zero, a state that
  // next() would never leave.
  for (auto& word : state_) word = splitmix64(state);
}

std::uint64_t Rng::next() {
  const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 45);
  return result;
}

// The upper 53 bits fill a double's significand exactly, so the largest result is 1 - 2^-53 and
// never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Rng::uniform(double low, double high) { return low + (high - low) * uniform(); }

int Rng::below(int count) { return static_cast<int>(uniform() * count); }

// Marsaglia's polar method: needs only log and sqrt, and gives two values per accepted pair.
double Rng::normal() {
  if (hasSpareNormal_) {
    hasSpareNormal_ = false;
    return spareNormal_;
  }
  double u = 0.0, v = 0.0, s = 0.0;
  do {
    u = uniform(-1.0, 1.0);
    v = uniform(-1.0, 1.0);
    // A zero s must be redrawn too, as the factor below takes its logarithm and divides by it.
    s = u * u + v * v;
  } while (s >= 1.0 || s == 0.0);
  const double factor = std::sqrt(-2.0 * std::log(s) / s);
  spareNormal_ = v * factor;
  hasSpareNormal_ = true;
  return u * factor;
}

// Marsaglia and Tsang's squeeze method.
double Rng::gamma(double shape) {
  const double d = shape - 1.0 / 3.0;
  const double c = 1.0 / std::sqrt(9.0 * d);
  for (;;) {
    const double x = normal();
    double v = 1.0 + c * x;
    if (v <= 0.0) continue;
    v = v * v * v;
    const double u = uniform();
    // This cheap test accepts most candidates and spares them the two logarithms of the exact
    // test.
    if (u < 1.0 - 0.0331 * x * x * x * x) return d * v;
    if (std::log(u) < 0.5 * x * x + d * (1.0 - v + std::log(v))) return d * v;
  }
}

// Multiplying uniforms for small means; above 30 the rounded normal approximation is close
// enough for simulated field counts.
long Rng::poisson(double mean) {
  if (mean <= 0.0) return 0;
  if (mean >= 30.0) {
    const double value = std::round(mean + std::sqrt(mean) * normal());
    return value < 0.0 ? 0 : static_cast<long>(value);
  }
  // For mean 1 the limit is 0.368: uniforms 0.8, 0.6 and 0.5 give products 0.8, 0.48 and 0.24, so
  // the count is 2.
  const double limit = std::exp(-mean);
  long count = 0;
  double product = uniform();
  while (product > limit) {
    ++count;
    product *= uniform();
  }
  return count;
}

}  // namespace gradgen
