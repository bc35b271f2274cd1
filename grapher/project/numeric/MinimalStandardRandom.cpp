/*
 * Produces uniform pseudo-random numbers. Each draw advances the generator, and the previous
 * output picks the table slot whose value is returned and then refilled with the new state, which
 * breaks up the order of successive states.
 */
#include "project/numeric/MinimalStandardRandom.h"

#include <cstdlib>
#include <ctime>

namespace grapher {
namespace {

constexpr std::int32_t kMultiplier = 16807;
constexpr std::int32_t kModulus = 2147483647;
constexpr std::int32_t kQuotient = 127773;  // kModulus / kMultiplier
constexpr std::int32_t kRemainder = 2836;   // kModulus % kMultiplier
constexpr std::int32_t kDivisor = 1 + (kModulus - 1) / 32;
constexpr double kLargestDeviate = 0.99999988;

}  // namespace

MinimalStandardRandom::MinimalStandardRandom(std::int32_t seed) : state_(seed) {
  // Zero would stay zero under multiplication for ever.
  if (state_ == 0) state_ = 1;
  if (state_ < 0) state_ = -state_;
  // The first eight states are discarded; the next 32 fill the table from its end.
  for (int j = kTableSize + 7; j >= 0; --j) {
    NextState();
    if (j < kTableSize) table_[j] = state_;
  }
  output_ = table_[0];
}

std::int32_t MinimalStandardRandom::SeedFromClock() {
  static const bool seeded = (std::srand(static_cast<unsigned>(std::time(nullptr))), true);
  (void)seeded;
  const int high = std::rand();
  const int low = std::rand();
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(high) << 16) + static_cast<std::uint32_t>(low));
}

std::int32_t MinimalStandardRandom::NextState() {
  const std::int32_t k = state_ / kQuotient;
  // Equals 16807 * state modulo 2^31 - 1 without leaving 32 bits; a negative difference needs the
  // modulus added once.
  state_ = kMultiplier * (state_ - k * kQuotient) - kRemainder * k;
  if (state_ < 0) state_ += kModulus;
  return state_;
}

double MinimalStandardRandom::Next() {
  NextState();
  // The largest state divided by 67108864 gives 31, so the index stays within the table.
  const int j = output_ / kDivisor;
  output_ = table_[j];
  table_[j] = state_;
  const double deviate = static_cast<double>(output_) / kModulus;
  return deviate > kLargestDeviate ? kLargestDeviate : deviate;
}

}  // namespace grapher
