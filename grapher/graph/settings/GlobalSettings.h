#pragma once
// The program-wide defaults from which every new diagram is built: default attributes, page
// layout, tick marks, symbol sizes, the response models' default options, and the legend
// defaults of new projects. Read at start-up, written at exit, and shared as .gpo files.

#include <cstdint>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/geometry/FlattenInfo.h"
#include "graph/geometry/WorldRect.h"
#include "graph/settings/ModelOptions.h"

namespace graph {

class DiagramSettings {
 public:
  static constexpr std::uint16_t kVersion = 0x0101;
  static constexpr std::uint16_t kVersionWithoutDiameter = 0x0100;
  enum ZeroSymbols : int { kZeroNormal, kZeroHidden, kZeroCross };

  CDiagrAttributes diagrAttributes;
  WorldRect plotArea{0.025f, 0.025f, 0.975f, 0.975f};
  float vertAxisSpace = 0.01f;
  float horzAxisSpace = 0.01f;
  draw::ColorRef background = 0xFFFFFF;
  float symbolSizeMin = 0.005f;
  float symbolSizeMax = 0.03f;
  bool allTicksLabelled = false;
  bool rotateVertLabels = true;
  float outerTickLength = 0.005f;
  float innerTickLength = 0.003f;  // above 0.1 the ticks make a grid
  bool rescaleScores = true;
  bool banking45 = false;
  bool cloneOnReplot = false;
  bool transformDlg = false;
  LoessOptions loessOptions;
  GlmOptions glmOptions;
  GamOptions gamOptions;
  int zeroSymbols = kZeroCross;
  bool plotExtrapolated = false;
  bool limitFittedRange = false;
  bool approveContourLevels = true;
  bool approveModelSettings = true;
  bool showModelSummary = true;
  FlattenInfo flattenInfo;  // on, tension 0.1, 3 points per segment
  int plotResolution = 40;
  bool insertLegend = false;
  int legendPosition = 3;
  std::int32_t showRescalingCoefs = 0;  // a flag stored as its raw word
  bool symbolDiameter = true;
  bool modified = false;

  // The program's stored form; the modified flag is cleared in both directions. A version
  // other than 0x0100 or 0x0101 is refused before anything is read. Loading reads into `*this`
  // field by field: callers load into a copy (see the store and file functions).
  void Serialize(grapher::Archive& ar);
  // The body of a diagram-settings file: no model options and fewer flags.
  void SerializeDiagramSettings(grapher::Archive& ar);
  // Values from a store or a shared file brought into the ranges the settings pages accept, so
  // a file cannot ask for a huge grid or an absurd layout.
  void LimitToPageRanges();
  // The same for the part a diagram-settings file holds.
  void LimitDiagramPart();
};

}  // namespace graph
