#pragma once
// The model and options of the analysis being run, as the analysis-options dialogue and the
// weights and transformations dialogue leave them for the numerical routines.
#include <array>
#include <vector>

#include "dialogue/ConAnswers.h"

namespace engine {

struct DetrendingSettings {
  int segments = answers::kSegments.byDefault;                      // for detrending by segments
  int rescalingPasses = answers::kRescaling.byDefault;              // nonlinear rescaling, 0 none
  double rescalingThreshold = answers::kRescalingThreshold.byDefault;  // 0-100
};

struct AnalysisOptions {
  int analysisNumber = answers::kAnalysisType.byDefault;
  int ity = 0;    // -1 linear, 1 unimodal, 0 detrended by segments, 2-4 by a polynomial of
                  // that order, -100 linear without centring by species
  int neigz = 0;  // canonical axes: 0 indirect, 4 direct, 1-3 hybrid
  int iord = 0;   // rank transformations of the non-standard analysis
  int jord = 0;

  // Centring and standardisation (linear methods; all off for the others).
  int speciesStandardisation = 0;  // 0 none, 1 by species norm, 2 by error variance
  bool sampleCentring = false;
  bool sampleStandardisation = false;

  int downweighting = 0;  // downweighting of rare species (unimodal methods)
  // The transformation of the species values, as the SOL file records it.
  std::vector<std::array<double, 2>> transformationTable;

  // Settings of the analysis-options dialogue; their first defaults come from the engine
  // settings (the initialization file), later ones from the previous analysis.
  bool environmentalData = false;  // an environmental-data file is named, or the analysis is canonical
  int forwardSelection = 0;        // 0 none, 1 and 2 (every candidate) steps answered, 3 steps asked of the caller
  DetrendingSettings detrending;
  int biplotAxes = answers::kBiplotAxes.byDefault;  // axes of the species-environment biplot
  int scaling = 2;                 // -3..-1, 1..3: sample, species or symmetric scaling
  bool hillScaling = false;        // unimodal and detrended methods with a negative scaling
  int diagnostics = answers::kDiagnostics.byDefault;  // 0-3
  // Kept from the first analysis of the run, for later analyses that return to them.
  int initialScaling = 2;
  DetrendingSettings initialDetrending;

  bool linear() const { return ity < 0; }
};

}  // namespace engine
