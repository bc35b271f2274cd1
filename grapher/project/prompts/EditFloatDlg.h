#pragma once
// The data of the "Edit Value" prompt (dialog 161): one number, optionally limited, checked with
// a small tolerance so that a value typed at a limit is not refused by rounding.
#include <optional>
#include <string>

namespace grapher {

class EditFloatDlg {
 public:
  static constexpr int kDialogId = 161;

  EditFloatDlg(const float* value, const float* minimum, const float* maximum, std::string title = std::string(),
                std::string prompt = std::string());

  // Takes the typed text; for no number or one out of range, the message naming the field (its
  // title) and the range, with the value unchanged.
  std::optional<std::string> TakeText(const std::string& text);

  float GetValue() const { return value_; }
  const std::string& GetPrompt() const { return prompt_; }
  const std::string& GetTitle() const { return title_; }
  const std::string& GetMinimumText() const { return minimumText_; }
  const std::string& GetMaximumText() const { return maximumText_; }
  std::string GetValueText() const;

 private:
  float value_;
  std::optional<float> minimum_;
  std::optional<float> maximum_;
  std::string minimumText_;
  std::string maximumText_;
  std::string prompt_;
  std::string title_;
  double tolerance_;
};

}  // namespace grapher
