#include "selection/CandidateRanking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "format/NumericEdit.h"

namespace engine {
namespace {

constexpr double kRounding = 1e-10;  // of the total variance: far above a double's rounding of it

// A fit that is no number ranks last.
double rankedValue(double fit) { return std::isnan(fit) ? -std::numeric_limits<double>::infinity() : fit; }

std::string fixed(double value, int decimals) { return fmtio::editFixedWhole(value, 1, decimals); }

bool readsAsZero(double value, int decimals) { return fixed(std::fabs(value), decimals) == fixed(0.0, decimals); }

}  // namespace

std::vector<int> rankCandidates(std::span<const double> extraFits, double scale) {
  std::vector<int> order(extraFits.size());
  std::iota(order.begin(), order.end(), 0);
  const auto fit = [&](int j) { return rankedValue(extraFits[static_cast<std::size_t>(j)]); };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return fit(a) > fit(b); });
  // Each run of fits within rounding of its first goes by list position.
  const double tolerance = kRounding * std::fabs(scale);
  for (auto first = order.begin(); first != order.end();) {
    const double top = fit(*first);
    const auto end = std::find_if(first + 1, order.end(), [&](int j) { return !(top - fit(j) <= tolerance); });
    std::sort(first, end);
    first = end;
  }
  return order;
}

int decimalsTellingApart(std::span<const double> rankedFits, int fewest, int most) {
  const auto readApart = [&](int decimals) {
    std::vector<bool> apart;
    for (std::size_t k = 1; k < rankedFits.size(); ++k)
      apart.push_back(fixed(rankedFits[k - 1], decimals) != fixed(rankedFits[k], decimals));
    return apart;
  };
  const std::vector<bool> wanted = readApart(most);
  // Neighbours alike at `most` may still read apart with fewer, where rounding parts them.
  const auto tellsApart = [&](int decimals) {
    const std::vector<bool> apart = readApart(decimals);
    for (std::size_t k = 0; k < apart.size(); ++k)
      if (wanted[k] && !apart[k]) return false;
    return std::none_of(rankedFits.begin(), rankedFits.end(),
                        [&](double fit) { return readsAsZero(fit, decimals) && !readsAsZero(fit, most); });
  };
  int decimals = fewest;
  while (decimals < most && !tellsApart(decimals)) ++decimals;
  return decimals;
}

}  // namespace engine
