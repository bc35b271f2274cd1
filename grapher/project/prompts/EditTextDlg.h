#pragma once
// The data of the "Edit text" prompt (dialog 172): one line of at most 255 characters.
#include <string>

namespace grapher {

class EditTextDlg {
 public:
  static constexpr int kDialogId = 172;
  static constexpr std::size_t kMostCharacters = 255;

  EditTextDlg(std::string text, std::string prompt, std::string title = std::string())
      : text_(std::move(text)), prompt_(std::move(prompt)), title_(std::move(title)) {}

  // Keeps at most 255 characters, as the edit field does.
  void SetText(std::string text);
  const std::string& GetText() const { return text_; }
  const std::string& GetPrompt() const { return prompt_; }
  const std::string& GetTitle() const { return title_; }

 private:
  std::string text_;
  std::string prompt_;
  std::string title_;
};

}  // namespace grapher
