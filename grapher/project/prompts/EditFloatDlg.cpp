#include "project/prompts/EditFloatDlg.h"

#include <limits>

#include "project/imports/TxtParser.h"
#include "project/numeric/NumberFormat.h"

namespace grapher {
namespace {

std::string LimitText(const float* limit) { return limit ? FormatTrimmed(*limit) : "unlimited"; }

}  // namespace

CEditFloatDlg::CEditFloatDlg(const float* value, const float* minimum, const float* maximum, std::string title,
                             std::string prompt)
    : value_(value ? *value : 0.0f),
      minimumText_(LimitText(minimum)),
      maximumText_(LimitText(maximum)),
      prompt_(prompt.empty() ? "Specify the value:" : std::move(prompt)),
      title_(std::move(title)),
      tolerance_(minimum && maximum ? (static_cast<double>(*maximum) - *minimum) * 1e-6 : 1e-6) {
  if (minimum) minimum_ = *minimum;
  if (maximum) maximum_ = *maximum;
}

bool CEditFloatDlg::Accepts(double value) const {
  const double low = minimum_ ? *minimum_ : -std::numeric_limits<float>::max();
  const double high = maximum_ ? *maximum_ : std::numeric_limits<float>::max();
  return value >= low - tolerance_ && value <= high + tolerance_;
}

bool CEditFloatDlg::SetValueText(const std::string& text) {
  const auto value = ParseLeadingReal(text);
  if (!value || !Accepts(*value)) return false;
  value_ = static_cast<float>(*value);
  return true;
}

std::string CEditFloatDlg::GetValueText() const { return FormatTrimmed(value_); }

}  // namespace grapher
