#include "wizard/TransformPage.h"

#include <charconv>
#include <string>

#include "dialogue/ConDialogue.h"
#include "wizard/PageList.h"
#include "wizard/RealValidator.h"

namespace gradwin::wizard {
namespace {

namespace answers = engine::answers;

// Every digit, without an exponent (the field takes none), in the C locale whatever the user's.
std::string everyDigit(double value) {
  char text[512];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

// The constants' ranges are the engine's: B's depends on the method.
const answers::Range<double>& rangeOfA() { return answers::kLogConstants; }
const answers::Range<double>& rangeOfB(const ProjectSettings& s) {
  return answers::logConstantB(isLinear(s.analysisType));
}

bool within(double value, const answers::Range<double>& range) { return value >= range.lo && value <= range.hi; }

}  // namespace

TransformPage::TransformPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kNone, kLog);
  controlHelp_ = {{101, 1062}, {102, 1063}, {103, 1064}, {104, 1065}, {105, 1066}, {106, 1235}};
  const ProjectSettings& s = doc.settings();
  // A piecewise transformation has no radio: none is on, and it stays until one is chosen.
  selectRadio(kNone, kLog,
              s.transformation == 1 ? kLog : s.transformation == 2 ? kSquareRoot : s.transformation == 0 ? kNone : 0);
  showConstants();
  control(kDownweight).on = s.downweightRare;
}

void TransformPage::showConstants() {
  control(kConstantA).text = everyDigit(settings().logA);
  control(kConstantB).text = everyDigit(settings().logC);
}

void TransformPage::setActive() {
  ProjectSettings& s = settings();
  // A constant the method does not take starts again from the engine's default.
  if (!within(s.logA, rangeOfA())) s.logA = rangeOfA().byDefault;
  if (!within(s.logC, rangeOfB(s))) s.logC = rangeOfB(s).byDefault;
  showConstants();
  control(kConstantA).enabled = control(kConstantB).enabled = s.transformation == 1;
  control(kDownweight).enabled = !isLinear(s.analysisType);
  buttons_ = kButtonBack | kButtonNext;
}

void TransformPage::clicked(int controlId) {
  WizardPage::clicked(controlId);
  if (controlId >= kNone && controlId <= kLog)
    control(kConstantA).enabled = control(kConstantB).enabled = controlId == kLog;
}

bool TransformPage::killActive() {
  ProjectSettings& s = settings();
  const int radio = selectedRadio(kNone, kLog);
  if (radio != 0) s.transformation = radio == kLog ? 1 : radio == kSquareRoot ? 2 : 0;
  // A constant that passes is stored even when the other fails.
  const bool aValid =
      RealValidator(rangeOfA().lo, rangeOfA().hi, everyDigit(s.logA)).check(control(kConstantA).text, boxes());
  if (aValid) s.logA = RealValidator::value(control(kConstantA).text);
  const bool cValid =
      RealValidator(rangeOfB(s).lo, rangeOfB(s).hi, everyDigit(s.logC)).check(control(kConstantB).text, boxes());
  if (cValid) s.logC = RealValidator::value(control(kConstantB).text);
  s.downweightRare = control(kDownweight).on;
  return !(aValid && cValid);
}

int TransformPage::wizBack() {
  const ProjectSettings& s = settings();
  if (s.analysisType < 4) return kLinearScaling;
  if (s.analysisType > 6 && s.detrending == 1) return kDetrending;
  return kUnimodalScaling;
}

int TransformPage::wizNext() { return settings().analysisType > 3 ? kEditChoices : kCentering; }

}  // namespace gradwin::wizard
