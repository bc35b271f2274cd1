/*
 * The behaviour the wizard's pages inherit: looking up controls and help topics, applying clicks
 * and selections, and telling whether anything changed since rememberShown. It all works on
 * controls_, where writing to an unknown id creates the control.
 */
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

int WizardPage::controlHelp(int controlId) const {
  const auto it = controlHelp_.find(controlId);
  return it == controlHelp_.end() ? 0 : it->second;
}

const Control& WizardPage::control(int id) const {
  // The function returns a reference, so the blank for an unknown id must outlive the call;
  // nothing is added to the map.
  static const Control kNone{};
  const auto it = controls_.find(id);
  return it == controls_.end() ? kNone : it->second;
}

bool WizardPage::untouched() const {
  auto same = [](const Control& a, const Control& b) {
    // Enabled flags and row texts do not count as changes.
    if (a.on != b.on || a.text != b.text || a.items.size() != b.items.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
      if (a.items[i].data != b.items[i].data || a.items[i].selected != b.items[i].selected) return false;
    return true;
  };
  for (const auto& [id, c] : controls_) {
    const auto it = shown_.find(id);
    // A control created since the snapshot counts as changed unless it is still blank.
    if (!same(c, it == shown_.end() ? Control{} : it->second)) return false;
  }
  return true;
}

void WizardPage::clicked(int controlId) {
  Control& c = controls_[controlId];
  if (!c.enabled) return;
  for (const auto& [first, last] : radioGroups_)
    if (controlId >= first && controlId <= last) return selectRadio(first, last, controlId);
  c.on = !c.on;
}

void WizardPage::setSelected(int listId, std::size_t row, bool selected) {
  auto& items = controls_[listId].items;
  if (row < items.size()) items[row].selected = selected;
}

void WizardPage::selectRadio(int first, int last, int chosen) {
  for (int id = first; id <= last; ++id) controls_[id].on = id == chosen;
}

int WizardPage::selectedRadio(int first, int last) const {
  for (int id = first; id <= last; ++id) {
    const auto it = controls_.find(id);
    if (it != controls_.end() && it->second.on) return id;
  }
  return 0;
}

}  // namespace gradwin::wizard
