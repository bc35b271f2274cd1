#include "project/prompts/EditFloatDlg.h"

#include <limits>

#include "dialogs/FieldValidation.h"
#include "project/numeric/NumberFormat.h"
#include "project/numeric/ValueScale.h"

namespace grapher {
namespace {

std::string LimitText(const float* limit) { return limit ? FormatTrimmed(*limit) : "unlimited"; }

}  // namespace

EditFloatDlg::EditFloatDlg(const float* value, const float* minimum, const float* maximum, std::string title,
                             std::string prompt)
    : value_(value ? *value : 0.0f),
      minimumText_(LimitText(minimum)),
      maximumText_(LimitText(maximum)),
      prompt_(prompt.empty() ? "Specify the value:" : std::move(prompt)),
      title_(std::move(title)),
      // A share of the limits' range, or of the one limit's own magnitude.
      tolerance_(minimum && maximum ? (static_cast<double>(*maximum) - *minimum) * 1e-6
                 : minimum        ? SameValueTolerance(*minimum)
                 : maximum        ? SameValueTolerance(*maximum)
                                  : 0) {
  if (minimum) minimum_ = *minimum;
  if (maximum) maximum_ = *maximum;
}

std::optional<std::string> EditFloatDlg::TakeText(const std::string& text) {
  const platform::NumberField field{title_.empty() ? "Value" : title_,
                                    minimum_ ? *minimum_ : -std::numeric_limits<float>::max(),
                                    maximum_ ? *maximum_ : std::numeric_limits<float>::max(), false, tolerance_};
  double value = 0;
  if (auto message = platform::numberField(field, text, value)) return message;
  value_ = static_cast<float>(value);
  return std::nullopt;
}

std::string EditFloatDlg::GetValueText() const { return FormatTrimmed(value_); }

}  // namespace grapher
