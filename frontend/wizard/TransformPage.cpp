#include "wizard/TransformPage.h"

#include <charconv>

#include "wizard/PageList.h"
#include "wizard/RealValidator.h"

namespace gradwin::wizard {
namespace {

constexpr float kHighestConstant = 999.9f;

// In the C locale whatever the user's.
std::string threeDecimals(float value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 3).ptr;
  return std::string(text, end);
}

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

// Unimodal methods take no constant below 1.
float TransformPage::lowestConstant() const { return isLinear(doc_.settings().analysisType) ? 0.0f : 1.0f; }

void TransformPage::showConstants() {
  control(kConstantA).text = threeDecimals(settings().logA);
  control(kConstantB).text = threeDecimals(settings().logC);
}

void TransformPage::setActive() {
  ProjectSettings& s = settings();
  const float lowest = lowestConstant();
  if (!(s.logA >= lowest)) s.logA = 1.0f;
  if (!(s.logC >= lowest)) s.logC = 1.0f;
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
  const RealValidator validator(lowestConstant(), kHighestConstant);
  // A constant that passes is stored even when the other fails.
  const bool aValid = validator.check(control(kConstantA).text, boxes());
  if (aValid) s.logA = RealValidator::value(control(kConstantA).text);
  const bool cValid = validator.check(control(kConstantB).text, boxes());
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
