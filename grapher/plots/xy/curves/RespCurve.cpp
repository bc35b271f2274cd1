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
#include "plots/xy/contours/ContourLabels.h"
#include "plots/xy/items/LabelGap.h"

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
  for (float& v : loaded) ar.IoBounded(v, -kMostCoordinate, kMostCoordinate);
  values = std::move(loaded);
}

// Where a curve's label goes: the visible points from the highest down (the earlier of equal
// heights first), the first at which the label stands whole inside the plot and covers no label
// placed before; else the first where it covers none; else the highest. Flat curves that share
// their highest point so get their labels apart, and a curve that peaks at the plot's edge is
// labelled clear of the frame.
std::size_t LabelAnchor(const std::vector<Position>& world, const std::vector<bool>& visible, CGrLabel& label,
                        const std::vector<WorldRect>* placed, const WorldRect& plot) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < world.size(); ++i)
    if (visible[i]) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&world](std::size_t a, std::size_t b) { return world[a].y > world[b].y; });
  const auto boxAt = [&](std::size_t i) {
    label.position = world[i];
    return label.GetBoundingRect();
  };
  const auto clear = [placed](const WorldRect& box) {
    return !placed ||
           std::none_of(placed->begin(), placed->end(), [&box](const WorldRect& other) { return box.Overlaps(other); });
  };
  const auto inside = [&plot](const WorldRect& box) {
    return plot.left <= box.left && box.right <= plot.right && plot.bottom <= box.bottom && box.top <= plot.top;
  };
  for (std::size_t i : order)
    if (const WorldRect box = boxAt(i); inside(box) && clear(box)) return i;
  for (std::size_t i : order)
    if (clear(boxAt(i))) return i;
  return order.front();
}

}  // namespace

bool RespCurve::SetData(const std::vector<float>& x, const std::vector<float>& y, bool plotExtrapolated,
                         float dataMin, float dataMax, std::optional<float> bandLow, std::optional<float> bandHigh) {
  x_ = x;
  y_ = y;
  plotExtrapolated_ = plotExtrapolated;
  dataMin_ = dataMin;
  dataMax_ = dataMax;
  clip_ = bandLow && bandHigh;
  low_ = bandLow.value_or(0);
  high_ = bandHigh.value_or(0);
  return true;
}

void RespCurve::DrawnPoints(std::vector<float>& x, std::vector<float>& y) const {
  const std::size_t n = std::min(x_.size(), y_.size());
  x.assign(x_.begin(), x_.begin() + static_cast<std::ptrdiff_t>(n));
  y.assign(y_.begin(), y_.begin() + static_cast<std::ptrdiff_t>(n));
  if (plotExtrapolated_ || !(dataMin_ <= dataMax_)) return;
  x.clear();
  y.clear();
  // The grid ascends: each of the range's ends that falls inside a piece is put on it.
  const auto cut = [&](std::size_t i, float at) {
    if (!(x_[i] < at && at < x_[i + 1])) return;
    x.push_back(at);
    y.push_back(y_[i] + (at - x_[i]) / (x_[i + 1] - x_[i]) * (y_[i + 1] - y_[i]));
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (dataMin_ <= x_[i] && x_[i] <= dataMax_) {
      x.push_back(x_[i]);
      y.push_back(y_[i]);
    }
    if (i + 1 == n) break;
    cut(i, dataMin_);
    cut(i, dataMax_);
  }
}

bool RespCurve::GetPoints(std::vector<float>& x, std::vector<float>& y) const {
  if (x_.size() < 2 || y_.size() != x_.size()) return false;
  DrawnPoints(x, y);
  if (x.size() < 2) return false;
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
    visible[i] = InBand(ys[i]) && drawing.plot.Contains(world[i]);
  }
  std::size_t i = 0;
  while (i < n && !visible[i]) ++i;
  if (i == n) return false;

  // With several responses each curve is labelled at a spot of its own, where it leaves a gap.
  const ObjectAttributes& labelAttr = attributes.itemLabels[kCurveResponseKind];
  std::optional<CGrLabel> label;
  std::size_t anchor = n;
  if (title && multipleResponses) {
    label.emplace(nullptr, Position(), *title, -1, labelAttr, kAlignCentre, kAlignBaseline, false);
    anchor = LabelAnchor(world, visible, *label, drawing.placedLabels, drawing.plot);
    label->position = world[anchor];
  }
  int labelledLine = -1;  // the first piece of the polyline through the label's spot
  while (i < n) {
    std::vector<Position> run;
    const std::size_t start = i;
    for (; i < n && visible[i]; ++i) run.push_back(world[i]);
    const bool labelled = start <= anchor && anchor < i;
    if (run.size() >= 2) {
      LinePieces pieces = labelled ? LinePiecesBesideLabel(run, *label) : LinePieces{run};
      if (pieces.empty()) pieces = {run};  // a run shorter than its label stays, under it
      for (const std::vector<Position>& piece : pieces) {
        auto line = std::make_unique<CGrPolyLine>(drawing.ids, piece, lineAttr);
        const int id = line->GetId();
        curve->Add(std::move(line));
        if (labelled && labelledLine == -1) labelledLine = id;
        if (responseId != -1 && drawing.idsMap) drawing.idsMap->Add(responseId, id);
      }
      if (drawing.legend && title) {
        drawing.legend->SelectSection("Response Curves");
        drawing.legend->AddLineItem(responseId, lineAttr, *title);
        drawing.legend->ResetCurrentSection();
      }
    }
    while (i < n && !visible[i]) ++i;
  }
  if (curve->GetCount() == 0) return false;
  if (label) {
    auto made = std::make_unique<CGrLabel>(drawing.ids, label->position, *title, labelledLine, labelAttr, kAlignCentre,
                                           kAlignBaseline, false);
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
  if (ar.IsLoading()) clip_ = false;
}

}  // namespace graph::plots
