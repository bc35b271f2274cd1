#pragma once
// The next-analysis dialogue: after each analysis, what to do next with the data.
#include <array>
#include <span>
#include <vector>

#include "data/AnalysisData.h"
#include "data/AnalysisOptions.h"
#include "Engine.h"
#include "analysis/SampleVectors.h"

namespace engine {

// The driver's record of the run between analyses.
struct NextAnalysisRun {
  // 0 stop, 1 more analyses with the current data, 2 passive analysis of other
  // environmental variables, 3 as 2 with regressions, 4 more ordination axes; the argument
  // of optDlg for the next analysis.
  int answer = 0;
  // The Monte Carlo test asked for: 0 none, 1 first canonical axis, 2 all canonical axes
  // together, 3 both.
  int testType = 0;
  // Ordination axes turned into covariables so far in the run.
  int extraAxes = 0;
  // The eight values that the analysis put in front of every sample's environmental record,
  // once split off: four into each group, the first four into the first group, or into
  // the second after more axes and after a passive analysis without regressions.
  std::array<std::vector<double>, 4> firstGroup, secondGroup;
  CompressedSamples compressed;
};

// Asks what comes next and prepares the data for it. Reads and changes:
//  - data.covariables, the covariable basis over data.nall samples, to which axes and
//    environmental variables may be added (weights: the normalised sample weights);
//  - data.environmental, one record per active sample (data.species.nsamp of them), each
//    the eight leading values and then the p variables; on return the leading values are
//    split off (unless the answer is 0), variables may be deleted, or the table may hold
//    the variables of a supplementary file;
//  - the model settings of the options (ity, neigz, analysis number, and all options when
//    they are asked again).
// The library build fails with the status of the question or check that failed.
void nextDlg(Engine& engine, AnalysisOptions& options, AnalysisData& data, std::span<const double> weights,
             NextAnalysisRun& run);

}  // namespace engine
