#pragma once
// The "Contents" page of the project settings: the plotted axis pair, mirrored axes, SAMP
// scores for constrained axes, incomplete series, pies, class envelopes and the scores that place
// explanatory variables in their attribute plots.
#include <array>
#include <string>
#include <utility>

namespace grapher {

class CProjectSettings;

class ContentsPage {
 public:
  static constexpr int kAxisPairs = 6;
  static const std::array<std::string, kAxisPairs>& AxisPairNames();
  // The list entry of a stored pair (unknown pairs fall to the nearest entry) and back.
  static int AxisPairIndex(int horizontal, int vertical);
  static std::pair<int, int> AxisPair(int index);

  // Where the attribute plot of environmental or supplementary variables shows them.
  static constexpr int kAttributeDisplays = 4;
  static const std::array<std::string, kAttributeDisplays>& AttributeDisplayNames();

  explicit ContentsPage(const CProjectSettings& settings);
  void Store(CProjectSettings& settings) const;

  int axisPair = 0;
  bool flipHorizontal = false;
  bool flipVertical = false;
  bool forceSamp = false;
  bool plotIncompleteSeries = false;
  bool samplePies = false;
  bool speciesPies = false;
  int sampleSliceBasis = 0;   // 0 values, 1 presences
  int speciesSliceBasis = 1;
  // Species, samples, environmental and supplementary variables.
  std::array<bool, 4> envelopes{};
  // Environmental and supplementary variables: 0 biplot scores, 1 centroids, 2 correlations,
  // 3 regression coefficients.
  std::array<int, 2> attributeDisplay{};
};

}  // namespace grapher
