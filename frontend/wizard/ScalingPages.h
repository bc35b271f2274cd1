#pragma once
// The two scaling pages: a focus (inter-sample, inter-species, symmetric) and a kind, which
// together give the combined scaling code (linear 0-5, unimodal 6-11).
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class UnimodalScalingPage : public WizardPage {
 public:
  UnimodalScalingPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1228; }
};

class LinearScalingPage : public WizardPage {
 public:
  LinearScalingPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1229; }
};

}  // namespace gradwin::wizard
