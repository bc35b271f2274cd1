#pragma once
// An integer field's check: a whole number, read as every typed number is, within its bounds.
#include <string>
#include <string_view>

#include "dialogue/ConDialogue.h"
#include "services/MessageBoxes.h"

namespace gradwin::wizard {

class IntegerValidator {
 public:
  IntegerValidator(long min, long max) : min_(min), max_(max) {}
  // An answer's range of the engine's.
  explicit IntegerValidator(const engine::answers::Range<int>& range) : min_(range.lo), max_(range.hi) {}

  bool isValid(std::string_view text) const;
  // "Value is not in the range %ld to %ld." for a whole number; for a number written otherwise
  // (1,5 or 1,000) what it looks like, and for any other text (99.9, 99x) that a whole number is
  // wanted.
  std::string errorText(std::string_view text) const;
  // Tests the text and shows the error when it fails.
  bool check(std::string_view text, MessageBoxes* boxes) const;

  // The whole number the text holds (blanks around it and a minus sign U+2212 taken), 0 when it
  // holds none.
  static long value(std::string_view text);

 private:
  long min_, max_;
};

// How many permutations a test may run, on every page that asks: the engine's count.
inline const IntegerValidator kPermutationRange(engine::answers::kPermutationCount);

}  // namespace gradwin::wizard
