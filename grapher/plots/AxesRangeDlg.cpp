#include "plots/AxesRangeDlg.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"

namespace graph::plots {

namespace {

// A number within the limit, or none for text that is no number or lies outside.
std::optional<float> ReadLimit(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  if (value < -CAxesRangeDlg::kLimit || value > CAxesRangeDlg::kLimit) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

std::string LimitText(float value) { return grapher::FormatTrimmed(value); }

CAxesRangeDlg::CAxesRangeDlg(float& hFrom_, float& hTo_, float& vFrom_, float& vTo_, bool& fixed)
    : radio(fixed ? 1 : 0),
      callerHFrom_(hFrom_),
      callerHTo_(hTo_),
      callerVFrom_(vFrom_),
      callerVTo_(vTo_),
      callerFixed_(fixed) {
  if (callerHFrom_ >= callerHTo_) callerHFrom_ = callerHTo_ - 1;
  if (callerVFrom_ >= callerVTo_) callerVFrom_ = callerVTo_ - 1;
  hFrom = callerHFrom_;
  hTo = callerHTo_;
  vFrom = callerVFrom_;
  vTo = callerVTo_;
}

std::optional<CAxesRangeDlg::Problem> CAxesRangeDlg::Exchange(const std::string& hFromText, const std::string& hToText,
                                                              const std::string& vFromText, const std::string& vToText) {
  const std::pair<const std::string*, Edit> edits[] = {
      {&hFromText, kHorizontalFrom}, {&hToText, kHorizontalTo}, {&vFromText, kVerticalFrom}, {&vToText, kVerticalTo}};
  float values[4] = {};
  for (int i = 0; i < 4; ++i) {
    const std::optional<float> value = ReadLimit(*edits[i].first);
    if (!value) return Problem{"Please enter a number between -1000000 and 1000000.", edits[i].second, 0};
    values[i] = *value;
  }
  if (radio == 1) {
    if (values[0] >= values[1]) return Problem{"Error: TO must be larger than FROM", kHorizontalTo, 502};
    if (values[2] >= values[3]) return Problem{"Error: TO must be larger than FROM", kVerticalTo, 503};
  }
  hFrom = values[0];
  hTo = values[1];
  vFrom = values[2];
  vTo = values[3];
  return std::nullopt;
}

void CAxesRangeDlg::Apply() {
  callerFixed_ = radio != 0;
  if (!callerFixed_) return;
  callerHFrom_ = hFrom;
  callerHTo_ = hTo;
  callerVFrom_ = vFrom;
  callerVTo_ = vTo;
}

}  // namespace graph::plots
