#pragma once
// "Canonical Axes": the constrained axes of a hybrid analysis, no more than the effective
// environmental variables allow.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class CanonAxesPage : public WizardPage {
 public:
  CanonAxesPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1230; }
};

}  // namespace gradwin::wizard
