/*
 * Lets the user state which kinds of data the project has and turns that into project settings.
 * The constructor derives the radios from file names and counts, clicks keep the direct or
 * indirect choice in step with the data choice, and killActive writes everything back on leaving.
 * Data no longer chosen lose their file name and count, and the analysis type is moved to fit.
 */
#include "wizard/AvailDataPage.h"

namespace gradwin::wizard {
namespace {

constexpr int kSpeciesOnly = 101, kSpeciesEnv = 102, kSpeciesEnvCovar = 103, kSpeciesCovar = 104;
constexpr int kDirect = 105, kIndirect = 106, kSupplementary = 107;

}  // namespace

AvailDataPage::AvailDataPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kSpeciesOnly, kSpeciesCovar);
  addRadioGroup(kDirect, kIndirect);
  for (int c = 101; c <= 107; ++c) controlHelp_[c] = 900 + c;
  const ProjectSettings& s = doc.settings();
  // Either a count or a file name is enough to treat the data as present.
  const bool environment = !(s.nEnv < 1 && s.envFile.empty());
  const bool covariables = s.nCovar > 0 || !s.covarFile.empty();
  selectRadio(kSpeciesOnly, kSpeciesCovar,
              environment ? (covariables ? kSpeciesEnvCovar : kSpeciesEnv) : (covariables ? kSpeciesCovar : kSpeciesOnly));
  const bool indirect = !environment || !isConstrained(s.analysisType);
  selectRadio(kDirect, kIndirect, indirect ? kIndirect : kDirect);
  control(kSupplementary).on = !s.supplFile.empty();
}

void AvailDataPage::setActive() {
  // An analysis without environmental data is indirect.
  if (!withEnvironment() && control(kDirect).on) selectRadio(kDirect, kIndirect, kIndirect);
  control(kDirect).enabled = withEnvironment();
  buttons_ = kButtonNext;
}

void AvailDataPage::clicked(int controlId) {
  WizardPage::clicked(controlId);
  if (controlId == kSpeciesOnly || controlId == kSpeciesCovar) {
    selectRadio(kDirect, kIndirect, kIndirect);
    control(kDirect).enabled = false;
  } else if (controlId == kSpeciesEnv || controlId == kSpeciesEnvCovar) {
    control(kDirect).enabled = true;
    // Choosing environmental data selects direct analysis again, even if indirect was selected
    // before.
    selectRadio(kDirect, kIndirect, kDirect);
  }
}

bool AvailDataPage::killActive() {
  ProjectSettings& s = settings();
  if (!withEnvironment()) {
    // The related settings are reset only when a file was actually named, so leaving the page
    // again does not repeat the reset.
    if (!s.envFile.empty()) {
      s.envFile.clear();
      doc_.resetEnvSettings();
    }
    s.nEnv = 0;
  } else if (s.nEnv < 1) {
    // AnalysisTypePage takes a count below 1 as no environmental data, so a choice without a count
    // gets 1; a larger count is kept.
    s.nEnv = 1;
  }
  const bool covariables = control(kSpeciesEnvCovar).on || control(kSpeciesCovar).on;
  if (!covariables) {
    s.nCovar = 0;
    if (!s.covarFile.empty()) {
      s.covarFile.clear();
      doc_.resetCovarSettings();
    }
  } else if (s.nCovar < 1) {
    s.nCovar = 1;
  }
  const int a = s.analysisType;
  if (control(kDirect).on && control(kDirect).enabled) {
    if (a == 1) s.analysisType = 2;
    else if (a == 4 || a == 7) s.analysisType = 5;  // DCA becomes CCA, not DCCA
  } else if (isConstrained(a)) {
    // A constrained type 3 falls back to 1, and a constrained type 6 to 7, not 4.
    s.analysisType = a <= 3 ? 1 : 7;
  }
  if (!control(kSupplementary).on) {
    if (!s.supplFile.empty()) {
      s.supplFile.clear();
      doc_.resetSupplSettings();
    }
    if (s.nSuppl > 0) s.nSuppl = 0;
  } else if (s.nSuppl < 1) {
    s.nSuppl = 1;
  }
  return false;
}

}  // namespace gradwin::wizard
