#pragma once
// The two "Diagram Settings" pages over the global settings: "Properties 1" (diagram creation,
// fitted curves, contour smoothing) and "Properties 2" (symbol plots, ticks, axes, margins).
// Each copies its fields when built, validates its edits and writes them back on OK.

#include <optional>
#include <string>

#include "graph/settings/GlobalSettings.h"

namespace graph {

class PropertiesPage1 {
 public:
  explicit PropertiesPage1(const DiagramSettings& settings);

  bool cloneOnReplot, transformDlg, approveModelSettings, showModelSummary, rescaleScores, showRescalingCoefs,
      banking45, limitFittedRange, plotExtrapolated, approveContourLevels;
  std::string resolution;  // edit texts
  bool smoothing;
  std::string expansion;
  std::string tension;

  static constexpr int kTensionSpinMin = 1;
  static constexpr int kTensionSpinMax = 1000;
  // The tension spin's position for the edit's text, when the text is within 0.01..10.
  std::optional<int> TensionSpinPosition() const;
  // A tension spin step: the new text, or nothing when the step leaves the spin's range.
  std::optional<std::string> StepTension(int position, int change) const;
  // The first failing field's message (expansion, tension, resolution), else nothing.
  std::optional<std::string> Validate() const;
  // Writes the fields back (after Validate passed) and marks the settings modified.
  void Store(DiagramSettings& settings) const;
};

class PropertiesPage2 {
 public:
  explicit PropertiesPage2(const DiagramSettings& settings);

  std::string sizeMin, sizeMax;      // the sizes themselves
  std::string outerTick, innerTick;  // percent, at most 15 characters
  int zeroSymbols;
  bool symbolDiameter, allTicksLabelled, rotateVertLabels;
  std::string vertAxisSpace, horzAxisSpace;                   // percent, 2..25
  std::string marginLeft, marginRight, marginTop, marginBottom;  // percent, 0..50

  // The first failure in the page's order: ranges, then the tick texts (703-706), then the
  // symbol sizes (707).
  std::optional<std::string> Validate() const;
  void Store(DiagramSettings& settings) const;
};

}  // namespace graph
