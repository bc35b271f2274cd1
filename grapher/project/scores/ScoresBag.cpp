#include "project/scores/ScoresBag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "project/ProjectLog.h"
#include "project/numeric/ValueScale.h"

namespace grapher {
namespace {

// Balances a pair of limits around zero, so that a side with few scores keeps some room. A side
// is empty when it is rounding of the scores' own magnitude, whatever scale they are drawn at.
void Balance(float& lo, float& hi) {
  const float n = std::max(0.0f, -lo);
  const float p = std::max(0.0f, hi);
  const double magnitude = std::fmax(n, p);
  if (!CountsAsZero(n, magnitude) && n / p >= 0.5f) {
    if (CountsAsZero(p, magnitude) || p / n < 0.5f) hi = 0.5f * p;
  } else {
    lo = -0.5f * p;
  }
}

// Widens a negligible range (a constant, judged on its own magnitude) to the reference's limits
// on this axis, else on the other axis, else to -1..1, and reports it.
void WidenNegligible(float& lo, float& hi, float refLo, float refHi, float otherLo, float otherHi, const char* message,
                     ProjectLogSink& log) {
  if (!NegligibleRange(lo, hi)) return;
  char text[160];
  std::snprintf(text, sizeof text, message, refHi);
  AddToProjectLog(log, text, kLogSkipped);
  lo = refLo;
  hi = refHi;
  if (!NegligibleRange(lo, hi)) return;
  if (!NegligibleRange(otherLo, otherHi)) {
    lo = otherLo;
    hi = otherHi;
  } else {
    lo = -1;
    hi = 1;
  }
}

}  // namespace

ScoresExtent GetExtent(const ScoresRangePair& pair) {
  return {pair.horizontal.GetMinimum() * pair.horizontal.GetScale(),
          pair.horizontal.GetMaximum() * pair.horizontal.GetScale(),
          pair.vertical.GetMinimum() * pair.vertical.GetScale(), pair.vertical.GetMaximum() * pair.vertical.GetScale()};
}

bool FitScaleToExtent(ScoresRangePair& pair, const ScoresExtent& reference, ProjectLogSink& log) {
  ScoresExtent e = GetExtent(pair);
  WidenNegligible(e.xmin, e.xmax, reference.xmin, reference.xmax, reference.ymin, reference.ymax,
                  "Horizontal range of scores is negligible (values around %f)\r\n", log);
  Balance(e.xmin, e.xmax);
  WidenNegligible(e.ymin, e.ymax, reference.ymin, reference.ymax, reference.xmin, reference.xmax,
                  "Vertical range of scores is negligible (values around %f)\r\n", log);
  Balance(e.ymin, e.ymax);
  ScoresExtent q = reference;
  Balance(q.xmin, q.xmax);
  Balance(q.ymin, q.ymax);
  const float k = std::min({q.xmax / e.xmax, q.ymax / e.ymax, q.xmin / e.xmin, q.ymin / e.ymin});
  if (k < 1 || k >= 1.5f) {
    pair.horizontal.SetScale(k);
    pair.vertical.SetScale(k);
  }
  return true;
}

bool ScoresBag::Add(ScoresRangePair& pair) {
  pairs_.push_back(&pair);
  return true;
}

bool ScoresBag::SetScale(float scale) {
  for (ScoresRangePair* pair : pairs_) {
    pair->horizontal.SetScale(scale);
    pair->vertical.SetScale(scale);
  }
  return true;
}

bool ScoresBag::MultiplyScales(float horizontal, float vertical) {
  for (ScoresRangePair* pair : pairs_) {
    pair->horizontal.SetScale(pair->horizontal.GetScale() * horizontal);
    pair->vertical.SetScale(pair->vertical.GetScale() * vertical);
  }
  return true;
}

float ScoresBag::GetScale() const { return pairs_.empty() ? 1.0f : pairs_.front()->horizontal.GetScale(); }

ScoresExtent ScoresBag::GetJointExtent() const {
  ScoresExtent joint;  // the origin
  for (const ScoresRangePair* pair : pairs_) {
    const ScoresExtent e = GetExtent(*pair);
    joint.xmin = std::min(joint.xmin, e.xmin);
    joint.xmax = std::max(joint.xmax, e.xmax);
    joint.ymin = std::min(joint.ymin, e.ymin);
    joint.ymax = std::max(joint.ymax, e.ymax);
  }
  // Each side reaches past the origin by at least rounding of the scores' largest magnitude,
  // so that a scale fitted to it stays finite, at any scale of the scores.
  const auto margin = static_cast<float>(
      SameValueTolerance(std::max({-joint.xmin, joint.xmax, -joint.ymin, joint.ymax})));
  joint.xmin = std::min(joint.xmin, -margin);
  joint.xmax = std::max(joint.xmax, margin);
  joint.ymin = std::min(joint.ymin, -margin);
  joint.ymax = std::max(joint.ymax, margin);
  return joint;
}

bool ScoresBag::RescaleOptimally(const ScoresExtent& reference, ProjectLogSink& log) {
  if (pairs_.empty()) return true;
  const ScoresExtent joint = GetJointExtent();
  ScoresRangePair temporary;
  temporary.horizontal.SetLimits(joint.xmin, joint.xmax);
  temporary.vertical.SetLimits(joint.ymin, joint.ymax);
  FitScaleToExtent(temporary, reference, log);
  return SetScale(temporary.horizontal.GetScale());
}

}  // namespace grapher
