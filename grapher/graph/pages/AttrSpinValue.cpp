/*
 * Keeps a numeric edit and its spin control in agreement through the text, the position and the
 * mixed flag. Show loads all three, Step and Type each carry a change to the other side, and Value
 * parses the text, not the position, so digits finer than the spin's scale survive.
 */
#include "graph/pages/AttrSpinValue.h"

#include <algorithm>
#include <cmath>

#include "dialogs/FieldValidation.h"
#include "graph/pages/PageText.h"
#include "project/numeric/Rounding.h"

namespace graph {

void AttrSpinValue::Show(float value, bool mixed) {
  mixed_ = mixed || std::isnan(value);
  if (mixed_) {
    text_ = "?";
    position_ = limits_.mixedPosition;
    return;
  }
  value = std::clamp(value, limits_.min, limits_.max);
  text_ = TrimmedNumber("%g", value);
  // With scale 10, 2.5 gives position 25; past kSpinMax the position stops while the text keeps
  // the value.
  position_ = grapher::RoundClamp(value * static_cast<double>(limits_.scale), 0, kSpinMax);
}

bool AttrSpinValue::Step(int change) {
  // While the value is mixed, the step starts from mixedPosition, where Show put the spin.
  const int next = position_ + change;
  const double value = static_cast<double>(next) / limits_.scale;
  if (next < 0 || next > kSpinMax || value < limits_.min - 1e-9 || value > limits_.max + 1e-9) return false;
  position_ = next;
  text_ = TrimmedNumber(limits_.format, value);
  mixed_ = false;
  return true;
}

void AttrSpinValue::Type(const std::string& text) {
  text_ = text;
  double value;
  // Refused text stays in the edit, but the position and the mixed flag keep their earlier state.
  if (platform::numberField(Field(), text, value)) return;
  position_ = grapher::RoundClamp(value * limits_.scale, 0, kSpinMax);
  mixed_ = false;
}

platform::NumberField AttrSpinValue::Field() const { return {limits_.name, limits_.min, limits_.max}; }

std::optional<float> AttrSpinValue::Value(std::string* message) const {
  const std::size_t start = text_.find_first_not_of(' ');
  if (start == std::string::npos || text_.substr(start, 1) == "?") return std::nullopt;
  double value;
  if (auto refused = platform::numberField(Field(), text_, value)) {
    // Written only on a refusal, so a caller that starts with an empty string can tell a refusal
    // from a mixed value.
    if (message) *message = *refused;
    return std::nullopt;
  }
  if (mixed_) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace graph
