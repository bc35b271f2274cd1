#include "prepare/SpeciesCentring.h"

#include <cstddef>
#include <utility>

#include "prepare/UnitScale.h"

namespace engine {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Whether each species is held by every active sample.
std::vector<char> heldEverywhere(const SpeciesStore& sp, std::span<const char> deleted) {
  const auto m = static_cast<std::size_t>(sp.nspec), nAct = static_cast<std::size_t>(sp.nsamp);
  std::vector<std::size_t> holding(m, 0), last(m, kNone);
  for (std::size_t i = 0; i < nAct; ++i)
    for (int p = sp.ibeg[i]; p < sp.iend[i]; ++p) {
      const auto j = static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)]);
      if (last[j] == i) continue;  // a species listed twice in a sample
      last[j] = i;
      ++holding[j];
    }
  std::vector<char> held(m, 0);
  for (std::size_t j = 0; j < m; ++j) held[j] = nAct > 0 && !deleted[j] && holding[j] == nAct;
  return held;
}

// Sample i's value of each held species per unit of its weight (the sum of its entries),
// added to `values`, which the caller clears after use.
void addHeldValues(const AnalysisData& data, std::size_t i, const std::vector<char>& held, std::vector<double>& values) {
  const SpeciesStore& sp = data.species;
  for (int p = sp.ibeg[i]; p < sp.iend[i]; ++p) {
    const auto j = static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)]);
    if (held[j]) values[j] += sp.yval[static_cast<std::size_t>(p)] / data.sampleWeights[i];
  }
}

// The weighted means of the held species: the heaviest sample's value plus the weighted mean
// difference from it, each difference taken before any sum.
std::vector<double> heldMeans(const AnalysisData& data, const std::vector<char>& held,
                              const std::vector<std::size_t>& heldList) {
  const auto nAct = static_cast<std::size_t>(data.species.nsamp);
  const std::span<const double> a(data.sampleWeights.data(), nAct);
  std::vector<double> reference(held.size(), 0.0), values(held.size(), 0.0), differences(held.size(), 0.0);
  addHeldValues(data, heaviestSample(a), held, reference);
  double weightSum = 0.0;
  for (std::size_t i = 0; i < nAct; ++i) {
    weightSum += a[i];
    addHeldValues(data, i, held, values);
    for (std::size_t j : heldList) {
      differences[j] += a[i] * (values[j] - reference[j]);
      values[j] = 0.0;
    }
  }
  std::vector<double> means(held.size(), 0.0);
  for (std::size_t j : heldList) means[j] = reference[j] + differences[j] / weightSum;
  return means;
}

}  // namespace

std::vector<double> centreHeldSpecies(AnalysisData& data, std::span<const char> deleted) {
  SpeciesStore& sp = data.species;
  const auto m = static_cast<std::size_t>(sp.nspec), n = static_cast<std::size_t>(data.nall);
  const std::vector<char> held = heldEverywhere(sp, deleted);
  std::vector<std::size_t> heldList;
  for (std::size_t j = 0; j < m; ++j)
    if (held[j]) heldList.push_back(j);
  if (heldList.empty()) return std::vector<double>(m, 0.0);
  const std::vector<double> means = heldMeans(data, held, heldList);

  // The store again, sample after sample: the other species' entries as they were, then one
  // entry of each held species, its value less the mean.
  std::vector<int> ispec;
  std::vector<double> yval, values(m, 0.0);
  ispec.reserve(sp.ispec.size());
  yval.reserve(sp.yval.size());
  for (std::size_t i = 0; i < n; ++i) {
    const double a = data.sampleWeights[i];
    const int begin = static_cast<int>(yval.size());
    for (int p = sp.ibeg[i]; p < sp.iend[i]; ++p) {
      const auto j = static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)]);
      if (held[j]) continue;
      ispec.push_back(static_cast<int>(j));
      yval.push_back(sp.yval[static_cast<std::size_t>(p)]);
    }
    addHeldValues(data, i, held, values);
    for (std::size_t j : heldList) {
      ispec.push_back(static_cast<int>(j));
      yval.push_back(a * (values[j] - means[j]));
      values[j] = 0.0;
    }
    sp.ibeg[i] = begin;
    sp.iend[i] = static_cast<int>(yval.size());
  }
  sp.ispec = std::move(ispec);
  sp.yval = std::move(yval);
  return means;
}

}  // namespace engine
