/*
 * Holds one number and its optional limits, and checks typed text against them. Both public
 * constructors pass through the private one, which keeps everything as double and picks the text
 * format and the tolerance. TakeText then follows one of two checks, chosen by single_, and shown_
 * formats the limits and the value alike.
 */
#include "project/prompts/EditFloatDlg.h"

#include <cmath>
#include <limits>

#include "datafilewriter/ReadBackText.h"
#include "dialogs/FieldValidation.h"
#include "project/numeric/NumberFormat.h"
#include "project/numeric/ValueScale.h"

namespace grapher {
namespace {

// A null limit pointer means that side is unlimited.
template <class T>
std::optional<double> Given(const T* limit) {
  return limit ? std::optional<double>(*limit) : std::nullopt;
}

std::string ReadBack(double value) { return datafile::readBackText(value, 0); }

}  // namespace

EditFloatDlg::EditFloatDlg(const float* value, const float* minimum, const float* maximum, std::string title,
                           std::string prompt)
    : EditFloatDlg(value ? *value : 0.0, Given(minimum), Given(maximum), std::move(title), std::move(prompt), true) {}

EditFloatDlg::EditFloatDlg(const double* value, const double* minimum, const double* maximum, std::string title,
                           std::string prompt)
    : EditFloatDlg(value ? *value : 0.0, Given(minimum), Given(maximum), std::move(title), std::move(prompt), false) {}

// With limits 0 and 100 the tolerance is 0.0001. It is used for single precision only; the double
// branch of TakeText passes none.
EditFloatDlg::EditFloatDlg(double value, std::optional<double> minimum, std::optional<double> maximum,
                           std::string title, std::string prompt, bool single)
    : value_(value),
      minimum_(minimum),
      maximum_(maximum),
      single_(single),
      shown_(single ? static_cast<Shown>(FormatTrimmed) : ReadBack),
      prompt_(prompt.empty() ? "Specify the value:" : std::move(prompt)),
      title_(std::move(title)),
      // A share of the limits' range, or of the one limit's own magnitude.
      tolerance_(minimum && maximum ? (*maximum - *minimum) * 1e-6
                 : minimum        ? SameValueTolerance(*minimum)
                 : maximum        ? SameValueTolerance(*maximum)
                                  : 0) {
  minimumText_ = minimum ? shown_(*minimum) : "unlimited";
  maximumText_ = maximum ? shown_(*maximum) : "unlimited";
}

std::optional<std::string> EditFloatDlg::TakeText(const std::string& text) {
  double value = 0;
  if (!single_) {
    // Its limits are shown with the digits that read back as them, so a limit typed as shown
    // is within them and the range needs no slack.
    if (auto message = platform::realField(text, minimum_ ? *minimum_ : -HUGE_VAL, maximum_ ? *maximum_ : HUGE_VAL,
                                           minimumText_, maximumText_, value))
      return message;
    // The text is parsed into a local, so a refused entry returns before value_ is touched.
    value_ = value;
    return std::nullopt;
  }
  // An absent limit becomes the end of the finite float range, because the result is narrowed to
  // float below. An empty title would leave the message without a field name, hence "Value".
  const platform::NumberField field{title_.empty() ? "Value" : title_,
                                    minimum_ ? *minimum_ : -std::numeric_limits<float>::max(),
                                    maximum_ ? *maximum_ : std::numeric_limits<float>::max(), false, tolerance_};
  if (auto message = platform::numberField(field, text, value)) return message;
  value_ = static_cast<float>(value);
  return std::nullopt;
}

std::string EditFloatDlg::GetValueText() const { return shown_(value_); }

}  // namespace grapher
