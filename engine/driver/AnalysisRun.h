#pragma once
// The state of the analyses of one run, as the driver carries it from stage to stage.
#include <array>
#include <vector>

#include "data/AnalysisData.h"
#include "data/AnalysisOptions.h"
#include "ordination/AxisProblem.h"
#include "analysis/NextAnalysisDialogue.h"
#include "ordination/ScoreSets.h"
#include "prepare/Standard.h"

namespace engine {

// The environmental variables prepared for the constrained axes and the regressions.
struct PreparedEnvironment {
  int q = 0;                        // variables in the analysis
  int independent = 0;              // of them, those the sweep accepted (not collinear)
  std::vector<int> fitted;          // the positions of the accepted ones, in order
  std::vector<double> values;       // standardised, adjusted for the covariables; q a sample
  std::vector<double> variances;    // after adjustment for the covariables, at least 1e-5
  std::vector<double> inflation;    // variance inflation factors
  std::vector<double> swept;        // the swept cross-product matrix
  std::vector<double> inverseNormalised;  // inverse of sum_i p_i e_i e_i' (p summing to 1)
  std::vector<double> inverseRaw;         // inverse of sum_i s_i e_i e_i' (s the sample totals)
  std::vector<int> negligible;            // the numbers of the variables dropped as of negligible variance
};

// The four axes and their score sets, owned here and lent to the summary.
struct AxisScores {
  std::array<AxisResult, 4> axes;
  std::array<std::vector<double>, 4> x, z, b, u;
  std::vector<double> speciesTable;  // m rows of four scores

  ScoreSets sets() {
    ScoreSets s;
    for (std::size_t k = 0; k < 4; ++k) {
      s.x[k] = x[k];
      s.z[k] = z[k];
      s.b[k] = b[k];
      s.u[k] = u[k];
    }
    return s;
  }
};

struct AnalysisRun {
  AnalysisOptions options;
  AnalysisData data;
  Standardised st;
  NextAnalysisRun next;   // the next-analysis answer, the test type and what moves between passes
  bool errorVariancePending = false;
  int realCovariables = 0;  // covariables before polynomial terms
  int correlationOutput = 4;
  PreparedEnvironment env;
  double sumEigenvalues = 0.0;
  double sumCanonical = 0.0;
  std::vector<double> fittedOnEnvironment;  // per species
  std::vector<double> fittedOnCovariables;  // per species
  AxisScores scores;
  std::array<int, 4> covariablesPerAxis{};
  // The axes the environmental variables span: they take no part in any later axis.
  int spannedAxes = 4;
  bool tablesAsked = false;  // some analysis of the run sent a result table somewhere
};

}  // namespace engine
