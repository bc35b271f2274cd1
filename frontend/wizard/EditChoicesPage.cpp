/*
 * Turns a grid of check boxes into four bit sets in the settings, which decide what editing pages
 * the wizard visits. One table ties each box to its bit set, its bit and its list, and loading,
 * storing and discarding all loop over it. Activation sets the boxes from the bits; leaving writes
 * the bits back and then empties the list of each clear box.
 */
#include "wizard/EditChoicesPage.h"

#include "wizard/PageFlow.h"
#include "wizard/PageList.h"

namespace gradwin::wizard {
namespace {

// Each box: its choice set, its bit, and the list its page edits.
struct ChoiceBox {
  int box;
  // The same bit occurs in several sets, so a box is identified by set and bit together: 102 and
  // 105 both use kChoiceSamples, one for deletions and one for weights.
  int ProjectSettings::*choices;
  int bit;
  void (*discard)(ProjectSettings&);
};

const ChoiceBox kBoxes[] = {
    {102, &ProjectSettings::deleteChoices, kChoiceSamples, [](ProjectSettings& s) { s.delSamples.clear(); }},
    {101, &ProjectSettings::deleteChoices, kChoiceSpecies, [](ProjectSettings& s) { s.delSpecies.clear(); }},
    {103, &ProjectSettings::deleteChoices, kChoiceEnv, [](ProjectSettings& s) { s.delEnv.clear(); }},
    {104, &ProjectSettings::deleteChoices, kChoiceCovar, [](ProjectSettings& s) { s.delCovar.clear(); }},
    {109, &ProjectSettings::deleteChoices, kChoiceSuppl, [](ProjectSettings& s) { s.delSuppl.clear(); }},
    {105, &ProjectSettings::weightChoices, kChoiceSamples, [](ProjectSettings& s) { s.sampleWeights.clear(); }},
    {106, &ProjectSettings::weightChoices, kChoiceSpecies, [](ProjectSettings& s) { s.speciesWeights.clear(); }},
    {107, &ProjectSettings::interactionChoices, kChoiceEnv, [](ProjectSettings& s) { s.envProducts.clear(); }},
    {108, &ProjectSettings::interactionChoices, kChoiceCovar, [](ProjectSettings& s) { s.covarProducts.clear(); }},
    {110, &ProjectSettings::interactionChoices, kChoiceSuppl, [](ProjectSettings& s) { s.supplProducts.clear(); }},
    {111, &ProjectSettings::supplementChoices, kChoiceSamples, [](ProjectSettings& s) { s.supplSamples.clear(); }},
    {112, &ProjectSettings::supplementChoices, kChoiceSpecies, [](ProjectSettings& s) { s.supplSpecies.clear(); }},
};

}  // namespace

EditChoicesPage::EditChoicesPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  controlHelp_ = {{101, 1085}, {102, 1084}, {103, 1086}, {104, 1087}, {105, 1089}, {106, 1090}, {107, 1093},
                  {108, 1094}, {109, 1088}, {110, 1095}, {111, 1091}, {112, 1092}, {201, 1080}, {202, 1081},
                  {203, 1082}, {204, 1082}, {205, 1083}, {210, 1075}, {211, 1076}, {212, 1077}, {213, 1078},
                  {214, 1079}};
}

void EditChoicesPage::setActive() {
  const ProjectSettings& s = settings();
  for (const ChoiceBox& b : kBoxes) {
    control(b.box).on = (s.*b.choices & b.bit) != 0;
    control(b.box).enabled = true;
  }
  // Boxes of data the project lacks are clear and disabled.
  const struct {
    bool present;
    int boxes[2];
  } files[] = {{s.nEnv > 0, {103, 107}}, {s.nSuppl > 0, {109, 110}}, {s.nCovar > 0, {104, 108}}};
  // Must follow the loop above, which enables every box. Without supplementary variables, 109 and
  // 110 end up clear, so leaving the page also empties their lists.
  for (const auto& f : files)
    for (int box : f.boxes) {
      control(box).on = control(box).on && f.present;
      control(box).enabled = f.present;
    }
  buttons_ = kButtonBack | kButtonNext;
}

void EditChoicesPage::storeChoices() {
  ProjectSettings& s = settings();
  // The loop below only sets bits, so a box cleared since the last store needs its bit reset here
  // first.
  s.deleteChoices = s.weightChoices = s.interactionChoices = s.supplementChoices = 0;
  for (const ChoiceBox& b : kBoxes)
    if (control(b.box).on) s.*b.choices |= b.bit;
}

bool EditChoicesPage::killActive() {
  storeChoices();
  // Leaving in either direction applies the choices: a clear box drops its page's list.
  for (const ChoiceBox& b : kBoxes)
    if (!control(b.box).on) b.discard(settings());
  return false;
}

int EditChoicesPage::wizBack() { return settings().analysisType > 3 ? kTransform : kCentering; }

int EditChoicesPage::wizNext() {
  // The page flow reads the settings, not the boxes, so the current choices must be stored before
  // it is asked. The starting page is 0, as this page is not an editing page itself.
  storeChoices();
  return nextEditingPage(0, settings(), true);
}

}  // namespace gradwin::wizard
