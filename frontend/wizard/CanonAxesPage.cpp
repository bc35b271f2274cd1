/*
 * Offers one to three constrained axes and stores the choice when the page is left. Activation
 * disables the counts that the available environmental variables cannot support, and the analysis
 * type decides which page follows.
 */
#include "wizard/CanonAxesPage.h"

#include "wizard/PageList.h"

namespace gradwin::wizard {

CanonAxesPage::CanonAxesPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(101, 103);
  controlHelp_ = {{101, 1028}, {102, 1029}, {103, 1030}};
  const int axes = doc.settings().hybridAxes;
  selectRadio(101, 103, axes == 2 ? 102 : axes == 3 ? 103 : 101);
}

void CanonAxesPage::setActive() {
  const int n = availableEnv(settings());
  // With two variables, a former choice of three axes drops to one, not two.
  if ((control(102).on && n < 2) || (control(103).on && n < 3)) selectRadio(101, 103, 101);
  control(102).enabled = n > 1;
  control(103).enabled = n > 2;
  buttons_ = kButtonBack | kButtonNext;
}

bool CanonAxesPage::killActive() {
  settings().hybridAxes = control(102).on ? 2 : control(103).on ? 3 : 1;
  return false;
}

int CanonAxesPage::wizBack() { return kAnalysisType; }

int CanonAxesPage::wizNext() {
  const int type = settings().analysisType;
  return type == 9 ? kDetrending : type == 3 ? kLinearScaling : kUnimodalScaling;
}

}  // namespace gradwin::wizard
