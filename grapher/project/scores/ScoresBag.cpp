#include "project/scores/ScoresBag.h"

#include <algorithm>
#include <cstdio>

#include "project/ProjectLog.h"

namespace grapher {
namespace {

constexpr float kNegligible = 0.001f;

// Balances a pair of limits around zero, so that a side with few scores keeps some room.
void Balance(float& lo, float& hi) {
  const float n = std::max(0.0f, -lo);
  const float p = std::max(0.0f, hi);
  if (n > kNegligible && n / p >= 0.5f) {
    if (p <= kNegligible || p / n < 0.5f) hi = 0.5f * p;
  } else {
    lo = -0.5f * p;
  }
}

// Widens a negligible range to the reference's limits on this axis, else on the other axis,
// else to -1..1, and reports it.
void WidenNegligible(float& lo, float& hi, float refLo, float refHi, float otherLo, float otherHi, const char* message,
                     ProjectLogSink& log) {
  if (hi - lo > kNegligible) return;
  char text[160];
  std::snprintf(text, sizeof text, message, refHi);
  AddToProjectLog(log, text, kLogSkipped);
  lo = refLo;
  hi = refHi;
  if (hi - lo >= kNegligible) return;
  if (otherHi - otherLo > kNegligible) {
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
  ScoresExtent joint{-0.0001f, 0.0001f, -0.0001f, 0.0001f};
  for (const ScoresRangePair* pair : pairs_) {
    const ScoresExtent e = GetExtent(*pair);
    joint.xmin = std::min(joint.xmin, e.xmin);
    joint.xmax = std::max(joint.xmax, e.xmax);
    joint.ymin = std::min(joint.ymin, e.ymin);
    joint.ymax = std::max(joint.ymax, e.ymax);
  }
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
