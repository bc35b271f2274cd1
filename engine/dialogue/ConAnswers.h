#pragma once
// The answers of a CON file as every reader of the file takes them: for each question the
// range of valid answers and the value a blank answer keeps, when the question is asked, and
// how the answers of the scaling question become the programs' scaling codes. The engine asks
// its questions with these ranges; the front-end and the graphing program read and write CON
// files with them, so that one file means one analysis to all three. Answers are read by the
// rules of AnswerNumbers.h and ResultCodes.h.
#include "dialogue/DefaultAnswers.h"

namespace engine::answers {

// A number question: its range of valid answers and the engine's default for a blank answer.
template <typename T>
struct Range {
  T lo, hi, byDefault;
};

// The analysis: 1-9 the standard analyses of the screen table (linear, unimodal and detrended
// rows; indirect, direct and hybrid columns), 10 a non-standard one.
inline constexpr Range<int> kAnalysisType{1, 10, 7};
inline constexpr int kLastStandardAnalysis = 9;
inline constexpr Range<int> kCanonicalAxes{1, 3, 2};
inline constexpr Range<int> kForwardSelection{0, 3, 0};
inline constexpr Range<int> kDetrending{1, 4, 1};
inline constexpr Range<int> kSegments{10, 46, 26};
inline constexpr Range<int> kRescaling{0, 20, 4};
inline constexpr Range<double> kRescalingThreshold{0.0, 100.0, 0.0};
inline constexpr Range<int> kScaling{-3, 3, defaults::kUnimodalScaling};
inline constexpr Range<int> kBiplotAxes{1, 4, 2};
inline constexpr Range<int> kDiagnostics{0, 3, 3};
inline constexpr Range<int> kVariableSelection{-1, 1, 0};  // -1 delete, 0 keep every variable, 1 select
inline constexpr Range<int> kTransformation{0, 3, 0};
inline constexpr Range<int> kSpeciesCentring{0, 4, defaults::kSpeciesCentring};  // 4 needs environmental data
inline constexpr Range<int> kSampleCentring{0, 3, defaults::kSampleCentring};
inline constexpr Range<int> kDownweighting{0, 1, defaults::kDownweighting};
inline constexpr Range<int> kCorrelations{0, 4, 4};
inline constexpr Range<int> kFurtherAnalyses{0, 4, 0};
inline constexpr Range<int> kTestType{0, 3, 0};
inline constexpr Range<int> kSelectionTest{0, 1, 0};
inline constexpr Range<int> kPermutationType{0, 4, 1};
inline constexpr Range<int> kRestriction{-2, 3, 1};
// Grid rows, split-plots per whole plot and the take-skip rule: the engine bounds each by the
// block's size as well.
inline constexpr int kMostPlots = 25000;
inline constexpr Range<int> kGridRows{1, kMostPlots, 2};
inline constexpr Range<int> kSplitPlots{1, kMostPlots, 2};
inline constexpr Range<int> kTake{1, kMostPlots, 1};
inline constexpr Range<int> kSkip{0, kMostPlots, 0};
inline constexpr Range<int> kWholePlotExchangeability{-2, 3, 3};
inline constexpr Range<int> kSplitPlotExchangeability{-5, 6, 0};
inline constexpr Range<int> kSeed{1, 30000, 1};
// A negative number of permutations tests under the reduced model.
inline constexpr Range<int> kPermutations{-9999, 9999, -499};
// ln(Ay+B): B starts at 1 for unimodal methods.
inline constexpr Range<double> kLogA{-999.9, 999.9, 1.0};
inline constexpr Range<double> kLinearLogB{0.0, 999.9, 1.0};
inline constexpr Range<double> kUnimodalLogB{1.0, 999.9, 1.0};
// A couplet of the piecewise transformation: a negative old value ends the list.
inline constexpr Range<double> kCoupletFrom{-1.001, 999.9, -1.0};
inline constexpr Range<double> kLinearCoupletTo{-999.9, 999.9, 0.0};
inline constexpr Range<double> kUnimodalCoupletTo{0.0, 999.9, 0.0};
// A weight of 1 ends a list of species or sample weights.
inline constexpr Range<double> kWeight{0.0, 100.0, 1.0};

// Analysis numbers 1-9 by their place in the screen table.
constexpr bool isLinearAnalysis(int type) { return type >= 1 && type <= 3; }
constexpr bool isDetrendedAnalysis(int type) { return type >= 7 && type <= 9; }
constexpr bool isHybridAnalysis(int type) { return type == 3 || type == 6 || type == 9; }
constexpr bool isCanonicalAnalysis(int type) { return type >= 1 && type <= 9 && type % 3 != 1; }

// The long dialogue asks for forward selection in a canonical analysis that is not detrended,
// when an environmental file is named.
constexpr bool asksForwardSelection(int type, bool environmentalFile) {
  return environmentalFile && isCanonicalAnalysis(type) && !isDetrendedAnalysis(type);
}
// It asks the scaling except where the axes are detrended by segments (and scaled by Hill).
constexpr bool asksScaling(int type, int detrending) { return !(isDetrendedAnalysis(type) && detrending == 1); }

// The programs' scaling codes: linear 0-5 and unimodal 6-11 each stand for the answers
// 1, 2, 3, -1, -2, -3.
constexpr int scalingCode(int answer, bool linear) { return (answer > 0 ? answer - 1 : 2 - answer) + (linear ? 0 : 6); }
constexpr int scalingAnswer(int code, bool linear) {
  const int own = linear ? code : code - 6;
  return own <= 2 ? own + 1 : 2 - own;
}
// Hill's scaling of detrending by segments: the unimodal answer -1.
inline constexpr int kHillScalingCode = scalingCode(-1, false);
// The initialization file's two-digit scaling pair: the unimodal answer in its first digit,
// the linear one in its last, each shifted by 4.
inline constexpr int kDefaultScalingPair = 10 * (defaults::kUnimodalScaling + 4) + defaults::kLinearScaling + 4;
constexpr int scalingOfPair(int pair, bool linear) { return (linear ? pair % 10 : pair / 10) - 4; }
// The scaling a short dialogue takes without asking: Hill's for detrended analyses, the
// pair's (the engine's own, or the initialization file's) for the others.
constexpr int shortDialogueScalingCode(int type, int pair = kDefaultScalingPair) {
  if (isDetrendedAnalysis(type)) return kHillScalingCode;
  const bool linear = isLinearAnalysis(type);
  return scalingCode(scalingOfPair(pair, linear), linear);
}

}  // namespace engine::answers
