#include "ContentsPage.h"

#include "../document/ProjectSettings.h"

namespace grapher {

// Where the record keeps this page's values: options 0-1 the flips, 2-5 the envelopes (species,
// samples, env., suppl.), 6 incomplete series, 7-8 sample and species pies, 9 the sample slice
// basis; value38 the species slice basis; linearCombinationsOff the SAMP choice.

const std::array<std::string, CContentsPage::kAxisPairs>& CContentsPage::AxisPairNames() {
  static const std::array<std::string, kAxisPairs> names{"First and second axis",  "First and third axis",
                                                         "First and fourth axis",  "Second and third axis",
                                                         "Second and fourth axis", "Third and fourth axis"};
  return names;
}

int CContentsPage::AxisPairIndex(int horizontal, int vertical) {
  if (horizontal == 0) return vertical == 1 ? 0 : vertical == 2 ? 1 : 2;
  if (horizontal == 1) return vertical == 2 ? 3 : 4;
  return 5;
}

std::pair<int, int> CContentsPage::AxisPair(int index) {
  static const std::pair<int, int> pairs[kAxisPairs] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  return pairs[index >= 0 && index < kAxisPairs ? index : 0];
}

CContentsPage::CContentsPage(const CProjectSettings& s)
    : axisPair(AxisPairIndex(s.horizontalAxis, s.verticalAxis)),
      flipHorizontal(s.options[0]),
      flipVertical(s.options[1]),
      forceSamp(s.linearCombinationsOff),
      plotIncompleteSeries(s.options[6]),
      samplePies(s.options[7]),
      speciesPies(s.options[8]),
      sampleSliceBasis(s.options[9] ? 1 : 0),
      speciesSliceBasis(s.value38 ? 1 : 0),
      envelopes{s.options[2], s.options[3], s.options[4], s.options[5]} {}

void CContentsPage::Store(CProjectSettings& s) const {
  const auto [horizontal, vertical] = AxisPair(axisPair);
  s.horizontalAxis = horizontal;
  s.verticalAxis = vertical;
  s.options[0] = flipHorizontal;
  s.options[1] = flipVertical;
  for (std::size_t k = 0; k < envelopes.size(); ++k) s.options[2 + k] = envelopes[k];
  s.options[6] = plotIncompleteSeries;
  s.options[7] = samplePies;
  s.options[8] = speciesPies;
  s.options[9] = sampleSliceBasis == 1;
  s.value38 = speciesSliceBasis == 1;
  s.linearCombinationsOff = forceSamp;
}

}  // namespace grapher
