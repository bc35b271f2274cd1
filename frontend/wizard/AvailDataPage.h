#pragma once
// "Available Data": which data files exist and whether environmental data serve a direct or
// an indirect analysis.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class AvailDataPage : public WizardPage {
 public:
  AvailDataPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int helpContext() const override { return 1232; }

 private:
  bool withEnvironment() const { return control(102).on || control(103).on; }
};

}  // namespace gradwin::wizard
