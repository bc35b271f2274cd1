#pragma once
// "Add Items": one weight for the items chosen from a list. OK computes the weight and the
// chosen items, then checks the weight's range; the dialog stays open when it fails.
#include <string>
#include <vector>

#include "dialogue/ConDialogue.h"
#include "services/MessageBoxes.h"
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

// The largest weight of an item; the engine refuses more.
inline constexpr double kMaxWeight = engine::answers::kWeight.hi;

class AddItems {
 public:
  enum Field : int { kWeight = 101, kItems = 102 };

  // Candidates are (item index, label) lines in the order given.
  AddItems(std::vector<ListItem> candidates, double weight);

  Control& weightField() { return weight_; }
  Control& items() { return items_; }

  // OK: true closes the dialog with its outputs.
  bool ok(MessageBoxes* boxes);
  double weight() const { return weightValue_; }
  const std::vector<int>& chosen() const { return chosen_; }

  static int controlHelp(int controlId);

 private:
  Control weight_, items_;
  double weightValue_ = 0;
  std::vector<int> chosen_;
};

}  // namespace gradwin::wizard
