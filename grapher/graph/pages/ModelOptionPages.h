#pragma once
// The pages that edit the response models' option records ("GLM Options", "GAM Options",
// "Loess Model Options"). A page works on its own copy of the record's values: opening or
// cancelling it never changes the record; Store writes them back after OK.

#include <optional>
#include <string>

#include "graph/settings/ModelOptions.h"

namespace graph {

class GlmOptionsPage {
 public:
  GlmOptionsPage(const GlmOptions& record, bool twoPredictors);

  int family, degreeIndex, binomialMode;
  bool interaction, selection;
  bool aic;               // selection by AIC instead of F statistics
  std::string threshold;  // within 0.0001..0.1
  const bool twoPredictors;

  bool MethodEnabled() const { return selection; }
  bool ThresholdEnabled() const { return selection && !aic; }
  bool InteractionEnabled() const { return twoPredictors; }
  // Only the fields in use are checked: a value left in a disabled field neither refuses OK nor
  // reaches the record.
  std::optional<std::string> Validate() const;
  void Store(GlmOptions& record) const;
};

class GamOptionsPage {
 public:
  GamOptionsPage(const GamOptions& record, bool twoPredictors);

  static constexpr int kSpinMin = 10;
  static constexpr int kSpinMax = 60;

  int family, binomialMode;
  bool selection;
  std::string df1, df2;  // within 1..6
  const bool twoPredictors;

  static int SpinPosition(float df);
  // A spin step: the new text, or nothing when the value would leave 1..6.
  static std::optional<std::string> Step(int position, int change);
  // The spin position that follows a typed text, read as every typed number is; nothing for a
  // text that holds no number (an empty one, "1,5").
  static std::optional<int> SpinPositionOf(const std::string& text);
  bool SecondDfEnabled() const { return twoPredictors; }
  // As the GLM page's: only the fields in use.
  std::optional<std::string> Validate() const;
  void Store(GamOptions& record) const;
};

class LoessOptionsPage {
 public:
  LoessOptionsPage(const LoessOptions& record, bool twoPredictors);

  enum Predictor : int { kNone, kFirst, kSecond };
  bool quadratic;
  std::string span;  // within 0.01..10
  int parametric;    // Predictor
  int dropSquare;    // Predictor
  bool normalize, robust;
  const bool twoPredictors;

  // The choices for the second predictor, and drop-square for either, need two predictors;
  // drop-square needs the quadratic model too once the user has chosen linear.
  bool ParametricChoiceEnabled(int choice) const { return choice == kNone || twoPredictors; }
  bool DropSquareChoiceEnabled(int choice) const { return choice == kNone || (twoPredictors && dropSquareOpen_); }
  void ChooseLinear();
  void ChooseQuadratic();
  // The span, the page's one field, is always in use.
  std::optional<std::string> Validate() const;
  void Store(LoessOptions& record) const;

 private:
  bool dropSquareOpen_ = true;
};

}  // namespace graph
