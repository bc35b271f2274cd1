/*
 * Turns a grid of values into contour lines, one isoline per level, and draws them with their
 * labels. Create traces each level, cuts the lines at the hull into inside and outside parts and
 * keeps the levels that yielded something. CreateComposite later maps the kept lines to world
 * units and builds a composite for each level. isolines_ and levels_ run in parallel, so both must
 * change together. Serialize stores the lines without the grid, which is why WorldRange can also
 * work from the lines alone.
 */
#include "plots/xy/contours/Surface.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "datafilewriter/ReadBackText.h"
#include "graph/attributes/DiagrAttributes.h"
#include "graph/envelopes/EnclosingHull.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/ObjectIdSource.h"
#include "plots/xy/contours/ContourLabels.h"
#include "plots/xy/contours/ContourTracer.h"
#include "plots/xy/items/LabelGap.h"
#include "plots/xy/items/LineLabel.h"
#include "project/archive/FloatField.h"

namespace graph::plots {

namespace {

bool Finite(float v) { return std::isfinite(v); }

// Cuts a traced line where it leaves and re-enters the hull; the parts outside are kept only
// when extrapolated lines are drawn.
void AddSplit(Isoline& isoline, const std::vector<Position>& points, const EnclosingHull* hull, bool extrapolated) {
  // Consecutive parts share their cutting point, so no gap opens at the hull. For six points
  // flagged in, in, out, out, in, in the parts are 0 to 1 inside, 1 to 4 outside and 4 to 5
  // inside; the steps that cross the hull go to the outside part. Without a hull the whole line
  // counts as inside.
  const std::size_t n = points.size();
  std::vector<bool> inside(n, true);
  if (hull)
    for (std::size_t p = 0; p < n; ++p) inside[p] = hull->Contains(points[p].x, points[p].y);
  std::size_t j = 0;
  while (j + 1 < n) {
    std::size_t end = j + 1;
    const bool interpolated = inside[j] && inside[j + 1];
    if (interpolated) {
      while (end + 1 < n && inside[end + 1]) ++end;
    } else {
      while (end + 1 < n && !inside[end]) ++end;
    }
    if (interpolated || extrapolated)
      isoline.AddSegment(std::vector<Position>(points.begin() + static_cast<std::ptrdiff_t>(j),
                                                points.begin() + static_cast<std::ptrdiff_t>(end) + 1),
                         !interpolated);
    // The next part starts at the last point of this one, not after it. end is at least j + 1, so
    // the loop advances.
    j = end;
  }
}

// The lines of one list and their labels, as two composites added to the level's when they
// have children. A labelled line leaves a gap under its label, and the label names the line's
// first piece. True when some line took a label.
bool AddLines(const Isoline::Segments& segments, const XYDrawing& drawing, const ObjectAttributes& lineAttr,
              const ObjectAttributes& labelAttr, const std::string& text, const WorldRect& plot, bool extrapolated,
              const char* linesName, const char* labelsName, std::vector<WorldRect>& placed, CDiagrComposite& level) {
  auto lines = std::make_unique<CDiagrComposite>(linesName, 0);
  auto labels = std::make_unique<CDiagrComposite>(labelsName, 0);
  for (const auto& segment : segments) {
    std::vector<Position> world;
    world.reserve(segment->Points().size());
    // The points are transformed before spots are sought, because the font size is compared with
    // lengths in world units.
    for (const Position& p : segment->Points()) world.push_back(drawing.dataToWorld.Transform(p));
    std::vector<LabelCandidate> candidates;
    for (const ContourLabelSpot& spot : ContourLabelSpots(world, labelAttr.fontSize, extrapolated, plot))
      candidates.push_back({0, spot});
    const std::optional<PlacedLineLabel> label = PlaceLineLabel({world}, candidates, text, labelAttr, plot, placed);
    int lineId = -1;
    // Without a label the line is drawn whole, as a single piece.
    for (const std::vector<Position>& piece : label ? label->pieces : LinePieces{world}) {
      auto line = std::make_unique<CGrPolyLine>(drawing.ids, piece, lineAttr);
      // The id is taken before the move, after which line is null. Only the first piece's id is
      // kept, for the label to refer to.
      if (lineId == -1) lineId = line->GetId();
      lines->Add(std::move(line));
    }
    if (label)
      labels->Add(std::make_unique<CGrLabel>(drawing.ids, label->spot.at, text, lineId, labelAttr,
                                             label->spot.horizontal, label->spot.vertical, false));
  }
  // This is read before the loop below, which may move labels away and leave the pointer null.
  const bool labelled = labels->GetCount() > 0;
  for (auto* part : {&lines, &labels})
    if ((*part)->GetCount() > 0) level.Add(std::move(*part));
  return labelled;
}

}  // namespace

// All checks come before the first member is changed, so a refused call leaves the surface as it
// was. Grid coordinates and levels must be finite, while the values themselves are not checked:
// the tracer finds no crossing on a side whose end is not a number.
bool ContourSurface::Create(const SurfaceGrid& grid, const std::vector<double>& levels, const std::vector<float>& values,
                      const FlattenInfo& smoothing, float smallestIsleArea, bool extrapolated,
                      const EnclosingHull* hull) {
  if (grid.nx < 2 || grid.ny < 2 || values.size() != static_cast<std::size_t>(grid.nx) * grid.ny) return false;
  if (!Finite(grid.x0) || !Finite(grid.x1) || !Finite(grid.y0) || !Finite(grid.y1) || grid.x1 <= grid.x0 ||
      grid.y1 <= grid.y0 || !std::all_of(levels.begin(), levels.end(), [](double v) { return std::isfinite(v); }))
    return false;
  grid_ = grid;
  extrapolated_ = extrapolated;
  // The smaller grid step is the tolerance for joining. Steps of 0.5 and 0.2 give 0.2, so finished
  // pieces join across gaps up to about one step of the finer direction.
  tolerance_ = std::min(grid.Dx(), grid.Dy());
  // The tracer works on its own copy of the values, so the nodes it nudges off a level do not
  // alter the caller's. One tracer serves all levels, and a nudge made for one remains for the
  // next.
  ContourTracer tracer(grid, values);
  for (double level : levels) {
    auto isoline = std::make_unique<Isoline>(level, tolerance_);
    for (const auto& line : tracer.Trace(level)) AddSplit(*isoline, line, hull, extrapolated);
    isoline->Finish(smoothing, smallestIsleArea);
    // A level without lines is left out of both vectors, which keeps index k meaning the same
    // level in each.
    if (isoline->SegmentCount() == 0) continue;
    isolines_.push_back(std::move(isoline));
    levels_.push_back(level);
  }
  return true;
}

WorldRect ContourSurface::WorldRange(const Scaling& dataToWorld) const {
  WorldRect range;
  bool first = true;
  const auto extend = [&](const Position& p) {
    const Position w = dataToWorld.Transform(p);
    // The first point sets the range instead of extending it; otherwise the corner of the default
    // rectangle could be drawn into the result.
    if (first) range = WorldRect(w.x, w.y, w.x, w.y);
    else range.Extend(w);
    first = false;
  };
  if (grid_.nx >= 2) {
    extend(Position(grid_.x0, grid_.y0));
    extend(Position(grid_.x1, grid_.y1));
  } else {
    // A surface read from a file knows its lines, not its grid.
    for (const auto& isoline : isolines_)
      for (const auto* list : {&isoline->Interpolated(), &isoline->Extrapolated()})
        for (const auto& segment : *list)
          for (const Position& p : segment->Points()) extend(p);
  }
  return range;
}

bool ContourSurface::CreateComposite(const XYDrawing& drawing, CDiagrComposite& target, int itemKind) const {
  const CDiagrAttributes& attributes = *drawing.attributes;
  // The kind indexes the attribute arrays, so it is forced into range: -1 becomes 0, and anything
  // too large becomes the last kind.
  const auto kind = static_cast<std::size_t>(std::clamp(itemKind, 0, CDiagrAttributes::kKinds - 1));
  const WorldRect plot = WorldRange(drawing.dataToWorld);
  // The boxes the labels keep clear of: those drawn before, then the surface's own.
  std::vector<WorldRect> placed = drawing.placedLabels ? *drawing.placedLabels : std::vector<WorldRect>();
  // placed is a local copy handed from level to level, so labels of later levels can avoid earlier
  // ones while the caller's list stays unchanged.
  for (std::size_t k = 0; k < isolines_.size(); ++k) {
    const std::string text = datafile::readBackText(levels_[k], 0);
    auto level = std::make_unique<CDiagrComposite>("Contour level " + text, 0);
    // Inside lines go first and so have first choice of the free space for labels.
    const bool inside =
        AddLines(isolines_[k]->Interpolated(), drawing, attributes.contours[kind], attributes.itemLabels[kind], text,
                 plot, extrapolated_, "Interpolated lines", "Interpolated line labels", placed, *level);
    // Both results are stored before they are tested. Putting the calls straight into one
    // condition could skip the drawing of the outside lines once the inside ones had a label.
    const bool outside =
        AddLines(isolines_[k]->Extrapolated(), drawing, attributes.extrapolatedContours[kind],
                 attributes.itemLabels[kind], text, plot, extrapolated_, "Extrapolated lines",
                 "Extrapolated line labels", placed, *level);
    // A level is reported only when none of its lines took a label; one labelled line out of five
    // is enough to stay silent.
    if (!inside && !outside && drawing.unplacedLabels) drawing.unplacedLabels->push_back("contour level " + text);
    if (level->GetCount() > 0) target.Add(std::move(level));
  }
  return true;
}

void ContourSurface::Serialize(Archive& ar) {
  ar.IoBounded(tolerance_, 0, kMostCoordinate);
  std::int32_t n = static_cast<std::int32_t>(isolines_.size());
  // Five fields of four bytes give the 20. The level counts twice, once within the isoline and
  // once after it.
  ar.IoCount(n, 20);  // tolerance, level, two list counts and the stored level
  if (ar.IsStoring()) {
    for (std::size_t k = 0; k < isolines_.size(); ++k) {
      isolines_[k]->Serialize(ar);
      grapher::IoBoundedAsFloat(ar, levels_[k], -kMostCoordinate, kMostCoordinate);
    }
    return;
  }
  // Both vectors are filled apart and moved in together at the end, so a read that throws midway
  // cannot leave them with different lengths. The grid and extrapolated_ are not part of the
  // stored data and keep their present values.
  std::vector<std::unique_ptr<Isoline>> isolines;
  std::vector<double> levels;
  for (std::int32_t k = 0; k < n; ++k) {
    auto isoline = std::make_unique<Isoline>();
    isoline->Serialize(ar);
    double level = 0;
    grapher::IoBoundedAsFloat(ar, level, -kMostCoordinate, kMostCoordinate);
    isolines.push_back(std::move(isoline));
    levels.push_back(level);
  }
  isolines_ = std::move(isolines);
  levels_ = std::move(levels);
}

void ContourSurface::CopyFrom(const ContourSurface& other) {
  isolines_.clear();
  // Each isoline is owned by one surface, so the copy gets clones and shares no lines with the
  // source.
  for (const auto& isoline : other.isolines_) isolines_.push_back(isoline->Clone());
  levels_ = other.levels_;
  tolerance_ = other.tolerance_;
  grid_ = other.grid_;
  extrapolated_ = other.extrapolated_;
}

}  // namespace graph::plots
