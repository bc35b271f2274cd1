#include "selection/CandidateRanking.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "numeric/RankIdx.h"

namespace engine {

long long rankingKey(double extraFit) { return std::llround(extraFit * 1000.0); }

std::vector<int> rankCandidates(std::span<const double> extraFits) {
  std::vector<int> keys;
  for (const double fit : extraFits) keys.push_back(static_cast<int>(std::clamp<long long>(rankingKey(fit), INT_MIN, INT_MAX)));
  return rankIdx(keys);
}

}  // namespace engine
