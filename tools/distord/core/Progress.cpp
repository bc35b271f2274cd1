/*
 * Throws once cancelled; otherwise tells the listener only of a new stage or whole percent: 0.251
 * and then 0.259 tell 25 once.
 */
#include "distord/core/Progress.h"

#include <algorithm>

#include "distord/core/CalculationStop.h"

namespace distord {

void Progress::report(const char* stage, double done) {
  if (cancelled_) throw CalculationStop("");
  const int percent = std::clamp(static_cast<int>(done * 100.0), 0, 100);
  if (stage_ == stage && percent == percent_) return;
  stage_ = stage;
  percent_ = percent;
  if (listener_) listener_(stage_, percent_);
}

}  // namespace distord
