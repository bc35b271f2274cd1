#pragma once
// "Finish Options": the last page. Back finds the last page that applies; "?" on its text
// explains the page.
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class FinishPage : public WizardPage {
 public:
  // The id of the page's text lines, as "?" sees them.
  static constexpr int kTextLines = -1;

  using WizardPage::WizardPage;
  void setActive() override { buttons_ = kButtonBack | kButtonFinish; }
  int helpContext() const override { return 1239; }
  int wizBack() override;
  bool answersHelp(int controlId) override;
};

inline constexpr const char* kFinishPageHelp =
    "This is the final wizard page:\r\n EITHER return back using Back button\r\n OR     select Finish to apply changes.";

}  // namespace gradwin::wizard
