#pragma once
// "Centering and Standardization" of a linear analysis, by samples and by species.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class CenteringPage : public WizardPage {
 public:
  CenteringPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1231; }
};

}  // namespace gradwin::wizard
