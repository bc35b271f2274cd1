#pragma once
// The ordination summary of one analysis pass: final sample scores, regression of the
// unconstrained axes on the environmental variables, scaling, correlations of the axes with
// the environmental variables, inter-set correlations and biplot scores, the fractions of
// the species-environment relation, and the summary block on the screen and in the print file.
#include <array>
#include <span>
#include <vector>

#include "numeric/Kernels.h"
#include "Label.h"
#include "ordination/ScoreSets.h"
#include "core/WorkPartition.h"

namespace engine {

class Engine;

// The model and settings of the pass.
struct SummarySettings {
  int nextAnswer = 0;  // 0 first analysis, 1 more analyses, 2 passive analysis of other
                       // environmental variables, 3 the same with regressions, 4 more axes
  int testType = 0;    // of the Monte Carlo test; 10001 once a test has finished
  int ity = 1;
  int neigz = 0;
  int iord = 0;
  int jord = 0;
  int scaling = 1;  // the scaling code of the method
  int rescalings = 0;
  int biplotAxes = 2;
  int correlationOutput = 0;
  int diagnostics = 0;
  int spannedAxes = 4;  // the axes the environmental variables span; they take no part in the later ones
  long long environmentalCapacity = MaxDimensions{}.nzdat;  // values of the environmental store
  // The work region, which receives the passive samples' scores.
  long long passiveCapacity = WorkPartition::of(MaxDimensions{}).workRegionLength;
};

// The data of the analysis, read only.
struct SummaryData {
  int n = 0;                               // samples: active ones first, passive ones after them
  int nAct = 0;                            // active samples
  int m = 0;                               // species
  int q = 0;                               // environmental variables in the table
  int qModel = 0;                          // of them in the model of the ordination
  std::array<int, 4> covariables{};        // covariable columns that axis k was made orthogonal to
  SparseRuns data;                         // over all n samples
  std::span<const double> sampleTotals;    // s_i (the sample weights of a linear method)
  std::span<const double> sampleWeights;   // normalised: sum 1 over the active samples, 0 for passive
  std::span<const double> speciesTotals;   // t_j (the species weights of a linear method)
  std::span<const char> fittedSpecies;     // per species: takes part in the fits (Standardised)
  std::span<const double> speciesWeights;  // normalised
  std::span<const double> speciesShares;   // v_j: share of the total sum of squares
  double grandTotal = 0.0;                 // G
  std::span<const double> basis;           // covariable columns of length basisLd
  int basisLd = 0;
  std::span<const double> environmental;  // q standardised, adjusted values a sample, active samples
  std::span<const double> inverse;        // packed inverse of sum_i s_i e_i e_i', for the regressions
  std::array<double, 4> eigenvalues{};
  double total = 0.0;           // of the species data: 1 for linear methods, the inertia otherwise
  double sumEigenvalues = 0.0;  // after the covariables
  double sumCanonical = 0.0;
  std::array<double, 4> gradientLengths{};
  // The environmental variables as read, for the variable table.
  std::span<const double> means, sds, inflation;
  std::span<const int> numbers;
  std::span<const datafile::Label> labels;
};

struct SummaryResult {
  int variables = 0;                           // q + 8: axis variables and environmental variables
  int axisCount = 0;                           // m: the highest axis whose scores vary
  int neigz = 0;                               // lowered to the axes that vary
  std::vector<double> correlations;            // packed, order q + 8
  std::vector<double> means, sds;              // weighted, of the q + 8 variables: SPEC AX1-4, ENVI AX1-4 first
  std::array<double, 4> speciesEnvironment{};  // correlations of SPEC AXk with ENVI AXk
  std::vector<double> interSet;                // q by 4, column after column
  std::vector<double> biplot;                  // q by 4, column after column
  std::array<double, 4> meanSquaredCorrelation{};
  std::array<double, 4> fractions{};  // of the species-environment relation, per axis
  int relationAxes = 0;               // the fractions computed: those of axes 1 to relationAxes
  std::array<double, 4> cumulativeSpecies{}, cumulativeRelation{};
  std::vector<double> weightCopy;     // sample totals; 0 for passive samples
  std::vector<double> passiveScores;  // four per passive sample, when there was room
};

// On entry z holds the extraction's sample scores, b the canonical coefficients of the
// constrained axes, u the species scores; x and the species table (m rows of four scores)
// are filled here. The table keeps the scaled species scores as the biplot and the fractions
// of the relation use them; u, which the result tables show, is further shifted with the
// samples in a rescaled analysis and adjusted for the species' variance where asked.
// Next-analysis answer 2 works on the scores and table of the pass before.
SummaryResult summary(Engine& engine, const SummarySettings& settings, const SummaryData& data, const ScoreSets& scores,
                      std::span<double> speciesTable);

}  // namespace engine
