/*
 * Holds the state of a dialog that gives one weight to several chosen items. Pressing OK first
 * works out the weight and the chosen items, then returns the result of the range check, so the
 * outputs count only when it returned true.
 */
#include "wizard/AddItems.h"

#include <cstdio>

#include "wizard/RealValidator.h"

namespace gradwin::wizard {

AddItems::AddItems(std::vector<ListItem> candidates, double weight) {
  items_.items = std::move(candidates);
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", weight);
  weight_.text = text;
}

bool AddItems::ok(MessageBoxes* boxes) {
  weightValue_ = 0;
  chosen_.clear();
  if (!weight_.text.empty()) weightValue_ = RealValidator::value(weight_.text);
  // A weight the engine would take for 1 is no weight at all.
  if (engine::answers::endsWeights(weightValue_)) weightValue_ = 0;
  // With a weight of 0 the chosen list stays empty, even if items are selected.
  if (weightValue_ != 0)
    for (const ListItem& item : items_.items)
      if (item.selected) chosen_.push_back(item.data);
  return RealValidator(0.011f, kMaxWeight).check(weight_.text, boxes);
}

int AddItems::controlHelp(int controlId) {
  switch (controlId) {
    case 1:
      return 1111;
    case 2:
      return 1112;
    case 101:
    case 201:
      return 1099;
    case 102:
      return 1100;
    default:
      return 0;
  }
}

}  // namespace gradwin::wizard
