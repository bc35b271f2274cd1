#include "permutation/LevelRules.h"

#include <cstdlib>

namespace engine {

LevelRule wholePlotRule(int answer) {
  if (answer == 0) return {kHeldInPlace, 0};
  if (answer == 3) return {kRandomOrder, 0};
  return {kShifted, answer};
}

LevelRule splitPlotRule(int answer) {
  switch (std::abs(answer)) {
    case 0: return {kHeldInPlace, 0};
    case 3: return {kRandomOrder, 0};
    case 6: return {-kRandomOrder, 0};
    case 1:
    case 2: return {kShifted, answer};
    case 4: return {-kShifted, answer / 4};
    default: return {-kShifted, 0};  // 5: a grid with the same shift in every whole plot
  }
}

}  // namespace engine
