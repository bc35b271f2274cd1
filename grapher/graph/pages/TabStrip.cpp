/*
 * Tracks the current tab and the disabled ones, and decides where a selection may land. User
 * choices go through SelectAsUser, which asks canLeave first; RequestSelect goes straight to
 * MakeCurrent and does not ask. Both end in MakeCurrent, which notifies only on a real change.
 */
#include "graph/pages/TabStrip.h"

#include <algorithm>

namespace graph {

bool TabStrip::IsTabEnabled(int tab) const {
  return tab >= 0 && tab < count_ && std::find(disabled_.begin(), disabled_.end(), tab) == disabled_.end();
}

bool TabStrip::EnableTab(int tab, bool enable) {
  if (tab < 0 || tab >= count_) return false;
  if (IsTabEnabled(tab) == enable) return true;
  if (enable) {
    disabled_.erase(std::find(disabled_.begin(), disabled_.end(), tab));
    return true;
  }
  if (tab == current_) {
    const int next = FindEnabled(tab + 1 < count_ ? tab + 1 : 0, true);
    if (next < 0 || next == tab) return false;
    SelectAsUser(next);
  }
  disabled_.push_back(tab);
  return true;
}

int TabStrip::FindEnabled(int start, bool forward) const {
  for (int step = 0; step < count_; ++step) {
    // The second remainder keeps backward wraps in range: with 4 tabs, -1 % 4 is -1, then -1 + 4
    // gives tab 3.
    const int tab = ((forward ? start + step : start - step) % count_ + count_) % count_;
    if (IsTabEnabled(tab)) return tab;
  }
  return -1;
}

bool TabStrip::SelectAsUser(int tab) {
  if (tab < 0 || tab >= count_) return false;
  if (tab != current_ && canLeave && !canLeave()) return false;
  MakeCurrent(tab);
  return true;
}

void TabStrip::MakeCurrent(int tab) {
  const bool changed = tab != current_;
  current_ = tab;
  if (changed && selected) selected(tab);
}

void TabStrip::Step(bool forward) {
  if (count_ == 0) return;
  const int target = Redirect(((forward ? current_ + 1 : current_ - 1) + count_) % count_);
  if (target >= 0) SelectAsUser(target);
}

int TabStrip::RequestSelect(int tab) {
  const int target = Redirect(tab);
  if (target < 0) return -1;
  MakeCurrent(target);
  return 0;
}

int TabStrip::Redirect(int tab) const {
  if (IsTabEnabled(tab)) return tab;
  if (tab < 0 || tab >= count_) return -1;
  const int d = tab - current_;
  if (!(d == 1 || d == -1 || current_ == 0 || tab == 0)) return -1;
  // A wrap counts as a neighbour step: with 4 tabs, 3 to 0 gives d = -3 and searches forward, 0 to
  // 3 gives d = 3 and searches backward.
  return FindEnabled(tab, d == 1 || d < -1);
}

}  // namespace graph
