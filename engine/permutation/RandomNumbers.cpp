#include "permutation/RandomNumbers.h"

#include <cmath>

namespace engine {

double RandomNumbers::next() {
  int& x = seeds_[0];
  int& y = seeds_[1];
  int& z = seeds_[2];
  x = 171 * (x % 177) - 2 * (x / 177);
  if (x < 0) x += 30269;
  y = 172 * (y % 176) - 35 * (y / 176);
  if (y < 0) y += 30307;
  z = 170 * (z % 178) - 63 * (z / 178);
  if (z < 0) z += 30323;
  // The terms are added in this order; the order changes the last bits of the result.
  const double sum = y * (1.0 / 30307.0) + x * (1.0 / 30269.0) + z * (1.0 / 30323.0);
  return sum - std::floor(sum);
}

}  // namespace engine
