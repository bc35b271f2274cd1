/*
 * Shows the stored detrending code as one of four radio buttons and writes the checked one back on
 * leaving. The checked button also picks the page that follows.
 */
#include "wizard/DetrendingPage.h"

#include "wizard/PageList.h"

namespace gradwin::wizard {
namespace {
constexpr int kSegments = 101;
constexpr int kHillsInterSample = 9;
}  // namespace

DetrendingPage::DetrendingPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(101, 104);
  controlHelp_ = {{101, 1068}, {102, 1069}, {103, 1069}, {104, 1069}, {105, 1067}};
  const int d = doc.settings().detrending;
  // Code 3 checks radio 103; a code outside 2 to 4, such as 0, shows segments.
  selectRadio(101, 104, d >= 2 && d <= 4 ? 100 + d : kSegments);
}

bool DetrendingPage::killActive() {
  const int radio = selectedRadio(101, 104);
  // Radio 103 stores 3, while 101 stores 1.
  settings().detrending = radio > kSegments ? radio - 100 : 1;
  return false;
}

int DetrendingPage::wizBack() { return settings().analysisType == 9 ? kCanonAxes : kAnalysisType; }

int DetrendingPage::wizNext() {
  if (!control(kSegments).on) return kUnimodalScaling;
  // Detrending by segments has its scaling fixed: no scaling page.
  settings().scalingCode = kHillsInterSample;
  return kTransform;
}

}  // namespace gradwin::wizard
