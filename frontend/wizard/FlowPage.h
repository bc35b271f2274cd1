#pragma once
// A page whose controls come with a later piece of the wizard: it already takes part in the
// navigation as the frame's page flow says.
#include "WizardPage.h"

namespace gradwin::wizard {

class FlowPage : public WizardPage {
 public:
  using WizardPage::WizardPage;
  void setActive() override;
  int wizBack() override;
  int wizNext() override;
};

}  // namespace gradwin::wizard
