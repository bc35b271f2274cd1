#pragma once
// The "Zoom Level" dialog's data: a preset button (or none for a typed value) and the
// percentage, which follow each other as the user clicks or types.
#include <optional>
#include <string>

namespace gradplot {

class ZoomChoice {
 public:
  static constexpr int kLeast = 1;
  static constexpr int kMost = 500;

  ZoomChoice(double factor, int pageWidthPercent, int wholePagePercent);

  // -1 for none; 0-5 are 300, 150, 100, 75, 50 and 25 %, 6 whole page, 7 page width.
  int button() const { return button_; }
  int percent() const { return percent_; }
  // The percentage as the box shows it: what the user typed, or the preset's number.
  const std::string& percentText() const { return text_; }
  int buttonPercent(int button) const;

  void chooseButton(int button);
  // A typed percentage clears the button; a text that is no whole number in 1..500 keeps the
  // last good percentage until it is corrected.
  void typePercent(const std::string& text);
  // The message for a typed text that is no whole number in 1..500.
  std::optional<std::string> problem() const;
  // The chosen factor; nothing while the typed text is refused.
  std::optional<double> factor() const;

 private:
  int pageWidth_;
  int wholePage_;
  int button_;
  int percent_;
  std::string text_;
};

}  // namespace gradplot
