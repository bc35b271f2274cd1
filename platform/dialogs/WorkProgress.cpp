/*
 * Passes a worker's reports on to the listener, dropping repeats.
 */
#include "dialogs/WorkProgress.h"

#include <algorithm>

namespace platform {

void WorkProgress::report(std::string_view stage, double done) {
  if (cancelled_) throw WorkCancelled();
  // Truncates: 0.999 gives 99; 1.2 is held at 100.
  const int percent = std::clamp(static_cast<int>(done * 100.0), 0, 100);
  if (stage_ == stage && percent == percent_) return;
  stage_ = stage;
  percent_ = percent;
  if (listener_) listener_(stage_, percent_);
}

}  // namespace platform
