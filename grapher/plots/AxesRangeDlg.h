#pragma once
// The data of "Range of diagram axes": the fixed range of both axes of a diagram, or the return
// to the automatic range. The caller's limits and flag change only on OK with a valid range.
#include <optional>
#include <string>

namespace graph::plots {

class AxesRangeDlg {
 public:
  // The edits, in order, and the limit every value must keep within.
  enum Edit : int { kHorizontalFrom = 1267, kHorizontalTo = 1268, kVerticalFrom = 1269, kVerticalTo = 1270 };
  static constexpr float kLimit = 1000000.0f;

  struct Problem {
    std::string message;
    Edit focus;
    int helpId;
  };

  // A pair whose from is not below its to opens with from = to - 1 (the caller's value too).
  AxesRangeDlg(float& hFrom, float& hTo, float& vFrom, float& vTo, bool& fixed);

  // The four limit edits are enabled only for the fixed range.
  bool EditsEnabled() const { return radio == 1; }
  // Takes the four edit texts; a problem names the edit that keeps the focus.
  std::optional<Problem> Exchange(const std::string& hFromText, const std::string& hToText,
                                  const std::string& vFromText, const std::string& vToText);
  // OK after a successful exchange: the caller's flag, and with the fixed range its limits.
  void Apply();

  int radio = 0;  // 0 automatic, 1 fixed
  float hFrom, hTo, vFrom, vTo;

 private:
  float& callerHFrom_;
  float& callerHTo_;
  float& callerVFrom_;
  float& callerVTo_;
  bool& callerFixed_;
};

// The text of a limit as an edit shows it: "%f" without trailing zeros.
std::string LimitText(float value);

}  // namespace graph::plots
