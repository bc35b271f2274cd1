#pragma once
// "Data Editing Choices": a grid of boxes, each adding one editing page; a box left clear
// discards the list that its page edits.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class EditChoicesPage : public WizardPage {
 public:
  EditChoicesPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1224; }

 private:
  void storeChoices();
};

}  // namespace gradwin::wizard
