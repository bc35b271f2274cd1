#include "models/dialogs/ResidPlotDlg.h"

#include "dialogs/FieldValidation.h"

namespace models {

void ResidPlotDlg::SetPlotAgainst(int choice) {
  plotAgainst = choice;
  if (!twoPredictors_) return;
  if (choice == 0) addLoess = true;
  loessEnabled_ = choice != 0;
}

std::optional<std::string> ResidPlotDlg::SetLabel(const std::string& text) {
  // The label names the plot and the saved variables (label + ".Fitted"): it cannot be blank.
  if (text.find_first_not_of(" \t") == std::string::npos) return std::string("Please enter the created data label.");
  if (auto message = platform::textField(text, kMaxLabel)) return message;
  label = text;
  return std::nullopt;
}

}  // namespace models
