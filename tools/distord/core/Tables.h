#pragma once
// The tables of one calculation: the samples-by-species data of a data file and the
// distances between the samples.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace distord {

// The first stage of a calculation, the reading of a data file or of a distance matrix alike.
inline constexpr const char* kReadingStage = "Reading the input file";

struct SampleTable {
  int samples = 0;
  int species = 0;
  std::vector<std::string> names;
  std::vector<double> values;  // species k of sample i at i * species + k

  double& at(int sample, int speciesIndex) {
    return values[static_cast<std::size_t>(sample) * static_cast<std::size_t>(species) +
                  static_cast<std::size_t>(speciesIndex)];
  }
  double at(int sample, int speciesIndex) const {
    return values[static_cast<std::size_t>(sample) * static_cast<std::size_t>(species) +
                  static_cast<std::size_t>(speciesIndex)];
  }
};

struct DistanceMatrix {
  int samples = 0;
  std::vector<std::string> names;  // the labels the output keeps, in whole characters
  // Names of a matrix file whose label is an earlier one's numbered, and names longer than
  // their labels, not numbered, with the label each keeps.
  std::vector<std::pair<std::string, std::string>> numberedNames, cutNames;
  std::vector<double> distances;  // (i, j) at i * samples + j

  double at(int i, int j) const {
    return distances[static_cast<std::size_t>(i) * static_cast<std::size_t>(samples) + static_cast<std::size_t>(j)];
  }
  double& at(int i, int j) {
    return distances[static_cast<std::size_t>(i) * static_cast<std::size_t>(samples) + static_cast<std::size_t>(j)];
  }
};

}  // namespace distord
