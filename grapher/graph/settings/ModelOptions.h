#pragma once
// The option records of the response models: each model carries one of its kind, the global
// settings keep a default of each, and the option pages edit them. Plain data, copied whole.

#include "project/archive/Archive.h"

namespace graph {

// Distribution and link of a generalised linear or additive model.
enum ModelFamily : int { kFamilyGaussian, kFamilyBinomial, kFamilyPoisson, kFamilyGammaInverse, kFamilyGammaLog };
// How a binomial model finds its totals.
enum BinomialTotalMode : int { kBinarize, kMaximumTotal, kAskForTotal };

// The part the generalised linear and additive models' records share.
struct GlmOrGamOptions {
  int family = kFamilyGaussian;
  int binomialTotalMode = kMaximumTotal;
  bool selection = false;  // stepwise (GLM) or by AIC (GAM) instead of as specified

  // Stored as family, selection, binomial mode; the selection flag loads true only from 1.
  void SerializeCommon(grapher::Archive& ar);
  // Codes outside their lists become the defaults.
  void LimitCommon();
};

struct GlmOptions : GlmOrGamOptions {
  static constexpr float kAicThreshold = -1.0f;  // entry threshold that selects by AIC
  static constexpr float kMinThreshold = 0.0001f;
  static constexpr float kMaxThreshold = 0.1f;

  int degree = 1;
  float entryThreshold = 0.05f;
  bool interaction = false;

  bool UsesAic() const { return entryThreshold < 0; }
  // On loading the record changes only once all of it has been read.
  void Serialize(grapher::Archive& ar);
  // Into the ranges the option page accepts: degree 1..3, a negative threshold is AIC, any
  // other within 0.0001..0.1. For records from shared files.
  void Limit();
};

struct GamOptions : GlmOrGamOptions {
  static constexpr float kMinDf = 1.0f;
  static constexpr float kMaxDf = 6.0f;

  float df1 = 2.0f;
  float df2 = 2.0f;

  void Serialize(grapher::Archive& ar);
  // Each df within 1..6; below 1 or not a number becomes 1.
  static float LimitDf(float df);
  void Limit();
};

struct LoessOptions {
  static constexpr double kDefaultSpan = 0.67;
  static constexpr double kMinSpan = 0.01;
  static constexpr double kMaxSpan = 10.0;

  int degree = 1;  // 1 linear, 2 quadratic
  double span = kDefaultSpan;  // as typed (0.9, not the single-precision 0.89999998)
  bool dropSquare[2] = {false, false};
  bool parametric[2] = {false, false};  // conditionally parametric in that predictor
  bool normalize = true;
  bool robust = true;  // family "symmetric"; false: "gaussian"

  // The span is stored in single precision and loads as the decimal it was typed as.
  void Serialize(grapher::Archive& ar);
  // A span outside 0.01..10 (or not a number) becomes 0.67.
  static double LimitSpan(double span);
  // Degree 1 or 2 and a span the option page accepts.
  void Limit();
};

}  // namespace graph
