#pragma once
// "Transformation of Species Data": none, square root or log(A*Y + B) with its constants, and
// the downweighting of rare species.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class TransformPage : public WizardPage {
 public:
  enum Field : int { kNone = 101, kSquareRoot = 102, kLog = 103, kConstantA = 104, kConstantB = 105, kDownweight = 106 };

  TransformPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1227; }

 private:
  void showConstants();
};

}  // namespace gradwin::wizard
