#include "WizardPage.h"

namespace gradwin::wizard {

int WizardPage::controlHelp(int controlId) const {
  const auto it = controlHelp_.find(controlId);
  return it == controlHelp_.end() ? 0 : it->second;
}

const Control& WizardPage::control(int id) const {
  static const Control kNone{};
  const auto it = controls_.find(id);
  return it == controls_.end() ? kNone : it->second;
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
