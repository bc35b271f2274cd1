/*
 * Two pages that split settings().scalingCode into a kind and a focus and join them again.
 * setActive turns the code into one radio of each group, and killActive stores the kind's base
 * plus the focus's offset. Both pages share the one setting, so each first replaces a code from
 * the other's range by a default of its own.
 */
#include "wizard/ScalingPages.h"

#include "wizard/PageList.h"

namespace gradwin::wizard {
namespace {

constexpr int kFocusSamples = 101, kFocusSpecies = 102, kSymmetric = 103;
constexpr int kFirstKind = 104, kSecondKind = 105;

// The focus radio of a code within its group of three; the first radio for codes outside.
int focusOf(int offset) { return offset == 1 ? kFocusSpecies : offset == 2 ? kSymmetric : kFocusSamples; }

// The inverse of focusOf for the three radios; no selection (0) gives offset 1.
int offsetOf(int focus) { return focus == kFocusSamples ? 0 : focus == kSymmetric ? 2 : 1; }

}  // namespace

UnimodalScalingPage::UnimodalScalingPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kFocusSamples, kSymmetric);
  addRadioGroup(kFirstKind, kSecondKind);
  controlHelp_ = {{101, 1056}, {102, 1057}, {103, 1058}, {104, 1060}, {105, 1061}, {106, 1055}, {107, 1059}};
}

void UnimodalScalingPage::setActive() {
  // A reference: the replaced code is in the settings at once, before the page is left.
  int& code = settings().scalingCode;
  if (code < 6) code = 7;
  const bool hills = code > 8;
  selectRadio(kFirstKind, kSecondKind, hills ? kSecondKind : kFirstKind);
  // Code 10 is above 8, so the base is 9 and the offset 1: the species focus. killActive makes it
  // 9 + 1 = 10 again.
  selectRadio(kFocusSamples, kSymmetric, focusOf(code - (hills ? 9 : 6)));
  buttons_ = kButtonBack | kButtonNext;
}

bool UnimodalScalingPage::killActive() {
  const int base = control(kSecondKind).on ? 9 : 6;
  settings().scalingCode = base + offsetOf(selectedRadio(kFocusSamples, kSymmetric));
  return false;
}

int UnimodalScalingPage::wizBack() {
  const int type = settings().analysisType;
  if (type == 6) return kCanonAxes;
  return isDetrended(type) ? kDetrending : kAnalysisType;
}

int UnimodalScalingPage::wizNext() { return kTransform; }

LinearScalingPage::LinearScalingPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kFocusSamples, kSymmetric);
  addRadioGroup(kFirstKind, kSecondKind);
  controlHelp_ = {{101, 1049}, {102, 1050}, {103, 1051}, {104, 1053}, {105, 1054}, {106, 1048}, {107, 1052}};
}

void LinearScalingPage::setActive() {
  int& code = settings().scalingCode;
  // 5 is the last code kept: above 2, so the base is 3 and the offset 2, the symmetric focus.
  if (code > 5) code = 1;
  const bool plain = code > 2;
  selectRadio(kFirstKind, kSecondKind, plain ? kSecondKind : kFirstKind);
  // Codes outside the groups show the symmetric focus.
  const int offset = code - (plain ? 3 : 0);
  selectRadio(kFocusSamples, kSymmetric, offset == 0 ? kFocusSamples : offset == 1 ? kFocusSpecies : kSymmetric);
  buttons_ = kButtonBack | kButtonNext;
}

bool LinearScalingPage::killActive() {
  const int base = control(kSecondKind).on ? 3 : 0;
  settings().scalingCode = base + offsetOf(selectedRadio(kFocusSamples, kSymmetric));
  return false;
}

int LinearScalingPage::wizBack() { return settings().analysisType == 3 ? kCanonAxes : kAnalysisType; }

int LinearScalingPage::wizNext() { return kTransform; }

}  // namespace gradwin::wizard
