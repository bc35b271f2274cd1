#pragma once
// The engine's questions that a project file answers, as the project reader takes them: each
// with the engine's range and default for a blank answer (ConAnswers.h), and the name, message
// number and help topic of its refusal.
#include <cstddef>

#include "dialogue/ConAnswers.h"
#include "project/ConFileLines.h"
#include "project/GradwinProjectSettings.h"
#include "dialogue/ResultCodes.h"

namespace gradwin::questions {

namespace answers = engine::answers;

template <typename T>
constexpr Question<T> fromEngine(const char* name, const answers::Range<T>& range, int number, int help,
                                 const char* failure = nullptr) {
  return {name, range.lo, range.hi, number, help, range.byDefault, failure};
}

inline constexpr IntQuestion kLongDialogue{"Long dialogue", 0, 1, 5156, 3047, 1, "Invalid LONG DIALOG option"};
// The front-end runs the standard analyses only.
inline constexpr IntQuestion kAnalysisType{"Analysis type", answers::kAnalysisType.lo, answers::kLastStandardAnalysis, 5157, 3048,
                                          answers::kAnalysisType.byDefault};
inline constexpr IntQuestion kCanonicalAxes = fromEngine("Canonical axes number", answers::kCanonicalAxes, 5158, 3049);
inline constexpr IntQuestion kForwardSelection = fromEngine("Forward selection", answers::kForwardSelection, 5159, 3050);
inline constexpr IntQuestion kDetrending = fromEngine("Detrending type", answers::kDetrending, 5160, 3051);
// A blank scaling answer takes the engine's own for the kind of method (see ConReader).
inline constexpr IntQuestion kScaling = fromEngine("Scaling type", answers::kScaling, 5161, 3052);
inline constexpr IntQuestion kCovarSelection = fromEngine("Delete/select covariables", answers::kVariableSelection, 5162, 3053);
inline constexpr IntQuestion kEnvSelection = fromEngine("Delete/select env.variables", answers::kVariableSelection, 5163, 3054);
inline constexpr IntQuestion kSupplSelection = fromEngine("Delete/select suppl.variables", answers::kVariableSelection, 5163, 3054);
inline constexpr IntQuestion kTransformation = fromEngine("Transformation type", answers::kTransformation, 5164, 3055);
inline constexpr IntQuestion kPermutationType = fromEngine("Permutation type", answers::kPermutationType, 5168, 3059);
inline constexpr IntQuestion kRestriction = fromEngine("Permut.restriction type", answers::kRestriction, 5174, 3065);
inline constexpr IntQuestion kGridRows = fromEngine("Grid rows", answers::kGridRows, 5175, 3066);
inline constexpr IntQuestion kSplitPlots = fromEngine("# split-plots", answers::kSplitPlots, 5176, 3067);
inline constexpr IntQuestion kTake = fromEngine("TAKE number", answers::kTake, 5177, 3068);
inline constexpr IntQuestion kSkip = fromEngine("SKIP number", answers::kSkip, 5178, 3069);
inline constexpr IntQuestion kWholePlotExch =
    fromEngine("Whole plot exchangeability", answers::kWholePlotExchangeability, 5179, 3070);
inline constexpr IntQuestion kSplitPlotExch =
    fromEngine("Split-plot exchangeability", answers::kSplitPlotExchangeability, 5180, 3071);
inline constexpr IntQuestion kSeed{"Seed 1", answers::kSeed.lo, answers::kSeed.hi, 5181, 3072, kDefaultSeed1};
inline constexpr IntQuestion kSeed2{"Seed 2", answers::kSeed.lo, answers::kSeed.hi, 5181, 3072, kDefaultSeed2};
inline constexpr IntQuestion kPermutations = fromEngine("Number of permutations", answers::kPermutations, 5182, 3073);
inline constexpr IntQuestion kFurtherAnalyses = fromEngine("Further analyses?", answers::kFurtherAnalyses, 5183, 3074);
inline constexpr IntQuestion kTestType = fromEngine("Permutation test type", answers::kTestType, 5184, 3076);
inline constexpr IntQuestion kSpeciesCentring = fromEngine("Standardization by species", answers::kSpeciesCentring, 5220, 3154);
inline constexpr IntQuestion kSampleCentring = fromEngine("Standardization by samples", answers::kSampleCentring, 5221, 3155);

// Questions whose answers the project does not keep (or keeps as a flag) have no error of
// their own: they share the number and the help topic of an answer the engine cannot read.
inline constexpr int kAnswerNumber = 5224, kAnswerHelp = 3168;
inline constexpr IntQuestion kChangeSizes{"Changing maximum sizes", 0, 1, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kActiveSamples{"Active samples", 3, 25000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kPassiveSamples{"Passive samples", 0, 25000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kMostSpecies{"Species", 1, 5000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kMostCovariables{"Covariables", 0, 2000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kMostEnvVariables{"Env.variables", 0, 1000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kSegments = fromEngine("Number of segments", answers::kSegments, kAnswerNumber, kAnswerHelp);
inline constexpr IntQuestion kRescaling = fromEngine("Rescaling of axes", answers::kRescaling, kAnswerNumber, kAnswerHelp);
inline constexpr RealQuestion kRescalingThreshold =
    fromEngine("Rescaling threshold", answers::kRescalingThreshold, kAnswerNumber, kAnswerHelp);
inline constexpr IntQuestion kBiplotAxes = fromEngine("Axes in spec-env biplot", answers::kBiplotAxes, kAnswerNumber, kAnswerHelp);
inline constexpr IntQuestion kDiagnostics =
    fromEngine("Spec and sample diagnostics", answers::kDiagnostics, kAnswerNumber, kAnswerHelp);
inline constexpr IntQuestion kCorrelations = fromEngine("Output of correlations", answers::kCorrelations, kAnswerNumber, kAnswerHelp);
inline constexpr IntQuestion kSelectionTest =
    fromEngine("Permutation test in forward selection", answers::kSelectionTest, kAnswerNumber, kAnswerHelp);
inline constexpr IntQuestion kSameBlocks{"Further blocks of the same layout", 0, 1, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kSelectionStep{"Forward selection step", -999, 25000, kAnswerNumber, kAnswerHelp, 1};
// The line of output codes (its places: kScoreItems or kResultItems).
inline constexpr IntQuestion kResultCodes{"Ordination output", 0, engine::kMostResultCode, kAnswerNumber, kAnswerHelp,
                                          kDefaultResultCode};
inline constexpr IntQuestion kDownweighting =
    fromEngine("Downweighting of rare species", answers::kDownweighting, kAnswerNumber, kAnswerHelp);
// The constants of ln(Ay+B); B starts at 1 for unimodal methods.
inline constexpr RealQuestion kLogA = fromEngine("Constant A", answers::kLogA, 5164, 3055);
inline constexpr RealQuestion kLinearLogB = fromEngine("Constant B", answers::kLinearLogB, 5164, 3055);
inline constexpr RealQuestion kUnimodalLogB = fromEngine("Constant B", answers::kUnimodalLogB, 5164, 3055);
inline constexpr RealQuestion kCoupletFrom = fromEngine("Old value", answers::kCoupletFrom, 5164, 3055);
inline constexpr RealQuestion kLinearCoupletTo = fromEngine("New value", answers::kLinearCoupletTo, 5164, 3055);
inline constexpr RealQuestion kUnimodalCoupletTo = fromEngine("New value", answers::kUnimodalCoupletTo, 5164, 3055);
inline constexpr RealQuestion kSpeciesWeight =
    fromEngine("Species weight", answers::kWeight, 5166, 3057, "Error reading species weight value");
inline constexpr RealQuestion kSampleWeight =
    fromEngine("Sample weight", answers::kWeight, 5167, 3058, "Error reading sample weight value");

// Entries of the numbered lists, ended by a 0: an item number outside 1..25000 (the largest
// data table) is refused with the error of the list's part of the file, before any range is
// expanded.
inline constexpr int kMostItems = 25000;
inline constexpr IntQuestion kSampleNumber{"Sample number", 1, kMostItems, 5152, 3043};
inline constexpr IntQuestion kCovariableNumber{"Covariable number", 1, kMostItems, 5162, 3053};
inline constexpr IntQuestion kEnvVariableNumber{"Env.variable number", 1, kMostItems, 5163, 3054};
inline constexpr IntQuestion kSupplVariableNumber{"Suppl.variable number", 1, kMostItems, 5163, 3054};
inline constexpr IntQuestion kBlockCovariableNumber{"Covariable number", 1, kMostItems, 5169, 3060};
inline constexpr IntQuestion kSpeciesNumber{"Species number", 1, kMostItems, 5166, 3057};
inline constexpr IntQuestion kWeightedSampleNumber{"Sample number", 1, kMostItems, 5167, 3058};

}  // namespace gradwin::questions
