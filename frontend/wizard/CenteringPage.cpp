#include "wizard/CenteringPage.h"

#include "wizard/PageList.h"

namespace gradwin::wizard {
namespace {

// The radio ids of each group run in order: samples none, centred, normed, both (101-104);
// species none, centred, normed, both, by error variance (105-109).
constexpr int kSamplesNone = 101, kSamplesBoth = 104;
constexpr int kSpeciesNone = 105, kSpeciesCentre = 106, kSpeciesNorm = 107, kSpeciesErrorVariance = 109;

}  // namespace

CenteringPage::CenteringPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kSamplesNone, kSamplesBoth);
  addRadioGroup(kSpeciesNone, kSpeciesErrorVariance);
  controlHelp_ = {{101, 1039}, {102, 1040}, {103, 1041}, {104, 1042}, {105, 1043}, {106, 1044},
                  {107, 1045}, {108, 1046}, {109, 1047}, {201, 1037}, {202, 1038}};
}

void CenteringPage::setActive() {
  const ProjectSettings& s = settings();
  const int samples = s.sampleCentring >= 0 && s.sampleCentring <= 2 ? kSamplesNone + s.sampleCentring : kSamplesBoth;
  int species = s.speciesCentring >= 0 && s.speciesCentring <= 3 ? kSpeciesNone + s.speciesCentring
                                                                   : kSpeciesErrorVariance;
  // Every choice the engine offers, and only those: standardisation by error variance to a
  // canonical analysis of environmental variables.
  const bool errorVariance = isConstrained(s.analysisType) && availableEnv(s) > 0;
  if (species == kSpeciesErrorVariance && !errorVariance) species = kSpeciesCentre;
  selectRadio(kSamplesNone, kSamplesBoth, samples);
  selectRadio(kSpeciesNone, kSpeciesErrorVariance, species);
  control(kSpeciesErrorVariance).enabled = errorVariance;
  buttons_ = kButtonBack | kButtonNext;
}

bool CenteringPage::killActive() {
  ProjectSettings& s = settings();
  const int samples = selectedRadio(kSamplesNone, kSamplesBoth);
  s.sampleCentring = samples > kSamplesNone ? samples - kSamplesNone : 0;
  const int species = selectedRadio(kSpeciesNone, kSpeciesErrorVariance);
  s.speciesCentring = species == kSpeciesNone ? 0
                      : species == kSpeciesCentre ? 1
                      : species == kSpeciesNorm ? 2
                      : species == kSpeciesErrorVariance ? 4
                                                         : 3;
  return false;
}

// Every combination of centring by samples and by species is the engine's.
int CenteringPage::wizBack() { return kTransform; }

int CenteringPage::wizNext() { return kEditChoices; }

}  // namespace gradwin::wizard
