/*
 * Edits the ranges of two axes on copies: the constructor repairs the caller's limits and copies
 * them, Exchange parses and checks the four texts into the copies, and Apply writes them back. The
 * object keeps references to the caller's variables, so these must outlive it. Apply checks
 * nothing itself and relies on a successful Exchange before it.
 */
#include "plots/AxesRangeDlg.h"

#include <tuple>

#include "dialogs/FieldValidation.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"

namespace graph::plots {

std::string LimitText(float value) { return grapher::FormatTrimmed(value); }

AxesRangeDlg::AxesRangeDlg(float& hFrom_, float& hTo_, float& vFrom_, float& vTo_, bool& fixed)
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

std::optional<AxesRangeDlg::Problem> AxesRangeDlg::Exchange(const std::string& hFromText, const std::string& hToText,
                                                              const std::string& vFromText, const std::string& vToText) {
  const std::tuple<const std::string*, Edit, const char*> edits[] = {
      {&hFromText, kHorizontalFrom, "Horizontal axis From"},
      {&hToText, kHorizontalTo, "Horizontal axis To"},
      {&vFromText, kVerticalFrom, "Vertical axis From"},
      {&vToText, kVerticalTo, "Vertical axis To"}};
  float values[4] = {};
  for (int i = 0; i < 4; ++i) {
    const auto& [text, edit, name] = edits[i];
    double value = 0;
    // Runs for the automatic range too, so an unacceptable text stops the exchange whatever the
    // radio says.
    if (auto message = platform::numberField({name, -kLimit, kLimit}, *text, value)) return Problem{*message, edit, 0};
    values[i] = static_cast<float>(value);
  }
  // Order matters only for the fixed range. The comparison is in single precision, so 1 and
  // 1.00000001 count as equal and are refused.
  if (radio == 1) {
    if (values[0] >= values[1]) return Problem{"Error: TO must be larger than FROM", kHorizontalTo, 502};
    if (values[2] >= values[3]) return Problem{"Error: TO must be larger than FROM", kVerticalTo, 503};
  }
  // Assigned only after every check, so a problem leaves the earlier limits whole.
  hFrom = values[0];
  hTo = values[1];
  vFrom = values[2];
  vTo = values[3];
  return std::nullopt;
}

void AxesRangeDlg::Apply() {
  callerFixed_ = radio != 0;
  if (!callerFixed_) return;
  callerHFrom_ = hFrom;
  callerHTo_ = hTo;
  callerVFrom_ = vFrom;
  callerVTo_ = vTo;
}

}  // namespace graph::plots
