/*
 * Reads and writes the default settings in two layouts, the program's own versioned form and the
 * shorter body of a settings file, and brings loaded values into range. The two layouts order
 * their fields differently, so a new field needs its own place in each. Apart from the zero-symbol
 * choice, neither layout checks the values it loads; the limiting methods do that and have to be
 * called afterwards.
 */
#include "graph/settings/GlobalSettings.h"

#include <algorithm>
#include <cmath>

namespace graph {
namespace {

// An unknown value is replaced at once on loading, since the limiting methods do not look at this
// field.
void IoZeroSymbols(grapher::Archive& ar, int& zeroSymbols) {
  ar.Io(zeroSymbols);
  if (ar.IsLoading() && (zeroSymbols < DiagramSettings::kZeroNormal || zeroSymbols > DiagramSettings::kZeroCross))
    zeroSymbols = DiagramSettings::kZeroNormal;
}

// The stored order is left, bottom, right, top.
void IoPlotArea(grapher::Archive& ar, WorldRect& r) {
  for (float* v : {&r.left, &r.bottom, &r.right, &r.top}) ar.Io(*v);
}

// Not-a-number goes to the lower limit.
float Limit(float value, float lo, float hi) { return std::isnan(value) ? lo : std::clamp(value, lo, hi); }

}  // namespace

void DiagramSettings::Serialize(grapher::Archive& ar) {
  // Storing writes this value, so new data has the current version; loading replaces it with the
  // stored one, which then decides what is read below.
  std::uint16_t version = kVersion;
  ar.Io(version);
  if (version != kVersion && version != kVersionWithoutDiameter) throw grapher::ArchiveError("settings version");
  diagrAttributes.Serialize(ar);
  loessOptions.Serialize(ar);
  glmOptions.Serialize(ar);
  gamOptions.Serialize(ar);
  IoPlotArea(ar, plotArea);
  ar.Io(vertAxisSpace);
  ar.Io(horzAxisSpace);
  ar.Io(background);
  ar.Io(symbolSizeMin);
  ar.Io(symbolSizeMax);
  ar.Io(allTicksLabelled);
  ar.Io(rotateVertLabels);
  ar.Io(outerTickLength);
  ar.Io(innerTickLength);
  for (bool* flag : {&rescaleScores, &banking45, &cloneOnReplot, &transformDlg}) ar.Io(*flag);
  IoZeroSymbols(ar, zeroSymbols);
  for (bool* flag : {&plotExtrapolated, &limitFittedRange, &approveContourLevels, &approveModelSettings, &showModelSummary})
    ar.Io(*flag);
  ar.Io(plotResolution);
  ar.Io(legendPosition);
  ar.Io(insertLegend);
  ar.Io(showRescalingCoefs);
  // The older version has no such field. Reading one would shift everything after it, so the flag
  // is set to true instead of keeping its earlier value.
  if (version == kVersion)
    ar.Io(symbolDiameter);
  else
    symbolDiameter = true;
  flattenInfo.Serialize(ar);
  modified = false;
}

// Has no version word of its own and leaves the modified flag alone. Here the background comes
// before the plot area and insertLegend before legendPosition, the reverse of Serialize.
void DiagramSettings::SerializeDiagramSettings(grapher::Archive& ar) {
  diagrAttributes.Serialize(ar);
  ar.Io(background);
  IoPlotArea(ar, plotArea);
  ar.Io(vertAxisSpace);
  ar.Io(horzAxisSpace);
  ar.Io(symbolSizeMin);
  ar.Io(symbolSizeMax);
  ar.Io(allTicksLabelled);
  ar.Io(rotateVertLabels);
  ar.Io(outerTickLength);
  ar.Io(innerTickLength);
  ar.Io(rescaleScores);
  IoZeroSymbols(ar, zeroSymbols);
  ar.Io(plotExtrapolated);
  ar.Io(limitFittedRange);
  flattenInfo.Serialize(ar);
  ar.Io(plotResolution);
  ar.Io(insertLegend);
  ar.Io(legendPosition);
  ar.Io(symbolDiameter);
}

void DiagramSettings::LimitToPageRanges() {
  LimitDiagramPart();
  loessOptions.Limit();
  glmOptions.Limit();
  gamOptions.Limit();
}

void DiagramSettings::LimitDiagramPart() {
  // Left and bottom stop at 0.5, where right and top begin, so the area cannot turn inside out: a
  // left of 0.8 becomes 0.5.
  plotArea.left = Limit(plotArea.left, 0.0f, 0.5f);
  plotArea.bottom = Limit(plotArea.bottom, 0.0f, 0.5f);
  plotArea.right = Limit(plotArea.right, 0.5f, 1.0f);
  plotArea.top = Limit(plotArea.top, 0.5f, 1.0f);
  // The page's lower limit is 2 %, but the default itself is 1 %: keep what the program writes.
  vertAxisSpace = Limit(vertAxisSpace, 0.0f, 0.25f);
  horzAxisSpace = Limit(horzAxisSpace, 0.0f, 0.25f);
  symbolSizeMin = Limit(symbolSizeMin, 0.0001f, 1.0f);
  symbolSizeMax = Limit(symbolSizeMax, 0.0001f, 1.0f);
  outerTickLength = Limit(outerTickLength, 0.0f, 0.1f);
  // The inner limit is ten times the outer one, because inner lengths above 0.1 ask for a grid.
  innerTickLength = Limit(innerTickLength, 0.0f, 1.0f);
  plotResolution = std::clamp(plotResolution, 5, 100);
  flattenInfo.pointsPerSegment = std::clamp(flattenInfo.pointsPerSegment, 2, 5);
  flattenInfo.tension = Limit(flattenInfo.tension, 0.01f, 10.0f);
}

}  // namespace graph
