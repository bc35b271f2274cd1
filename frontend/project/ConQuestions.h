#pragma once
// The engine's questions that a project file answers, as the project reader takes them: each
// with the engine's range, the engine's default for a blank answer, and the message number
// and help topic of its refusal.
#include <cstddef>

#include "ConFileLines.h"
#include "DefaultAnswers.h"
#include "ProjectSettings.h"
#include "ResultCodes.h"

namespace gradwin::questions {

inline constexpr IntQuestion kLongDialogue{"Long dialogue", 0, 1, 5156, 3047, 1, "Invalid LONG DIALOG option"};
inline constexpr IntQuestion kAnalysisType{"Analysis type", 1, 9, 5157, 3048, 7};
inline constexpr IntQuestion kCanonicalAxes{"Canonical axes number", 1, 3, 5158, 3049, 2};
inline constexpr IntQuestion kForwardSelection{"Forward selection", 0, 3, 5159, 3050, 0};
inline constexpr IntQuestion kDetrending{"Detrending type", 1, 4, 5160, 3051, 1};
// A blank scaling answer takes the engine's own for the kind of method (see ConReader).
inline constexpr IntQuestion kScaling{"Scaling type", -3, 3, 5161, 3052, engine::defaults::kUnimodalScaling};
inline constexpr IntQuestion kCovarSelection{"Delete/select covariables", -1, 1, 5162, 3053, 0};
inline constexpr IntQuestion kEnvSelection{"Delete/select env.variables", -1, 1, 5163, 3054, 0};
inline constexpr IntQuestion kSupplSelection{"Delete/select suppl.variables", -1, 1, 5163, 3054, 0};
inline constexpr IntQuestion kTransformation{"Transformation type", 0, 3, 5164, 3055, 0};
inline constexpr IntQuestion kPermutationType{"Permutation type", 0, 4, 5168, 3059, 1};
inline constexpr IntQuestion kRestriction{"Permut.restriction type", -2, 3, 5174, 3065, 1};
inline constexpr IntQuestion kGridRows{"Grid rows", 1, 25000, 5175, 3066, 2};
inline constexpr IntQuestion kSplitPlots{"# split-plots", 1, 25000, 5176, 3067, 2};
inline constexpr IntQuestion kTake{"TAKE number", 1, 25000, 5177, 3068, 1};
inline constexpr IntQuestion kSkip{"SKIP number", 0, 25000, 5178, 3069, 0};
inline constexpr IntQuestion kWholePlotExch{"Whole plot exchangeability", -2, 3, 5179, 3070, 3};
inline constexpr IntQuestion kSplitPlotExch{"Split-plot exchangeability", -5, 6, 5180, 3071, 0};
inline constexpr IntQuestion kSeed{"Seed 1", 1, 30000, 5181, 3072, kDefaultSeed1};
inline constexpr IntQuestion kSeed2{"Seed 2", 1, 30000, 5181, 3072, kDefaultSeed2};
inline constexpr IntQuestion kPermutations{"Number of permutations", -9999, 9999, 5182, 3073, -499};
inline constexpr IntQuestion kFurtherAnalyses{"Further analyses?", 0, 4, 5183, 3074, 0};
inline constexpr IntQuestion kTestType{"Permutation test type", 0, 3, 5184, 3076, 0};
inline constexpr IntQuestion kSpeciesCentring{"Standardization by species", 0, 4, 5220, 3154,
                                              engine::defaults::kSpeciesCentring};
inline constexpr IntQuestion kSampleCentring{"Standardization by samples", 0, 3, 5221, 3155,
                                             engine::defaults::kSampleCentring};

// Questions whose answers the project does not keep (or keeps as a flag) have no error of
// their own: they share the number and the help topic of an answer the engine cannot read.
inline constexpr int kAnswerNumber = 5224, kAnswerHelp = 3168;
inline constexpr IntQuestion kChangeSizes{"Changing maximum sizes", 0, 1, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kActiveSamples{"Active samples", 3, 25000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kPassiveSamples{"Passive samples", 0, 25000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kMostSpecies{"Species", 1, 5000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kMostCovariables{"Covariables", 0, 2000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kMostEnvVariables{"Env.variables", 0, 1000, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kSegments{"Number of segments", 10, 46, kAnswerNumber, kAnswerHelp, 26};
inline constexpr IntQuestion kRescaling{"Rescaling of axes", 0, 20, kAnswerNumber, kAnswerHelp, 4};
inline constexpr RealQuestion kRescalingThreshold{"Rescaling threshold", 0.0, 100.0, kAnswerNumber, kAnswerHelp, 0.0};
inline constexpr IntQuestion kBiplotAxes{"Axes in spec-env biplot", 1, 4, kAnswerNumber, kAnswerHelp, 2};
inline constexpr IntQuestion kDiagnostics{"Spec and sample diagnostics", 0, 3, kAnswerNumber, kAnswerHelp, 3};
inline constexpr IntQuestion kCorrelations{"Output of correlations", 0, 4, kAnswerNumber, kAnswerHelp, 4};
inline constexpr IntQuestion kSelectionTest{"Permutation test in forward selection", 0, 1, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kSameBlocks{"Further blocks of the same layout", 0, 1, kAnswerNumber, kAnswerHelp, 0};
inline constexpr IntQuestion kSelectionStep{"Forward selection step", -999, 25000, kAnswerNumber, kAnswerHelp, 1};
// The line of output codes (its places: kScoreItems or kResultItems).
inline constexpr IntQuestion kResultCodes{"Ordination output", 0, engine::kMostResultCode, kAnswerNumber, kAnswerHelp,
                                          kDefaultResultCode};
inline constexpr IntQuestion kDownweighting{"Downweighting of rare species", 0, 1, kAnswerNumber, kAnswerHelp, 1};
// The constants of ln(Ay+B); B starts at 1 for unimodal methods.
inline constexpr RealQuestion kLogA{"Constant A", -999.9, 999.9, 5164, 3055, 1.0};
inline constexpr RealQuestion kLinearLogB{"Constant B", 0.0, 999.9, 5164, 3055, 1.0};
inline constexpr RealQuestion kUnimodalLogB{"Constant B", 1.0, 999.9, 5164, 3055, 1.0};
inline constexpr RealQuestion kCoupletFrom{"Old value", -1.001, 999.9, 5164, 3055, -1.0};
inline constexpr RealQuestion kLinearCoupletTo{"New value", -999.9, 999.9, 5164, 3055, 0.0};
inline constexpr RealQuestion kUnimodalCoupletTo{"New value", 0.0, 999.9, 5164, 3055, 0.0};
inline constexpr RealQuestion kSpeciesWeight{"Species weight", 0.0, 100.0, 5166, 3057, 1.0, "Error reading species weight value"};
inline constexpr RealQuestion kSampleWeight{"Sample weight", 0.0, 100.0, 5167, 3058, 1.0, "Error reading sample weight value"};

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
