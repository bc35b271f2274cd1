#pragma once
// "Create Residual Plot" (dialog 190): how a fitted model's residuals are plotted. With two
// predictors, a plot against the predictors always gets a loess model.
#include <optional>
#include <string>

namespace models {

class ResidPlotDlg {
 public:
  static constexpr int kMaxLabel = 32;

  explicit ResidPlotDlg(bool twoPredictors) : twoPredictors_(twoPredictors) {}

  // 0 predictor(s), 1 fitted values.
  void SetPlotAgainst(int choice);
  bool IsLoessEnabled() const { return loessEnabled_; }
  // The data label as typed; the message when it is blank or longer than the field takes.
  std::optional<std::string> SetLabel(const std::string& label);

  bool addLoess = true;
  int plotAgainst = 0;
  int residualType = 0;  // 0 raw, 1 absolute values, 2 square-rooted absolute values
  std::string label = "Residuals";
  bool save = false;

 private:
  bool twoPredictors_;
  bool loessEnabled_ = !twoPredictors_;
};

}  // namespace models
