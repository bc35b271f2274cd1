#pragma once
// The first question of the analysis-options dialogue: which analysis, turned into the
// model settings.
#include "data/AnalysisOptions.h"
#include "Engine.h"

namespace engine {

// Analysis number of a non-standard analysis while it is being set up.
inline constexpr int kNonStandardAnalysis = 99;

// Column of an analysis number 1-9 in the screen table: 1 indirect, 2 direct, 3 hybrid.
inline int analysisColumn(int number) { return number - 3 * ((number - 1) / 3); }

// Asks the analysis number (and, for a non-standard analysis, the four model codes) until
// the analysis can be run with the data files named; sets the analysis number, ity, neigz,
// iord, jord and the environmental-data flag.
void askAnalysisType(Engine& engine, AnalysisOptions& options);

// Reads the four model codes of a non-standard analysis as one free-form record of the
// answer source, with no defaults and no range check.
void askModelCodes(Engine& engine, AnalysisOptions& options);

}  // namespace engine
