#pragma once
// Gathers the species values of a file as they are read: the runs of stored values by
// sample number, and which sample numbers hold data.
#include <span>
#include <vector>

namespace engine {

class SpeciesCollector {
 public:
  enum class Result { Stored, NoSpace, Negative };

  // sampleLimit: the highest sample number that can be kept; idmax: the store's capacity.
  SpeciesCollector(int sampleLimit, long long idmax, bool linear);

  // One sample of the full and free formats: its non-zero values, or, for the linear
  // methods, zeros spread over the species when it has none.
  Result storeSample(int sample, std::span<const double> values);

  // The condensed format: a sample's records follow one another.
  void beginSample(int sample);
  void endSample(int sample);
  Result storeCouplet(int sample, int species, double value);

  bool holdsData(int sample) const { return present_[static_cast<std::size_t>(sample)] != 0; }
  void drop(int sample) { present_[static_cast<std::size_t>(sample)] = 0; }
  int begin(int sample) const { return begin_[static_cast<std::size_t>(sample)]; }
  int end(int sample) const { return end_[static_cast<std::size_t>(sample)]; }
  long long nocc() const { return static_cast<long long>(yval.size()); }

  std::vector<int> ispec;  // species index, 0-based
  std::vector<double> yval;

 private:
  Result store(int species, double value);

  long long idmax_;
  bool linear_;
  std::vector<char> present_;  // by sample number
  std::vector<int> begin_, end_;
};

}  // namespace engine
