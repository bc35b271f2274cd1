/*
 * Starts the written rectangle inside out, with the largest float and its negative as sides, so
 * that it counts as empty until extended.
 */
#include "graph/attributes/AiExtent.h"

#include <cmath>
#include <limits>

namespace graph {

namespace {
constexpr float kFar = std::numeric_limits<float>::max();
}  // namespace

AiExtent::AiExtent(const WorldRect& page) : page_(page), written_(kFar, kFar, -kFar, -kFar) {}

void AiExtent::Extend(const Position& p) {
  if (std::isnan(p.x) || std::isnan(p.y)) return;
  written_.Extend(p);
}

}  // namespace graph
