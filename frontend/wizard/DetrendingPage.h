#pragma once
// "Detrending Method": by segments or by polynomials of order 2 to 4.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class DetrendingPage : public WizardPage {
 public:
  DetrendingPage(ProjectDocument& doc, int id);
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1225; }
};

}  // namespace gradwin::wizard
