#pragma once
// One predicted response curve of an XY diagram: the predictor grid and the predictions, cut
// to a band when the fitted range is limited, drawn as one polyline per visible run.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graph/archive/GraphObject.h"
#include "plots/xy/XYDrawing.h"
#include "project/numeric/ValueScale.h"

namespace graph {
class CDiagrComposite;
}  // namespace graph

namespace graph::plots {

class RespCurve {
 public:
  // Clipping is on when both band limits are given.
  bool SetData(const std::vector<float>& x, const std::vector<float>& y, bool plotExtrapolated, float dataMin,
               float dataMax, std::optional<float> bandLow, std::optional<float> bandHigh);
  // The points drawn, predictions held within the band; false with fewer than two points.
  // Without extrapolated values the curve runs only over the fitted predictor's range, cut
  // where it crosses the range's ends.
  bool GetPoints(std::vector<float>& x, std::vector<float>& y) const;
  // Adds a composite "<title> model" holding the visible runs and, when several responses share
  // the diagram, the title as the curve's label at its highest visible point where it has room
  // (PlaceLineLabel: inside the plot, clear of the drawing's placed boxes, the curve leaving a
  // gap under it), else at the next highest; a title that finds no room is left out and named in
  // the drawing's unplaced labels. False, adding nothing, when no run has two points.
  // responseId -1: the runs are not entered in the ids map.
  bool CreateObjects(const XYDrawing& drawing, CDiagrComposite& parent, const std::string* title,
                     bool multipleResponses, int itemKind, int responseId) const;
  // The band is not stored: a curve read from a file draws unclipped. Loading refuses a curve
  // whose two vectors differ in length or hold values that are not finite.
  void Serialize(Archive& ar);

  const std::vector<float>& X() const { return x_; }
  const std::vector<float>& Y() const { return y_; }
  bool Clipped() const { return clip_; }

 private:
  // Within the band up to rounding of the band's own magnitude.
  bool InBand(float y) const {
    const double same = grapher::SameValueTolerance(std::fmax(std::fabs(low_), std::fabs(high_)));
    return !clip_ || (y - low_ >= -same && y - high_ <= same);
  }
  void DrawnPoints(std::vector<float>& x, std::vector<float>& y) const;

  std::vector<float> x_;
  std::vector<float> y_;
  bool plotExtrapolated_ = false;
  float dataMin_ = 0;
  float dataMax_ = 0;
  bool clip_ = false;
  float low_ = 0;
  float high_ = 0;
};

}  // namespace graph::plots
