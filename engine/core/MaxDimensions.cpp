/*
 * Derives the sizes that share the fixed work array: settle works from the sizes already held,
 * resize from the answers, turning the room left over into the presence limit.
 */
#include "core/MaxDimensions.h"

#include <algorithm>

namespace engine {

void MaxDimensions::settle() {
  // Rounds down to a multiple of 4 but not below 1: 10 gives 8, 3 gives 1.
  npas4 = std::max(1LL, 4 * (npas4 / 4));
  nztri = nzmax * (nzmax + 1) / 2;
  nwork = std::max(nwork, 4 * (nmax + npas4 / 4));
}

long long MaxDimensions::resize(int active, int passive, int species, int covariables, int environmental) {
  const long long c = std::max(covariables, 1);
  const long long e = std::max(environmental, 1);
  mmax = static_cast<long long>(active) + passive;
  nmax = species;
  namax = c;
  nzmax = e;
  nadat = std::max(1LL, static_cast<long long>(covariables) * mmax);
  nzdat = std::max(1LL, static_cast<long long>(environmental) * active);
  nztri = nzmax * (nzmax + 1) / 2;
  nwork = std::max(e * c, 4LL * (passive + species));
  npas4 = std::max(1LL, 4LL * passive);
  // Everything left over, at two words per presence; the division truncates toward zero.
  const long long left = kNdat - (nztri + nadat + nzdat + nwork + 5 * mmax + 5 * nmax);
  const long long presences = left / 2 - 1;
  // The other sizes are already overwritten, whether they fit or not. With 24 words left the
  // result is 11 and is stored; with 23 it is 10 and idmax stays.
  if (presences > 10) idmax = presences;
  return presences;
}

}  // namespace engine
