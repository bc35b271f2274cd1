#pragma once
// The data of the "Edit Value" prompt (dialog 161): one number, optionally limited, checked with
// a small tolerance so that a value typed at a limit is not refused by rounding.
#include <optional>
#include <string>

namespace grapher {

class EditFloatDlg {
 public:
  static constexpr int kDialogId = 161;

  // Single precision, shown with "%f" trimmed of its trailing zeros.
  EditFloatDlg(const float* value, const float* minimum, const float* maximum, std::string title = std::string(),
                std::string prompt = std::string());
  // Double precision, shown with the digits each number needs to read back, in any units.
  EditFloatDlg(const double* value, const double* minimum, const double* maximum, std::string title = std::string(),
               std::string prompt = std::string());

  // Takes the typed text; for no number or one out of range, the message naming the field (its
  // title) and the range, with the value unchanged.
  std::optional<std::string> TakeText(const std::string& text);

  float GetValue() const { return static_cast<float>(value_); }
  double GetDouble() const { return value_; }
  const std::string& GetPrompt() const { return prompt_; }
  const std::string& GetTitle() const { return title_; }
  const std::string& GetMinimumText() const { return minimumText_; }
  const std::string& GetMaximumText() const { return maximumText_; }
  std::string GetValueText() const;

 private:
  using Shown = std::string (*)(double);
  EditFloatDlg(double value, std::optional<double> minimum, std::optional<double> maximum, std::string title,
               std::string prompt, bool single);

  double value_;
  std::optional<double> minimum_;
  std::optional<double> maximum_;
  bool single_;  // values are rounded to single precision
  Shown shown_;
  std::string minimumText_;
  std::string maximumText_;
  std::string prompt_;
  std::string title_;
  double tolerance_;
};

}  // namespace grapher
