#pragma once
// "Forward Selection of Environmental Variables": none, manual or the best K automatically,
// and whether each step is tested by permutations.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class ForwardSelectionPage : public WizardPage {
 public:
  enum Field : int {
    kNoSelection = 101,
    kManual = 103,
    kAutomatic = 104,
    kUseTests = 105,
    kPermutations = 106,
    kBestK = 107,
    kFullModel = 108
  };

  ForwardSelectionPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1220; }

 private:
  void load();
  void enableControls();

  // The stored selection accepts every candidate, or none (a file's): K has no value for it,
  // and the selection stays until K is edited.
  bool keptSteps_ = false;
  std::string shownK_;  // K as the page showed it
};

}  // namespace gradwin::wizard
