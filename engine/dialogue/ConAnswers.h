#pragma once
// The answers of a CON file as every reader of the file takes them: the table of its lines
// (ConDialogue.h), and how the answers of the scaling question become the programs' scaling
// codes. Answers are read by the rules of AnswerNumbers.h and ResultCodes.h.
#include "dialogue/ConDialogue.h"

namespace engine::answers {

// The long dialogue asks for forward selection in a canonical analysis that is not detrended,
// when an environmental file is named.
constexpr bool asksForwardSelection(int type, bool environmentalFile) {
  return when::forwardSelection({.longDialogue = true, .environment = environmentalFile, .analysisType = type});
}
// It asks the scaling except where the axes are detrended by segments (and scaled by Hill).
constexpr bool asksScaling(int type, int detrending) {
  return when::scaling({.longDialogue = true, .analysisType = type, .detrending = detrending});
}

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
inline constexpr int kDefaultScalingPair = 10 * (kUnimodalScaling + 4) + kLinearScaling + 4;
constexpr int scalingOfPair(int pair, bool linear) { return (linear ? pair % 10 : pair / 10) - 4; }
// The scaling a short dialogue takes without asking: Hill's for detrended analyses, the
// pair's (the engine's own, or the initialization file's) for the others.
constexpr int shortDialogueScalingCode(int type, int pair = kDefaultScalingPair) {
  if (isDetrendedAnalysis(type)) return kHillScalingCode;
  const bool linear = isLinearAnalysis(type);
  return scalingCode(scalingOfPair(pair, linear), linear);
}

// An answer that a step of an unattended selection gives before the variable it accepts, or
// before the 0 that ends the steps: a test, of the best (kTestBest) or of variable -answer, with
// its signed number of permutations; or a variable added before, which the engine asks again.
struct StepAnswer {
  int answer = 0;
  int permutations = 0;  // of a test
  bool operator==(const StepAnswer&) const = default;
};

}  // namespace engine::answers
