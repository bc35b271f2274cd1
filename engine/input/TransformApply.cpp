#include "input/TransformApply.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "input/VectorIndex.h"

namespace engine {
namespace {

// Samples of weight 9e-11 or more count when deciding which samples lost all their species.
constexpr double kCountedSampleWeight = 9e-11;
// The unimodal methods weigh by the values: after the transformation none may be below this
// share of the largest value of its species and of its sample, the smaller of the two (a zero
// or negative result, as ln(Ay+B) with B below 1 or a table starting at 0 give, stays present
// but negligible in both), whatever the units. A floor set by larger values elsewhere in the
// table would raise values that carry their sample or species.
constexpr double kSmallestUnimodalShare = 1e-10;

bool isActive(double weight) { return weight > kSupplementaryWeight; }

// Samples lacking explanatory values become passive; species absent from the active
// samples and samples left without a species are deleted. Each deletion can cause the
// other, so the rules run three times.
void deleteEmptyItems(AnalysisData& data, bool zeroSensitive) {
  SpeciesStore& s = data.species;
  std::vector<double>& sampleWeights = data.sampleWeights;
  std::vector<double>& speciesWeights = data.speciesWeights;
  const std::vector<int>& covariableNumbers = data.covariableSampleNumbers;
  auto counts = [&](int p) { return zeroSensitive || s.yval[at(p)] != 0; };
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < s.nsamp; ++k) {
      const bool missing = s.isampno[at(k)] <= 0 || (!covariableNumbers.empty() && covariableNumbers[at(k)] <= 0);
      if (missing && sampleWeights[at(k)] > kSupplementaryWeight) sampleWeights[at(k)] = kSupplementaryWeight;
    }
    std::vector<char> present(at(s.nspec), 0);
    for (int k = 0; k < s.nsamp; ++k) {
      if (!isActive(sampleWeights[at(k)])) continue;
      for (int p = s.ibeg[at(k)]; p < s.iend[at(k)]; ++p)
        if (counts(p)) present[at(s.ispec[at(p)])] = 1;
    }
    for (int j = 0; j < s.nspec; ++j)
      if (!present[at(j)]) speciesWeights[at(j)] = 0.0;
    for (int k = 0; k < s.nsamp; ++k) {
      if (sampleWeights[at(k)] < kCountedSampleWeight) continue;
      bool holdsSpecies = false;
      for (int p = s.ibeg[at(k)]; p < s.iend[at(k)] && !holdsSpecies; ++p)
        holdsSpecies = isActive(speciesWeights[at(s.ispec[at(p)])]) && counts(p);
      if (!holdsSpecies) sampleWeights[at(k)] = 0.0;
    }
  }
}

// Names the value, the sample and the species where the transformation has no finite value.
[[noreturn]] void stopNonFinite(Engine& engine, const SpeciesTransformation& t, const SpeciesStore& s, int k, int p) {
  const int species = s.ispec[at(p)];
  const bool log = t.code == SpeciesTransformation::Log;
  const std::string what = log ? "Logarithm of a non-positive value Ay+B:" : "Square root of a negative value:";
  const double value = log ? t.a * s.yval[at(p)] + t.b : s.yval[at(p)];
  const int sample = std::abs(s.isampno[at(k)]);
  const std::string sampleLabel = s.sampleLabels[at(k)].trimmed(),
                    speciesLabel = s.speciesLabels[at(species)].trimmed();
  stopInput(engine,
            fmtio::write("(1X,'***ABORT*** ',A,E12.4/1X,'in sample',I6,' (',A,') for species',I6,' (',A,')')",
                         {what, value, sample, sampleLabel, species + 1, speciesLabel}),
            kNonFiniteTransformStatus,
            singleLine(fmtio::write("(1X,A,E12.4,' in sample',I6,' (',A,') for species',I6,' (',A,')')",
                                    {what, value, sample, sampleLabel, species + 1, speciesLabel})));
}

// The largest transformed values (positions `transformed`) of each species and of each
// sample, and the largest magnitude of all of them.
struct Largest {
  std::vector<double> species, samples;
  double all = 0.0;
};

// The floor of a transformed value: its share of the smaller largest value of its species and
// its sample, of the one that holds a positive value where the other holds none, or of the
// table's largest magnitude where neither does.
double unimodalFloor(const Largest& largest, std::size_t species, std::size_t sample) {
  const double a = largest.species[species], b = largest.samples[sample];
  const double reference = a > 0.0 && b > 0.0 ? std::fmin(a, b) : a > 0.0 ? a : b > 0.0 ? b : largest.all;
  return kSmallestUnimodalShare * (reference > 0.0 ? reference : 1.0);
}

void transformValues(Engine& engine, AnalysisData& data, bool linear, const SpeciesTransformation& t) {
  SpeciesStore& s = data.species;
  std::vector<std::pair<int, int>> transformed;  // (sample, stored value)
  Largest largest{std::vector<double>(at(s.nspec), 0.0), std::vector<double>(at(s.nsamp), 0.0)};
  for (int k = 0; k < s.nsamp; ++k) {
    // Values of deleted samples and species are never used: they are left as they are.
    if (data.sampleWeights[at(k)] <= kDeletedWeight) continue;
    for (int p = s.ibeg[at(k)]; p < s.iend[at(k)]; ++p) {
      const int j = s.ispec[at(p)];
      if (data.speciesWeights[at(j)] <= kDeletedWeight) continue;
      const double y = t.apply(s.yval[at(p)]);
      if (!std::isfinite(y)) stopNonFinite(engine, t, s, k, p);
      s.yval[at(p)] = y;
      largest.species[at(j)] = std::fmax(largest.species[at(j)], y);
      largest.samples[at(k)] = std::fmax(largest.samples[at(k)], y);
      largest.all = std::fmax(largest.all, std::fabs(y));
      transformed.emplace_back(k, p);
    }
  }
  if (linear) return;
  for (const auto& [k, p] : transformed)
    s.yval[at(p)] = std::fmax(s.yval[at(p)], unimodalFloor(largest, at(s.ispec[at(p)]), at(k)));
}

void weightValues(AnalysisData& data) {
  SpeciesStore& s = data.species;
  for (int k = 0; k < s.nsamp; ++k) {
    const double w = data.sampleWeights[at(k)];
    const double f = w > kSupplementaryWeight ? w : 1.0;
    for (int p = s.ibeg[at(k)]; p < s.iend[at(k)]; ++p) s.yval[at(p)] *= data.speciesWeights[at(s.ispec[at(p)])] * f;
  }
}

}  // namespace

void applyTransformation(Engine& engine, AnalysisData& data, const AnalysisOptions& options,
                         const SpeciesTransformation& transformation) {
  deleteEmptyItems(data, transformation.zeroSensitive(options.linear()));
  if (transformation.code != SpeciesTransformation::None)
    transformValues(engine, data, options.linear(), transformation);
  weightValues(data);
}

}  // namespace engine
