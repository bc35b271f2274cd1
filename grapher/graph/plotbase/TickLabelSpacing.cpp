/*
 * Chooses the tick labels to print in one pass, after settling the two end labels first so that
 * the inner ones can be tested against both neighbours.
 */
#include "graph/plotbase/TickLabelSpacing.h"

#include <cstddef>

namespace graph {

namespace {

bool TooClose(const AxisSpan& a, const AxisSpan& b, float gap) { return a.low < b.high + gap && b.low < a.high + gap; }

}  // namespace

std::vector<bool> ClearTickLabels(const std::vector<AxisSpan>& spans, float gap) {
  const std::size_t n = spans.size();
  std::vector<bool> kept(n, false);
  if (n == 0) return kept;
  kept.front() = true;
  if (n == 1) return kept;
  const AxisSpan& last = spans.back();
  kept.back() = !TooClose(spans.front(), last, gap);
  const AxisSpan* previous = &spans.front();
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (TooClose(*previous, spans[i], gap) || (kept.back() && TooClose(spans[i], last, gap))) continue;
    kept[i] = true;
    // Moves on only when a label is kept, so dropped labels do not block later ones.
    previous = &spans[i];
  }
  return kept;
}

}  // namespace graph
