// Where the plot lies on the page and where the legend goes beside it.
#include "graph/plotbase/PlotContents.h"

#include <algorithm>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/document/Diagram.h"
#include "graph/parts/DiagrComposite.h"
#include "project/document/ProjectDoc.h"

namespace graph {

namespace {

// The gap between the legend and the plot, and the legend frame's margin.
constexpr float kLegendGap = 0.02f;
constexpr float kLegendMargin = 0.01f;

}  // namespace

// Starts from the plot between its outer ticks and widens it outwards, first by the axes, then by
// the margins and the legend. The result may reach beyond the unit page.
WorldRect PlotContents::GetEnclosingRectangle(bool withAxes, bool withMarginsAndLegend) const {
  if (horizontalTicks.size() < 2 || verticalTicks.size() < 2) return WorldRect();
  const Position lowerLeft = worldToPage.Transform(Position(horizontalTicks.front(), verticalTicks.front()));
  const Position upperRight = worldToPage.Transform(Position(horizontalTicks.back(), verticalTicks.back()));
  const WorldRect plain(lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y);
  WorldRect r = plain;
  if (!withAxes) return r;
  r.bottom -= horizontalAxisSpace;
  r.top += horizontalAxisSpace;
  r.right += verticalAxisSpace;
  r.left -= verticalAxisSpace + labelFontSize;
  // A title needs its own row only when it stands outside the tick labels; otherwise it shares
  // theirs, already counted.
  if (showVerticalTitle && !verticalTitle.empty() && TitlesOutsideLabels()) r.left -= labelFontSize;
  r.bottom -= labelFontSize;
  if (showHorizontalTitle && !horizontalTitle.empty() && TitlesOutsideLabels()) r.bottom -= labelFontSize;
  if (!withMarginsAndLegend) return r;
  r.left -= plotArea.left;
  r.bottom -= plotArea.bottom;
  // The right and top of plotArea are positions on a page of size 1, so the margin is what
  // remains: 0.95 adds 0.05.
  r.right += 1 - plotArea.right;
  r.top += 1 - plotArea.top;
  if (legend.GetSectionCount() > 0 && legend.GetItemCount() > 0) {
    const float w = legend.CalcWidth();
    const float h = legend.CalcHeight();
    // The legend on its side of the plot, which the world-to-page map follows.
    if (legendPosition == kLegendLeft || legendPosition == kLegendRight) {
      if (legendPosition == kLegendLeft)
        r.left -= w + kLegendGap;
      else
        r.right += w + kLegendGap;
      // A legend taller than the plot raises the top: a plot bottom of 0.1 and a height of 1 give
      // at least 1.11.
      r.top = std::max(r.top, plain.bottom + h + kLegendMargin);
    } else {
      if (legendPosition == kLegendTop)
        r.top += h + kLegendGap;
      else
        r.bottom -= h + kLegendGap;
      r.right = std::max(r.right, plain.left + w + kLegendMargin);
    }
    r.right = std::max(r.right, legend.frame.right);
    r.top = std::max(r.top, legend.frame.top);
  }
  return r;
}

void PlotContents::MoveDrawing(CDiagrComposite& root, float dx, float dy) {
  root.Move(dx, dy);
  worldToPage.xoffset += dx;
  worldToPage.yoffset += dy;
}

bool PlotContents::CreateLegend(CDiagrComposite& root) {
  // Having no legend to draw counts as success.
  if (legend.GetSectionCount() == 0 || legend.GetItemCount() == 0) return true;
  legend.SetAttributes(DefaultAttributes().legendText);
  if (const grapher::ProjectDoc* project = Project()) {
    const grapher::CProjectSettings& s = project->GetInfo().settings;
    legend.SetLayout(s.sectionsLayout, s.sectionsWrap, s.itemsLayout, s.itemsWrap);
  }
  // Refused before anything is moved. It also means that the default case below can only be the
  // bottom position.
  if (legendPosition < kLegendLeft || legendPosition > kLegendBottom) return false;
  // Beside the plot the legend takes at most half its width, above or below it no more than the
  // plot's, so that the plot keeps the most of its page.
  const WorldRect axes = GetEnclosingRectangle(true, false);
  const bool beside = legendPosition == kLegendLeft || legendPosition == kLegendRight;
  // With axes from 0.1 to 0.9 the legend gets 0.4 beside the plot and 0.8 above or below it.
  legend.FitWidth(beside ? (axes.right - axes.left) / 2 : axes.right - axes.left);
  legend.CreateComposite(diagram_, &root, Position(0, 1), DefaultAttributes().legendFrame);
  // Taken out of the root again, so that the moves and bounds below concern the drawing without
  // its legend. The legend is put back once it has its place.
  std::unique_ptr<CDiagrPart> composite(root.DetachById(Legend::kCompositeId));
  if (!composite) return false;
  const float w = legend.CalcWidth();
  const float h = legend.CalcHeight();
  // Measured before the drawing moves. This holds because a left legend shifts x and uses only
  // r.bottom, while a bottom one shifts y and uses only r.left.
  const WorldRect r = GetEnclosingRectangle(false, false);
  float dx = r.left;
  float dy = 0;
  switch (legendPosition) {
    case kLegendLeft:
    case kLegendRight: {
      const float right = legendPosition == kLegendRight ? root.GetBoundingRect().right : 0;
      if (legendPosition == kLegendLeft) MoveDrawing(root, w + kLegendGap, 0);
      // The legend was created with its top at 1, so this brings its foot to the plot's bottom: a
      // height of 0.3 and a bottom of 0.1 give -0.6, a legend from 0.4 down to 0.1. A positive
      // result would push it above the page, and halving splits the excess between top and bottom.
      dy = h + r.bottom - 1;
      if (dy > 0) dy /= 2;
      dx = legendPosition == kLegendLeft ? kLegendMargin : right + kLegendMargin;
      break;
    }
    case kLegendTop:
      // Puts the foot of the legend one gap above the drawing: a top of 0.95 and a height of 0.1
      // give 0.07, so it spans 0.97 to 1.07.
      dy = root.GetBoundingRect().top + h + kLegendGap - 1;
      break;
    default:
      // The drawing makes room by moving up, and the legend then stands 0.01 above the page's
      // lower edge.
      MoveDrawing(root, 0, h + kLegendGap);
      dy = h + kLegendMargin - 1;
      break;
  }
  composite->Move(dx, dy);
  legend.frame.top = 1 + dy;
  legend.frame.bottom = legend.frame.top - h - kLegendMargin;
  if (legendPosition != kLegendLeft) {
    legend.frame.left = dx;
    legend.frame.right = dx + w + kLegendMargin;
  }
  root.Add(composite.release(), true, true);
  root.ResetMovedFlags();
  return true;
}

}  // namespace graph
