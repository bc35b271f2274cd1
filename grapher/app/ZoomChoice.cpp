/*
 * Keeps the zoom dialog's button, percentage and text in step without any widgets. Choosing a
 * button rewrites percentage and text; typing clears the button and changes the percentage only
 * when numberField returns no message. The text can thus run ahead of the percentage, which is why
 * factor asks problem first.
 */
#include "app/ZoomChoice.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "dialogs/FieldValidation.h"

namespace gradplot {
namespace {

const platform::NumberField kPercentField{"Scaling [%]", ZoomChoice::kLeast, ZoomChoice::kMost, true};

}  // namespace

ZoomChoice::ZoomChoice(double factor, int pageWidthPercent, int wholePagePercent)
    : pageWidth_(pageWidthPercent), wholePage_(wholePagePercent), button_(-1) {
  // The fits come first: a factor of 1.0 with the whole page at 100 % gives button 6, not 2.
  const std::pair<double, int> order[] = {{wholePagePercent * 0.01, 6}, {pageWidthPercent * 0.01, 7},
                                          {3.0, 0}, {1.5, 1}, {1.0, 2}, {0.75, 3}, {0.5, 4}, {0.25, 5}};
  for (const auto& [zoom, button] : order)
    if (std::fabs(factor - zoom) <= 0.01) {
      button_ = button;
      break;
    }
  // A factor of 7.25 becomes 725 and is held at 500.
  const double percent = std::clamp(std::trunc(factor * 100.0), double(kLeast), double(kMost));
  // NaN compares false and slips through the clamp; casting it to int would be undefined.
  percent_ = std::isnan(percent) ? kLeast : static_cast<int>(percent);
  text_ = std::to_string(percent_);
}

int ZoomChoice::buttonPercent(int button) const {
  constexpr int kPresets[] = {300, 150, 100, 75, 50, 25};
  if (button == 6) return wholePage_;
  if (button == 7) return pageWidth_;
  return button >= 0 && button < 6 ? kPresets[button] : percent_;
}

void ZoomChoice::chooseButton(int button) {
  if (button < 0 || button > 7) return;
  button_ = button;
  percent_ = buttonPercent(button);
  text_ = std::to_string(percent_);
}

void ZoomChoice::typePercent(const std::string& text) {
  button_ = -1;
  text_ = text;
  double value = 0;
  if (!platform::numberField(kPercentField, text, value)) percent_ = static_cast<int>(value);
}

std::optional<std::string> ZoomChoice::problem() const {
  double value = 0;
  return platform::numberField(kPercentField, text_, value);
}

std::optional<double> ZoomChoice::factor() const {
  if (problem()) return std::nullopt;
  return percent_ * 0.01;
}

}  // namespace gradplot
