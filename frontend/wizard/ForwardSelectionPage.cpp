/*
 * Maps the forward selection settings to radio buttons, boxes and two number fields, and back.
 * Each activation reloads the controls, each click updates which of them are enabled, and leaving
 * validates the enabled numbers before storing them. A refused number keeps the page open.
 */
#include "wizard/ForwardSelectionPage.h"

#include "wizard/IntegerValidator.h"
#include "wizard/PageFlow.h"
#include "wizard/PageList.h"

namespace gradwin::wizard {

ForwardSelectionPage::ForwardSelectionPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kNoSelection, kAutomatic);
  controlHelp_ = {{101, 1113}, {103, 1115}, {104, 1114}, {105, 1117}, {106, 1119},
                  {202, 1119}, {107, 1116}, {201, 1116}, {108, 1118}};
  load();
}

void ForwardSelectionPage::load() {
  ProjectSettings& s = settings();
  const int n = availableEnv(s);
  control(kBestK).text = std::to_string(n);
  control(kPermutations).text = std::to_string(s.nPermutations);
  int radio = kManual;
  keptSteps_ = false;
  if (!s.forwardSelection) {
    radio = kNoSelection;
  } else if (s.autoSelection) {
    radio = kAutomatic;
    // Accepting every candidate (a negative K) or none has no control here: K shows n or 0
    // and the choice stays until K is edited.
    keptSteps_ = s.bestK < 0 || s.nothingSelected;
    // With 5 variables available, a stored K of 8 or 0 becomes 5, in the settings as well as on
    // the page.
    if (!keptSteps_ && (s.bestK == 0 || s.bestK > n)) s.bestK = n;
    control(kBestK).text = std::to_string(s.nothingSelected ? 0 : keptSteps_ ? n : s.bestK);
  }
  // killActive compares against this text to tell an edited K from an untouched one, so it must be
  // taken after the last change to the field.
  shownK_ = control(kBestK).text;
  selectRadio(kNoSelection, kAutomatic, radio);
  control(kUseTests).on = s.permutationTest;
  control(kFullModel).on = !s.reducedModel;
}

void ForwardSelectionPage::enableControls() {
  const bool selecting = !control(kNoSelection).on;
  control(kUseTests).enabled = selecting;
  control(kBestK).enabled = control(kAutomatic).on;
  control(kFullModel).enabled = control(kPermutations).enabled = selecting && control(kUseTests).on;
}

void ForwardSelectionPage::setActive() {
  load();
  enableControls();
  buttons_ = kButtonBack | kButtonNext;
}

void ForwardSelectionPage::clicked(int controlId) {
  WizardPage::clicked(controlId);
  enableControls();
}

bool ForwardSelectionPage::killActive() {
  ProjectSettings& s = settings();
  // A bad K is remembered rather than returned at once, so that the two test boxes are still
  // stored. The permutation count is then not checked, which limits the user to one error message
  // at a time.
  bool refused = false;
  s.forwardSelection = !control(kNoSelection).on;
  s.autoSelection = control(kAutomatic).on;
  // K follows the data as they are now; a disabled field never keeps the page.
  // An untouched K keeps accepting every candidate, or none.
  if (control(kAutomatic).on && !(keptSteps_ && control(kBestK).text == shownK_)) {
    const IntegerValidator kRange(1, availableEnv(s));
    if (kRange.check(control(kBestK).text, boxes())) {
      s.bestK = static_cast<int>(IntegerValidator::value(control(kBestK).text));
      // A valid typed K replaces the stored choice of selecting nothing.
      s.nothingSelected = false;
    } else {
      refused = true;
    }
  }
  s.permutationTest = control(kUseTests).on;
  s.reducedModel = !control(kFullModel).on;
  if (refused) return true;
  // The count is enabled only while selecting with tests, so otherwise its text is neither checked
  // nor stored.
  if (control(kPermutations).enabled) {
    if (!kPermutationRange.check(control(kPermutations).text, boxes())) return true;
    s.nPermutations = static_cast<int>(IntegerValidator::value(control(kPermutations).text));
  }
  return false;
}

int ForwardSelectionPage::wizBack() { return nextEditingPage(0, settings(), false); }

int ForwardSelectionPage::wizNext() {
  if (control(kNoSelection).on) return kGlobalTest;
  return control(kUseTests).on ? kPermType : kFinish;
}

}  // namespace gradwin::wizard
