/*
 * Translates between the project settings and the choices of a settings page, where the two
 * plotted axes become one list index and the slice bases become radio indices. The constructor
 * reads the settings and Store writes them back. The name list, AxisPairIndex and AxisPair share
 * one order of axis pairs and have to be changed together.
 */
#include "project/settings/ContentsPage.h"

#include "project/document/ProjectSettings.h"

namespace grapher {

const std::array<std::string, ContentsPage::kAxisPairs>& ContentsPage::AxisPairNames() {
  static const std::array<std::string, kAxisPairs> names{"First and second axis",  "First and third axis",
                                                         "First and fourth axis",  "Second and third axis",
                                                         "Second and fourth axis", "Third and fourth axis"};
  return names;
}

const std::array<std::string, ContentsPage::kAttributeDisplays>& ContentsPage::AttributeDisplayNames() {
  static const std::array<std::string, kAttributeDisplays> names{"Biplot scores", "Centroids", "Correlations",
                                                                 "Regression coefficients"};
  return names;
}

int ContentsPage::AxisPairIndex(int horizontal, int vertical) {
  // Axes count from 0, so (0, 2) is entry 1, "First and third axis". Pairs that are not listed
  // also get an entry: (0, 0) gives 2 and (1, 0) gives 4.
  if (horizontal == 0) return vertical == 1 ? 0 : vertical == 2 ? 1 : 2;
  if (horizontal == 1) return vertical == 2 ? 3 : 4;
  return 5;
}

std::pair<int, int> ContentsPage::AxisPair(int index) {
  static const std::pair<int, int> pairs[kAxisPairs] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  // An index outside the list, such as -1 for no selection, yields the first and second axis.
  return pairs[index >= 0 && index < kAxisPairs ? index : 0];
}

ContentsPage::ContentsPage(const CProjectSettings& s)
    : axisPair(AxisPairIndex(s.horizontalAxis, s.verticalAxis)),
      flipHorizontal(s.flipHorizontal),
      flipVertical(s.flipVertical),
      forceSamp(s.forceSamp),
      plotIncompleteSeries(s.plotIncomplSeries),
      samplePies(s.samplePies),
      speciesPies(s.speciesPies),
      sampleSliceBasis(s.samplePiesByPresence ? 1 : 0),
      speciesSliceBasis(s.speciesPiesByPresence ? 1 : 0),
      envelopes{s.speciesEnvelopes, s.sampleEnvelopes, s.envEnvelopes, s.supplEnvelopes},
      attributeDisplay{s.environmentalAttributeDisplay, s.supplementaryAttributeDisplay} {}

void ContentsPage::Store(CProjectSettings& s) const {
  // The pair is rebuilt from the list index, so the settings receive one of the six listed pairs
  // whatever they held before.
  const auto [horizontal, vertical] = AxisPair(axisPair);
  s.horizontalAxis = horizontal;
  s.verticalAxis = vertical;
  s.flipHorizontal = flipHorizontal;
  s.flipVertical = flipVertical;
  s.speciesEnvelopes = envelopes[0];
  s.sampleEnvelopes = envelopes[1];
  s.envEnvelopes = envelopes[2];
  s.supplEnvelopes = envelopes[3];
  s.plotIncomplSeries = plotIncompleteSeries;
  s.samplePies = samplePies;
  s.speciesPies = speciesPies;
  // Only index 1 means presences; any other value is stored as slices by value.
  s.samplePiesByPresence = sampleSliceBasis == 1;
  s.speciesPiesByPresence = speciesSliceBasis == 1;
  s.forceSamp = forceSamp;
  s.environmentalAttributeDisplay = attributeDisplay[0];
  s.supplementaryAttributeDisplay = attributeDisplay[1];
}

}  // namespace grapher
