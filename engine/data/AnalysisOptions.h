#pragma once
// The model and options of the analysis being run, as the analysis-options dialogue and the
// weights and transformations dialogue leave them for the numerical routines.

namespace engine {

struct AnalysisOptions {
  int analysisNumber = 7;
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

  bool linear() const { return ity < 0; }
};

}  // namespace engine
