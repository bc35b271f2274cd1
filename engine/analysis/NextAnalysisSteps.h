#pragma once
// The steps of the next-analysis dialogue after its first question.
#include "analysis/NextAnalysisDialogue.h"

namespace engine {

// One call of the dialogue.
struct NextAnalysisCall {
  Engine& engine;
  AnalysisOptions& options;
  AnalysisData& data;
  std::span<const double> weights;
  NextAnalysisRun& run;
  int highestNumber;  // of the environmental variables, the bound of the variable questions
};

// The next-analysis question with answers up to `highest`; the answer line and echo for a
// non-zero answer.
int askNextStep(Engine& engine, int highest);

// Splits the leading values off the environmental records into the run's two groups.
void takeLeadingValues(NextAnalysisCall& call, bool firstGroupFirst);

// The table (records of nvar values, one per active sample) with a record for every sample
// of the covariable basis: the passive samples, which have none, at the centred variables'
// mean 0.
VariableTable overAllSamples(VariableTable table, int nAll);

// The words of a stop where the basis has no room for the covariables asked (RoomStop.h).
inline constexpr const char* kCovariablesExceed = "Number of covariables exceeds maximum number of covariables";

// Answer 4: the extra axes as covariables. True when they were added; otherwise
// run.answer holds what comes instead. Ends the hold on the answers begun before the
// next-analysis question: kept, or dropped when no axes are left.
bool addAxes(NextAnalysisCall& call);
// Answer 1.
void moreAnalyses(NextAnalysisCall& call);
// Answers 2 and 3.
void supplementaryVariables(NextAnalysisCall& call);

// Answer 1, environmental variables to covariables; true when any was moved. Sets
// run.answer to 0 when the basis has no room left.
bool moveToCovariables(NextAnalysisCall& call);
// Answer 1, environmental variables to delete; true when any was deleted.
bool deleteVariables(NextAnalysisCall& call);

}  // namespace engine
