/*
 * Moves diagram settings into editable texts and flags, and back again, for two pages. The
 * constructors format the stored numbers and turn fractions into percent, Validate reports the
 * first failing field, and Store parses the texts into the settings. Store makes no range checks
 * of its own, so it belongs after a Validate that returned nothing. Until then the edits stay in
 * the page's copies.
 */
#include "graph/pages/DiagramPropertiesPages.h"

#include <algorithm>

#include "dialogs/FieldValidation.h"
#include "graph/pages/PageText.h"
#include "project/numeric/Rounding.h"

namespace graph {
namespace {

std::string Int(int v) { return std::to_string(v); }
// Rounding matters because a stored fraction is seldom exact: 0.08f times 100 is slightly under 8
// and must still show as 8. Values beyond the field's range are pulled in, so 0.3 with a limit of
// 25 shows 25.
int Percent(float value, int lo, int hi) { return grapher::RoundClamp(value * 100.0, lo, hi); }

// Accepts the whole int range, since the field's real limits are checked in Validate.
int IntOf(const std::string& text) {
  int value = 0;
  platform::integerField(text, INT32_MIN, INT32_MAX, value);
  return value;
}

float RealOf(const std::string& text) {
  double value = 0;
  platform::realField(text, -1e30, 1e30, "", "", value);
  return static_cast<float>(value);
}

// The first message of a chain of field checks.
struct Checks {
  // Once set, the message stays: Number skips its check and Fail ignores its result, so the order
  // of the calls decides which failure is reported.
  std::optional<std::string> message;
  void Number(const platform::NumberField& field, const std::string& text) {
    double v;
    if (!message) message = platform::numberField(field, text, v);
  }
  void Fail(bool failed, const char* text) {
    if (!message && failed) message = text;
  }
};

}  // namespace

// The tension is shown with the format "%.2f", so finer digits are lost when Store reads the text
// back: 0.333 returns as 0.33.
PropertiesPage1::PropertiesPage1(const DiagramSettings& s)
    : cloneOnReplot(s.cloneOnReplot),
      transformDlg(s.transformDlg),
      approveModelSettings(s.approveModelSettings),
      showModelSummary(s.showModelSummary),
      rescaleScores(s.rescaleScores),
      showRescalingCoefs(s.showRescalingCoefs != 0),
      banking45(s.banking45),
      limitFittedRange(s.limitFittedRange),
      plotExtrapolated(s.plotExtrapolated),
      approveContourLevels(s.approveContourLevels),
      resolution(Int(s.plotResolution)),
      smoothing(s.flattenInfo.enabled),
      expansion(Int(s.flattenInfo.pointsPerSegment)),
      tension(TrimmedNumber("%.2f", s.flattenInfo.tension)) {}

std::optional<int> PropertiesPage1::TensionSpinPosition() const {
  const std::optional<double> value = platform::wholeNumber(tension);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
  if (!value || !(*value >= 0.01 && *value <= 10)) return std::nullopt;
  // One spin unit is a hundredth, so a tension of 0.25 sits at position 25.
  return grapher::RoundClamp(*value * 100, kTensionSpinMin, kTensionSpinMax);
}

// Works from the spin's position, not from the edit's text: position 25 with change 1 gives 0.26,
// while position 1 with change -1 would reach 0 and gives nothing.
std::optional<std::string> PropertiesPage1::StepTension(int position, int change) const {
  const int next = position + change;
  if (next < kTensionSpinMin || next > kTensionSpinMax) return std::nullopt;
  return TrimmedNumber("%.2f", next * 0.01);
}

std::optional<std::string> PropertiesPage1::Validate() const {
  Checks c;
  c.Number({"Expansion ratio", 2, 5, true}, expansion);
  c.Number({"Tension", 0.01, 10}, tension);
  c.Number({"Plotting resolution", 5, 100, true}, resolution);
  return c.message;
}

void PropertiesPage1::Store(DiagramSettings& s) const {
  s.cloneOnReplot = cloneOnReplot;
  s.transformDlg = transformDlg;
  s.approveModelSettings = approveModelSettings;
  s.showModelSummary = showModelSummary;
  s.rescaleScores = rescaleScores;
  s.showRescalingCoefs = showRescalingCoefs ? 1 : 0;
  s.banking45 = banking45;
  s.limitFittedRange = limitFittedRange;
  s.plotExtrapolated = plotExtrapolated;
  s.approveContourLevels = approveContourLevels;
  s.plotResolution = IntOf(resolution);
  s.flattenInfo.enabled = smoothing;
  s.flattenInfo.pointsPerSegment = IntOf(expansion);
  s.flattenInfo.tension = RealOf(tension);
  // Set even when no value differs from before.
  s.modified = true;
}

// The plot area holds edge positions as fractions, while the page shows margins. Left and bottom
// are direct percentages; right and top are counted from the far edge, so an edge at 0.92 gives a
// margin of 8. The inner limits of -1000 and 1000 bound the number before the subtraction, and the
// outer clamp fits the margin to 0..50.
PropertiesPage2::PropertiesPage2(const DiagramSettings& s)
    : outerTick(TrimmedNumber("%.1f", s.outerTickLength * 100.0)),
      innerTick(TrimmedNumber("%.1f", s.innerTickLength * 100.0)),
      zeroSymbols(s.zeroSymbols),
      symbolDiameter(s.symbolDiameter),
      allTicksLabelled(s.allTicksLabelled),
      rotateVertLabels(s.rotateVertLabels),
      vertAxisSpace(Int(Percent(s.vertAxisSpace, 2, 25))),
      horzAxisSpace(Int(Percent(s.horzAxisSpace, 2, 25))),
      marginLeft(Int(Percent(s.plotArea.left, 0, 50))),
      marginRight(Int(std::clamp(100 - grapher::RoundClamp(s.plotArea.right * 100.0, -1000, 1000), 0, 50))),
      marginTop(Int(std::clamp(100 - grapher::RoundClamp(s.plotArea.top * 100.0, -1000, 1000), 0, 50))),
      marginBottom(Int(Percent(s.plotArea.bottom, 0, 50))) {
  float lo = std::clamp(s.symbolSizeMin, 0.0001f, 0.9999f);
  float hi = std::clamp(s.symbolSizeMax, 0.0001f, 0.9999f);
  // Validate demands a minimum below the maximum, so a pair that is equal or reversed is spread
  // here. Two sizes of 0.02 become 0.01 and 0.02. At 0.001 or less the upper size is raised
  // instead, because half of a tiny one could fall below the field's 0.0001 limit: two sizes of
  // 0.0005 become 0.0005 and 0.001.
  if (!(lo < hi)) {
    if (hi > 0.001f)
      lo = hi / 2;
    else
      hi = std::min(lo * 2, 0.9999f);
  }
  sizeMin = TrimmedNumber("%.4f", lo);
  sizeMax = TrimmedNumber("%.4f", hi);
}

std::optional<std::string> PropertiesPage2::Validate() const {
  Checks c;
  c.Number({"Symbols size From", 0.0001, 1}, sizeMin);
  c.Number({"Symbols size To", 0.0001, 1}, sizeMax);
  c.Number({"Horizontal space for vertical axis [%]", 2, 25, true}, vertAxisSpace);
  c.Number({"Vertical space for horizontal axis [%]", 2, 25, true}, horzAxisSpace);
  c.Number({"Left margin [%]", 0, 50, true}, marginLeft);
  c.Number({"Right margin [%]", 0, 50, true}, marginRight);
  c.Number({"Top margin [%]", 0, 50, true}, marginTop);
  c.Number({"Bottom margin [%]", 0, 50, true}, marginBottom);
  // An empty tick length draws no tickmarks on that side.
  if (!innerTick.empty()) c.Number({"Inner tickmarks length [%]", 0, 100}, innerTick);
  if (!outerTick.empty()) c.Number({"Outer tickmarks length [%]", 0, 10}, outerTick);
  // The sizes are parsed even if an earlier check failed, but the earlier message wins. Equal
  // sizes fail too.
  c.Fail(!(RealOf(sizeMin) < RealOf(sizeMax)), "Maximum value for symbol size must\r\nbe larger than the minimum one!");
  return c.message;
}

void PropertiesPage2::Store(DiagramSettings& s) const {
  s.allTicksLabelled = allTicksLabelled;
  s.rotateVertLabels = rotateVertLabels;
  s.innerTickLength = RealOf(innerTick) * 0.01f;
  s.outerTickLength = RealOf(outerTick) * 0.01f;
  s.zeroSymbols = zeroSymbols;
  s.plotArea.bottom = IntOf(marginBottom) * 0.01f;
  s.plotArea.left = IntOf(marginLeft) * 0.01f;
  // Reverses the constructor's conversion: a right margin of 8 puts the edge at 0.92.
  s.plotArea.right = 1 - IntOf(marginRight) * 0.01f;
  s.plotArea.top = 1 - IntOf(marginTop) * 0.01f;
  s.vertAxisSpace = IntOf(vertAxisSpace) * 0.01f;
  s.horzAxisSpace = IntOf(horzAxisSpace) * 0.01f;
  s.symbolSizeMin = RealOf(sizeMin);
  s.symbolSizeMax = RealOf(sizeMax);
  s.symbolDiameter = symbolDiameter;
  s.modified = true;
}

}  // namespace graph
