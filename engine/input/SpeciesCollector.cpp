/*
 * Appends species values to two parallel arrays and keeps, for each sample number, the half-open
 * range of positions its values take up there. A whole sample goes through storeSample, which
 * opens and closes its range itself, while condensed records need beginSample, then storeCouplet
 * for each couplet, then endSample. Sample numbers index the arrays directly, so callers must
 * check them against the limit first.
 */
#include "input/SpeciesCollector.h"

#include "dialogue/SizeFit.h"

namespace engine {

// One slot more than the limit lets a sample number serve as its own index. begin_ and end_ take
// their size from present_, which must therefore stay declared before them.
SpeciesCollector::SpeciesCollector(int sampleLimit, long long idmax, bool linear)
    : idmax_(idmax),
      linear_(linear),
      present_(static_cast<std::size_t>(sampleLimit) + 1, 0),
      begin_(present_.size(), 0),
      end_(present_.size(), 0) {}

SpeciesCollector::Result SpeciesCollector::store(int species, double value) {
  if (nocc() + 1 > presenceRoom(idmax_, false)) return Result::NoSpace;
  ispec.push_back(species);
  yval.push_back(value);
  // The negative value is already in the arrays at this point, so the caller has to stop rather
  // than read on.
  if (value < 0 && !linear_) return Result::Negative;
  return Result::Stored;
}

SpeciesCollector::Result SpeciesCollector::storeSample(int sample, std::span<const double> values) {
  beginSample(sample);
  present_[static_cast<std::size_t>(sample)] = 1;
  const long long first = nocc();
  const int nspec = static_cast<int>(values.size());
  for (int j = 0; j < nspec; ++j) {
    if (values[static_cast<std::size_t>(j)] == 0) continue;
    if (Result r = store(j, values[static_cast<std::size_t>(j)]); r != Result::Stored) return r;
  }
  // The linear methods need every sample to hold values; zeros spread over the species stand in.
  if (linear_ && nocc() == first) {
    // With 25 species h is 3, so the zeros go to species indexes 0, 3, 6 and so on, m of them.
    const int h = nspec / 10 + 1, m = zeroStandIns(nspec);
    for (int t = 0; t < m; ++t)
      if (Result r = store(t * h, 0.0); r != Result::Stored) return r;
  }
  endSample(sample);
  return Result::Stored;
}

void SpeciesCollector::beginSample(int sample) { begin_[static_cast<std::size_t>(sample)] = static_cast<int>(nocc()); }

void SpeciesCollector::endSample(int sample) { end_[static_cast<std::size_t>(sample)] = static_cast<int>(nocc()); }

// Unlike storeSample, this keeps a zero value as a stored entry.
SpeciesCollector::Result SpeciesCollector::storeCouplet(int sample, int species, double value) {
  present_[static_cast<std::size_t>(sample)] = 1;
  if (value < 0 && !linear_) return Result::Negative;
  if (nocc() + 1 > presenceRoom(idmax_, true)) return Result::NoSpace;
  ispec.push_back(species);
  yval.push_back(value);
  return Result::Stored;
}

}  // namespace engine
