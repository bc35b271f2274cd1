#pragma once
// A size or width edit with its spin control on an attribute page: the text, the spin position,
// and whether the value is mixed over the selection ("?").

#include <optional>
#include <string>

#include "dialogs/FieldValidation.h"

namespace graph {

class AttrSpinValue {
 public:
  struct Limits {
    float min, max;
    int scale;             // spin position = value x scale
    const char* format;    // after a spin step
    int mixedPosition;     // the spin's position while the value is mixed
    const char* name;      // the field as the message on leaving the page names it
  };
  static constexpr int kSpinMax = 500;

  explicit AttrSpinValue(Limits limits) : limits_(limits) {}

  // A record's value, kept within the range; a mixed value shows "?".
  void Show(float value, bool mixed);
  // A spin step; false when the value would leave the range (nothing changes then).
  bool Step(int change);
  // The user typed: a value within the range moves the spin and is no longer mixed.
  void Type(const std::string& text);
  // The value to take: nothing while mixed ("?" or empty); the message for a number out of range.
  std::optional<float> Value(std::string* message) const;

  const std::string& Text() const { return text_; }
  int Position() const { return position_; }
  bool Mixed() const { return mixed_; }

 private:
  platform::NumberField Field() const;

  Limits limits_;
  std::string text_;
  int position_ = 0;
  bool mixed_ = true;
};

}  // namespace graph
