/*
 * Keeps a curve as parallel grid and prediction vectors and turns them into polylines, a label and
 * legend entries. Drawing and point queries both start from DrawnPoints, which cuts the curve to
 * the fitted range, and then treat the band differently: GetPoints clamps predictions to it, while
 * CreateObjects breaks the line where they leave it. The stored vectors are never altered by
 * either, so the limits can be applied afresh on each call.
 */
#include "plots/xy/curves/RespCurve.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/legend/Legend.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/parts/DiagrComposite.h"
#include "plots/xy/items/LabelGap.h"
#include "plots/xy/items/LineLabel.h"

namespace graph::plots {

namespace {

constexpr int kCurveResponseKind = 4;

void IoValues(Archive& ar, std::vector<float>& values) {
  std::int32_t n = static_cast<std::int32_t>(values.size());
  ar.IoCount(n, 4);
  if (ar.IsStoring()) {
    for (float v : values) ar.Write(v);
    return;
  }
  std::vector<float> loaded(static_cast<std::size_t>(n));
  // Values are read into a separate vector, so the caller's vector is replaced only after the
  // whole list has been read.
  for (float& v : loaded) ar.IoBounded(v, -kMostCoordinate, kMostCoordinate);
  values = std::move(loaded);
}

// A curve's label is offered at its visible points from the highest down (the earlier of equal
// heights first), centred over the point, on the run the point lies on.
std::vector<LabelCandidate> CurveLabelCandidates(const std::vector<std::vector<Position>>& runs) {
  std::vector<LabelCandidate> candidates;
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (const Position& p : runs[r]) candidates.push_back({r, {p, kAlignCentre, kAlignBaseline}});
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const LabelCandidate& a, const LabelCandidate& b) { return a.spot.at.y > b.spot.at.y; });
  return candidates;
}

}  // namespace

bool RespCurve::SetData(const std::vector<float>& x, const std::vector<float>& y, bool plotExtrapolated,
                         float dataMin, float dataMax, std::optional<float> bandLow, std::optional<float> bandHigh) {
  x_ = x;
  y_ = y;
  plotExtrapolated_ = plotExtrapolated;
  dataMin_ = dataMin;
  dataMax_ = dataMax;
  // With a single limit given, clipping stays off and InBand accepts every prediction.
  clip_ = bandLow && bandHigh;
  low_ = bandLow.value_or(0);
  high_ = bandHigh.value_or(0);
  return true;
}

void RespCurve::DrawnPoints(std::vector<float>& x, std::vector<float>& y) const {
  const std::size_t n = std::min(x_.size(), y_.size());
  x.assign(x_.begin(), x_.begin() + static_cast<std::ptrdiff_t>(n));
  y.assign(y_.begin(), y_.begin() + static_cast<std::ptrdiff_t>(n));
  // The negated comparison also catches a range end that is not a number; like a reversed range,
  // it leaves the curve uncut.
  if (plotExtrapolated_ || !(dataMin_ <= dataMax_)) return;
  x.clear();
  y.clear();
  // The grid ascends: each of the range's ends that falls inside a piece is put on it.
  const auto cut = [&](std::size_t i, float at) {
    // Both comparisons are strict because an end that coincides with a grid point is already added
    // by the loop below, and would otherwise appear twice.
    if (!(x_[i] < at && at < x_[i + 1])) return;
    x.push_back(at);
    // Linear interpolation: on a piece from (2, 10) to (4, 20), a range end at 3 adds the point
    // (3, 15).
    y.push_back(y_[i] + (at - x_[i]) / (x_[i + 1] - x_[i]) * (y_[i + 1] - y_[i]));
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (dataMin_ <= x_[i] && x_[i] <= dataMax_) {
      x.push_back(x_[i]);
      y.push_back(y_[i]);
    }
    if (i + 1 == n) break;
    // The lower end goes first so that x still ascends when both ends fall inside the same piece,
    // as with a data range narrower than one grid step.
    cut(i, dataMin_);
    cut(i, dataMax_);
  }
}

bool RespCurve::GetPoints(std::vector<float>& x, std::vector<float>& y) const {
  if (x_.size() < 2 || y_.size() != x_.size()) return false;
  DrawnPoints(x, y);
  if (x.size() < 2) return false;
  // Points outside the band are moved to its edge here and not dropped, so the number of points
  // stays as DrawnPoints gave it.
  if (clip_)
    for (float& v : y) v = std::clamp(v, low_, high_);
  return true;
}

bool RespCurve::CreateObjects(const XYDrawing& drawing, CDiagrComposite& parent, const std::string* title,
                               bool multipleResponses, int itemKind, int responseId) const {
  const CDiagrAttributes& attributes = *drawing.attributes;
  const ObjectAttributes& lineAttr =
      attributes.contours[static_cast<std::size_t>(std::clamp(itemKind, 0, CDiagrAttributes::kKinds - 1))];
  auto curve = std::make_unique<CDiagrComposite>(title ? *title + " model" : "regression model", 0);

  std::vector<float> xs, ys;
  DrawnPoints(xs, ys);
  const std::size_t n = xs.size();
  std::vector<Position> world(n);
  std::vector<bool> visible(n);
  for (std::size_t i = 0; i < n; ++i) {
    world[i] = drawing.dataToWorld.Transform(Position(xs[i], ys[i]));
    // The band is tested in data units and the plot rectangle in world units, hence the two forms
    // of the same point.
    visible[i] = InBand(ys[i]) && drawing.plot.Contains(world[i]);
  }
  // The visible runs; a run of one point is no line.
  std::vector<std::vector<Position>> runs;
  // The inner loops consume the visible points and then the hidden ones, so i always advances.
  // Visibility of yes, yes, no, yes, yes, yes gives runs of two and three points.
  for (std::size_t i = 0; i < n;) {
    std::vector<Position> run;
    for (; i < n && visible[i]; ++i) run.push_back(world[i]);
    if (run.size() >= 2) runs.push_back(std::move(run));
    while (i < n && !visible[i]) ++i;
  }
  if (runs.empty()) return false;

  // With several responses each curve is labelled at a spot of its own, where it leaves a gap.
  const ObjectAttributes& labelAttr = attributes.itemLabels[kCurveResponseKind];
  std::optional<PlacedLineLabel> label;
  if (title && multipleResponses) {
    std::vector<WorldRect> placed = drawing.placedLabels ? *drawing.placedLabels : std::vector<WorldRect>();
    label = PlaceLineLabel(runs, CurveLabelCandidates(runs), *title, labelAttr, drawing.plot, placed);
    if (!label && drawing.unplacedLabels) drawing.unplacedLabels->push_back(*title);
  }
  int labelledLine = -1;  // the first piece of the polyline the label names
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const bool labelled = label && label->line == r;
    // The labelled run is drawn as the pieces left around its label; any other run is drawn whole,
    // as a single piece.
    for (const std::vector<Position>& piece : labelled ? label->pieces : LinePieces{runs[r]}) {
      auto line = std::make_unique<CGrPolyLine>(drawing.ids, piece, lineAttr);
      const int id = line->GetId();
      curve->Add(std::move(line));
      // The label refers to its line by id, so the lines must be made before the label below.
      if (labelled && labelledLine == -1) labelledLine = id;
      if (responseId != -1 && drawing.idsMap) drawing.idsMap->Add(responseId, id);
    }
    if (drawing.legend && title) {
      drawing.legend->SelectSection("Response Curves");
      drawing.legend->AddLineItem(responseId, lineAttr, *title);
      drawing.legend->ResetCurrentSection();
    }
  }
  if (label) {
    // A label exists only if a title was given, so the title can be dereferenced here.
    auto made = std::make_unique<CGrLabel>(drawing.ids, label->spot.at, *title, labelledLine, labelAttr,
                                           label->spot.horizontal, label->spot.vertical, false);
    if (responseId != -1 && drawing.idsMap) drawing.idsMap->Add(responseId, made->GetId());
    curve->Add(std::move(made));
  }
  parent.Add(std::move(curve));
  return true;
}

void RespCurve::Serialize(Archive& ar) {
  IoValues(ar, x_);
  IoValues(ar, y_);
  ar.RefuseUnless(x_.size() == y_.size());
  ar.Io(plotExtrapolated_);
  ar.IoBounded(dataMin_, -kMostCoordinate, kMostCoordinate);
  ar.IoBounded(dataMax_, -kMostCoordinate, kMostCoordinate);
  // Only loading resets the flag, so saving a clipped curve leaves the one in memory clipped.
  if (ar.IsLoading()) clip_ = false;
}

}  // namespace graph::plots
