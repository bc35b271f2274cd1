#pragma once
// The project's diagram settings: 47 values stored in a fixed order, each as one 4-byte word
// (the last a counted list of flags), as the project-settings pages edit them. Fractions are on
// the scale 0..1; a pair is (from, to).
#include <array>
#include <vector>

#include "project/archive/SerialObject.h"

namespace grapher {

class CProjectSettings : public SerialObject {
 public:
  using Range = std::array<float, 2>;

  // insertLegend and legendPosition come from the application's global legend settings.
  explicit CProjectSettings(bool insertLegend = false, int legendPosition = 0);
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive& archive) override;

  Range sampleFit{0.0f, 1.0f};
  Range speciesFit{0.0f, 1.0f};
  // Where attribute plots show environmental and supplementary variables: 0 biplot scores,
  // 1 centroids, 2 correlations, 3 regression coefficients.
  int environmentalAttributeDisplay = 0;
  int supplementaryAttributeDisplay = 0;
  float sampleMinAxisFit = 0;
  float speciesMinAxisFit = 0;
  Range sampleW{0.0f, 1.0f};
  Range speciesW{0.0f, 1.0f};
  // Exclusion intervals: a from not below its to excludes nothing.
  Range EnvCorE{0.01f, 0.0f};
  Range PasCorE{0.01f, 0.0f};
  Range EnvTVal{0.01f, 0.0f};
  Range PasTVal{0.01f, 0.0f};
  int horizontalAxis = 0;
  int verticalAxis = 1;
  // Labelling: 1 none, 2 indices, 3 names.
  int speciesLabels = 3;
  int sampleLabels = 2;
  int envLabels = 3;
  int supplLabels = 3;
  int extraLabels = 4;
  bool flipHorizontal = false;
  bool flipVertical = false;
  bool speciesEnvelopes = false;
  bool sampleEnvelopes = false;
  bool envEnvelopes = false;
  bool supplEnvelopes = false;
  bool plotIncomplSeries = false;
  bool samplePies = false;
  bool speciesPies = false;
  bool samplePiesByPresence = false;
  bool speciesPiesByPresence = true;
  bool ArrowsAsSymbols = false;
  bool forceSamp = false;
  bool insertLegend = false;
  int legendPosition = 0;  // 0 left side, 1 right side, 2 top edge, 3 bottom edge
  int sectionsLayout = 1;
  int sectionsWrap = 1;
  int itemsLayout = 2;
  int itemsWrap = 4;
  std::vector<int> kindOrder{1, 8, 4, 32, 16, 64, 2};
};

}  // namespace grapher
