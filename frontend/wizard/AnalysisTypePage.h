#pragma once
// "Type of Analysis": the nine analyses, radio 100 + type, as 3 x row + column + 1.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class AnalysisTypePage : public WizardPage {
 public:
  AnalysisTypePage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizNext() override;
  int helpContext() const override { return 1233; }

 private:
  int chosenType() const;
};

}  // namespace gradwin::wizard
