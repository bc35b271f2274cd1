#include "wizard/AnalysisTypePage.h"

#include "wizard/PageList.h"

namespace gradwin::wizard {

AnalysisTypePage::AnalysisTypePage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(101, 109);
  controlHelp_ = {{101, 1017}, {102, 1018}, {103, 1019}, {104, 1021}, {105, 1022}, {106, 1023},
                  {107, 1025}, {108, 1026}, {109, 1027}, {201, 1013}, {202, 1014}, {203, 1015},
                  {204, 1012}, {205, 1016}, {206, 1020}, {207, 1024}};
}

int AnalysisTypePage::chosenType() const {
  const int radio = selectedRadio(101, 109);
  return radio == 0 ? 9 : radio - 100;
}

void AnalysisTypePage::setActive() {
  ProjectSettings& s = settings();
  // Without environmental variables only the indirect analysis of the row remains.
  if (s.nEnv < 1 && isConstrained(s.analysisType)) s.analysisType = (s.analysisType - 1) / 3 * 3 + 1;
  const int type = s.analysisType >= 1 && s.analysisType <= 8 ? s.analysisType : 9;
  selectRadio(101, 109, 100 + type);
  const bool canonical = isConstrained(s.analysisType) && s.nEnv > 0;
  for (int t = 1; t <= 9; ++t) control(100 + t).enabled = isConstrained(t) == canonical;
  buttons_ = kButtonBack | kButtonNext;
}

bool AnalysisTypePage::killActive() {
  ProjectSettings& s = settings();
  s.analysisType = chosenType();
  if (s.analysisType < 7 && s.detrending > 0) s.detrending = 0;
  if (!isConstrained(s.analysisType)) s.forwardSelection = s.permutationTest = false;
  // The detrended canonical analyses are asked no forward selection and no page offers it: a
  // kept one would write the selection's answers, which the engine does not ask for.
  if (isDetrended(s.analysisType)) s.forwardSelection = false;
  return false;
}

int AnalysisTypePage::wizNext() {
  const int type = chosenType();
  if (isHybrid(type)) return kCanonAxes;
  if (isDetrended(type)) return kDetrending;
  return isLinear(type) ? kLinearScaling : kUnimodalScaling;
}

}  // namespace gradwin::wizard
