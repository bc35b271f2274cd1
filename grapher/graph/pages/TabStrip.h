#pragma once
// The tabs of a property sheet where single tabs can be disabled: a disabled tab cannot be
// chosen, and stepping through the tabs skips it. The sheet's form shows the state and hands
// the user's clicks, keys and selection requests to it.

#include <functional>
#include <vector>

namespace graph {

class TabStrip {
 public:
  explicit TabStrip(int count) : count_(count) {}

  int Count() const { return count_; }
  int Current() const { return current_; }
  // False for an index out of range and for a disabled tab.
  bool IsTabEnabled(int tab) const;
  // False out of range, and when disabling the current tab finds no other enabled tab to move to
  // (nothing changes then).
  bool EnableTab(int tab, bool enable);
  // The next enabled tab from start, forward or backward and wrapping; -1 when none.
  int FindEnabled(int start, bool forward) const;
  // As if the user chose the tab: nothing when out of range or the page refuses to be left.
  bool SelectAsUser(int tab);
  // Left/Up (forward false) and Right/Down (forward true): the neighbour tab, wrapping, as if
  // chosen by the user (a disabled one is passed over to the next enabled tab beyond it).
  void Step(bool forward);
  // A program's request to show a tab: a disabled tab one step away leads to the next enabled
  // tab in that direction; other disabled tabs are refused. 0 when done, -1 when refused.
  int RequestSelect(int tab);
  // A mouse click on a tab (-1 beside all tabs): allowed only onto an enabled tab.
  bool Click(int tab) { return tab >= 0 && IsTabEnabled(tab) && SelectAsUser(tab); }

  // Asked before the current page is left; false keeps it.
  std::function<bool()> canLeave;
  // Told when another tab became current.
  std::function<void(int)> selected;

 private:
  void MakeCurrent(int tab);
  // The enabled tab a request for `tab` leads to, -1 when it is refused.
  int Redirect(int tab) const;

  int count_;
  int current_ = 0;
  std::vector<int> disabled_;  // in the order the tabs were disabled
};

}  // namespace graph
