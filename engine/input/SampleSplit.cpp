/*
 * Reorders the samples so that the active ones come first and the passive ones follow, and drops
 * the deleted ones. actPass does this for the species and environmental data and sets nsamp to the
 * active count and nall to both together. alignSamp then brings the covariables into the same
 * order by sample number, so it needs the numbers and counts that actPass leaves.
 */
#include "input/SampleSplit.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "dialogue/SizeFit.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

bool isPassive(double weight) { return weight == kSupplementaryWeight; }
bool isDeleted(double weight) { return weight <= kDeletedWeight; }

// The passive samples must fit the room the maximum dimensions leave for them; the stop
// is the one of the sample-count check that follows.
void checkPassiveCount(Engine& engine, const std::vector<double>& weights) {
  const auto passive = std::count_if(weights.begin(), weights.end(), isPassive);
  if (passive <= passiveSampleLimit(engine.dims)) return;
  stopInput(engine,
            engine.console.library() ? std::string(kTooManySamples) + "\n"
                                     : " **** ABORT **** Too many samples, please specify more\n",
            24, kTooManySamples);
}

}  // namespace

void actPass(Engine& engine, AnalysisData& data) {
  SpeciesStore& s = data.species;
  std::vector<double>& weights = data.sampleWeights;
  checkPassiveCount(engine, weights);

  struct PassiveSample {
    int number, begin, end;
    datafile::Label label;
  };
  std::vector<PassiveSample> passive;
  VariableTable& env = data.environmental;
  const auto nvar = static_cast<std::size_t>(env.nvar);
  std::size_t active = 0, missing = 0;
  // Active samples move down in place, which works because active never passes i; passive ones are
  // set aside, as their slots may be overwritten.
  for (std::size_t i = 0; i < static_cast<std::size_t>(s.nsamp); ++i) {
    // Environmental rows exist only for the samples the file held.
    const std::size_t row = i - missing;
    // Counted before deleted and passive samples are skipped, since they too shift the rows: with
    // numbers 1, -2, 3 the third sample has row 1.
    if (s.isampno[i] <= 0) ++missing;
    if (isDeleted(weights[i])) continue;
    if (isPassive(weights[i])) {
      passive.push_back({std::abs(s.isampno[i]), s.ibeg[i], s.iend[i], s.sampleLabels[i]});
      continue;
    }
    // Only the bounds of a sample's run move; the species values stay where they are.
    s.isampno[active] = s.isampno[i];
    s.ibeg[active] = s.ibeg[i];
    s.iend[active] = s.iend[i];
    s.sampleLabels[active] = s.sampleLabels[i];
    weights[active] = weights[i];
    if (nvar > 0)
      std::copy_n(env.values.begin() + static_cast<std::ptrdiff_t>(row * nvar), nvar,
                  env.values.begin() + static_cast<std::ptrdiff_t>(active * nvar));
    ++active;
  }
  // Passive samples keep no environmental row.
  env.values.resize(active * nvar);

  const std::size_t all = active + passive.size();
  for (auto* list : {&s.isampno, &s.ibeg, &s.iend}) list->resize(all);
  s.sampleLabels.resize(all);
  weights.resize(all);
  for (std::size_t p = 0; p < passive.size(); ++p) {
    const std::size_t k = active + p;
    s.isampno[k] = passive[p].number;
    s.ibeg[k] = passive[p].begin;
    s.iend[k] = passive[p].end;
    s.sampleLabels[k] = passive[p].label;
    // The marker gives way to a full weight; from here on a position at or after nsamp is what
    // marks a sample as passive.
    weights[k] = 1.0;
  }
  s.nsamp = static_cast<int>(active);
  data.nall = static_cast<int>(all);
  showAndPrint(engine, fmtio::write("(/' No. of active  samples: ',I6/' No. of passive samples: ',I6)",
                                    {s.nsamp, static_cast<long long>(passive.size())}));
}

void alignSamp(AnalysisData& data) {
  const std::vector<int>& now = data.species.isampno;
  const std::vector<int>& copy = data.covariableSampleNumbers;
  const std::size_t active = static_cast<std::size_t>(data.species.nsamp);
  const std::size_t all = static_cast<std::size_t>(data.nall);

  // Where each sample of the covariable copy stands now: 1-based, negated for a sample
  // the covariable file lacked, 0 for a deleted one. Both lists rise, so the searches
  // only move forward.
  std::vector<long long> position(copy.size(), 0);
  std::size_t nextActive = 0, nextPassive = active;
  auto search = [&](std::size_t& from, std::size_t end, int number) -> long long {
    std::size_t at = from;
    while (at < end && now[at] < number) ++at;
    // A miss leaves from where it was, so a number greater than the one sought can still be found
    // by a later search.
    if (at == end || now[at] != number) return 0;
    from = at + 1;
    return static_cast<long long>(at) + 1;
  };
  // With active 1, 4, passive 2, 3 and a copy of 1, -2, 3, 4, 5 the positions become 1, -3, 4, 2,
  // 0.
  for (std::size_t j = 0; j < copy.size(); ++j) {
    if (copy[j] > 0) {
      long long h = search(nextActive, active, copy[j]);
      if (h == 0) h = search(nextPassive, all, copy[j]);
      position[j] = h;
    } else {
      position[j] = -search(nextPassive, all, -copy[j]);
    }
  }

  VariableTable& cov = data.covariables;
  const std::size_t rows = copy.size();
  // The stride per variable changes from rows to all; a sample with no counterpart in the copy
  // stays at 0.
  std::vector<double> aligned(all * static_cast<std::size_t>(cov.nvar), 0.0);
  for (std::size_t v = 0; v < static_cast<std::size_t>(cov.nvar); ++v) {
    for (std::size_t j = 0; j < rows; ++j) {
      const long long h = position[j];
      if (h > 0) aligned[v * all + static_cast<std::size_t>(h) - 1] = cov.values[v * rows + j];
      if (h < 0) aligned[v * all + static_cast<std::size_t>(-h) - 1] = kMissingValue;
    }
  }
  cov.values = std::move(aligned);
}

}  // namespace engine
