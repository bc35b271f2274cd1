/*
 * Runs three wizard pages that set up the permutation tests: which test and how many permutations,
 * which type of permutation with which seeds, and which covariables define blocks. Each page
 * copies the settings into its controls in setActive and back in killActive, where returning true
 * keeps the page open. The permutationType stored by the second page decides where the third one
 * leads. Block covariables are cleared wherever the design turns out to have no blocks.
 */
#include "wizard/PermutationPages.h"

#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "dialogue/ConDialogue.h"
#include "project/DataFileLoading.h"
#include "wizard/DesignCounts.h"
#include "wizard/IntegerValidator.h"
#include "wizard/PageFlow.h"
#include "wizard/PageList.h"
#include "wizard/PickLists.h"
#include "project/ProjectValidation.h"

namespace gradwin::wizard {
namespace {

namespace answers = engine::answers;

// A seed within its range of the engine's.
int drawnSeed(const answers::Range<int>& range, const std::function<int()>& draw) {
  // Folds any non-negative draw into the range, both ends included: with lo 1 and hi 100, a draw
  // of 250 gives 1 + 50 = 51. A negative draw could land below lo.
  return range.lo + draw() % (range.hi - range.lo + 1);
}

}  // namespace

// "Global Permutation Test"

GlobalTestPage::GlobalTestPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kNoTest, kBothTests);
  addRadioGroup(kReduced, kFull);
  controlHelp_ = {{102, 1120}, {103, 1121}, {104, 1122}, {105, 1123}, {106, 1124},
                  {201, 1124}, {202, 1125}, {107, 1126}, {108, 1127}};
}

void GlobalTestPage::setActive() {
  ProjectSettings& s = settings();
  constexpr auto& count = answers::kPermutationCount;
  // A count outside the range is replaced in the settings at once, so the field starts with a
  // value that passes its own check.
  if (s.nPermutations < count.lo || s.nPermutations > count.hi) s.nPermutations = count.byDefault;
  control(kPermutations).text = std::to_string(s.nPermutations);
  selectRadio(kReduced, kFull, s.reducedModel ? kReduced : kFull);
  // Forward selection, like an mcTestType outside 0 to 3, starts the page at "no test".
  const int test = s.forwardSelection || s.mcTestType < 0 || s.mcTestType > 3 ? 0 : s.mcTestType;
  // The radio ids run on from kNoTest, so the type is simply an offset: mcTestType 2 selects 102 +
  // 2, kAllAxes. killActive subtracts the same way.
  selectRadio(kNoTest, kBothTests, kNoTest + test);
  enableControls();
  buttons_ = kButtonBack | kButtonNext;
}

void GlobalTestPage::enableControls() {
  const bool testing = !control(kNoTest).on;
  control(kPermutations).enabled = control(kReduced).enabled = control(kFull).enabled = testing;
}

// The base class handles the click first, because enableControls reads the state of the radio
// buttons.
void GlobalTestPage::clicked(int controlId) {
  WizardPage::clicked(controlId);
  enableControls();
}

bool GlobalTestPage::killActive() {
  ProjectSettings& s = settings();
  s.reducedModel = control(kReduced).on;
  const int radio = selectedRadio(kNoTest, kBothTests);
  // kNoTest itself, or any lower result, gives 0, meaning no test.
  s.mcTestType = radio > kNoTest ? radio - kNoTest : 0;
  s.permutationTest = s.mcTestType > 0;
  // A disabled field never keeps the page.
  if (!control(kPermutations).enabled) return false;
  // A bad count keeps the page open, but the model and test type above are already stored by then.
  if (!kPermutationRange.check(control(kPermutations).text, boxes())) return true;
  s.nPermutations = static_cast<int>(IntegerValidator::value(control(kPermutations).text));
  return false;
}

int GlobalTestPage::wizBack() {
  // The id 0 matches no editing page, so the search returns the last chosen one, or the choices
  // page when none was chosen.
  return settings().analysisType < 8 ? kForwardSelection : nextEditingPage(0, settings(), false);
}

int GlobalTestPage::wizNext() { return control(kNoTest).on ? kFinish : kPermType; }

// "Permutation Type"

PermTypePage::PermTypePage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kUnrestricted, kFromFile);
  addRadioGroup(kSetSeeds, kLeverage);
  controlHelp_ = {{107, 1128}, {101, 1129}, {102, 1130}, {103, 1131}, {106, 1132}, {104, 1133}, {105, 1134},
                  {108, 1135}, {109, 1136}, {110, 1137}, {111, 1138}, {112, 1138}, {113, 1139}};
}

// A ticked box alone is not enough: with no effective covariables there is nothing to define
// blocks, so killActive and wizNext treat it as clear.
bool PermTypePage::withBlocks() const { return control(kBlocks).on && effectiveCovariables(doc_.settings()) > 0; }

void PermTypePage::setActive() {
  const ProjectSettings& s = settings();
  control(kFile).text = s.permutationFile;
  control(kSeed1).text = std::to_string(s.seed1);
  control(kSeed2).text = std::to_string(s.seed2);
  // Types 3 and 4 are the blocked forms of 1 and 2, so the box and the radio button are both read
  // from one number. Type 4 ticks the box and selects kRestricted; type 0 selects kFromFile.
  control(kBlocks).on = s.permutationType > 2;
  selectRadio(kSetSeeds, kLeverage, kSetSeeds);
  const int type = s.permutationType;
  selectRadio(kUnrestricted, kFromFile, type == 0 ? kFromFile : type == 2 || type == 4 ? kRestricted : kUnrestricted);
  enableControls();
  buttons_ = kButtonBack | kButtonNext;
}

// Permutations read from a file need neither seeds nor blocks, so those controls are disabled
// then. killActive relies on the disabled seed field to skip the seed checks.
void PermTypePage::enableControls() {
  const bool fromFile = control(kFromFile).on;
  control(kFile).enabled = control(kBrowse).enabled = fromFile;
  control(kBlocks).enabled = !fromFile && effectiveCovariables(settings()) > 0;
  control(kSeed1).enabled = control(kSeed2).enabled = control(kRandomize).enabled = !fromFile;
  control(kLeverage).enabled = false;
}

void PermTypePage::clicked(int controlId) {
  WizardPage::clicked(controlId);
  if (controlId >= kUnrestricted && controlId <= kFromFile) enableControls();
}

bool PermTypePage::browsed(const std::string& path) {
  std::error_code error;
  // The path is resolved against the project folder for the test only; the field keeps it as
  // given. The error_code overload reports failure without throwing, so an unreadable path counts
  // as missing.
  if (!std::filesystem::is_regular_file(besideProject(path, doc_.folder()), error)) {
    if (boxes()) boxes()->showNumbered("Cannot open file\r\n" + path, kBoxExclamation, 0x1E01, 3150);
    return false;
  }
  control(kFile).text = path;
  return true;
}

void PermTypePage::randomize(const std::function<int()>& draw) {
  control(kSeed1).text = std::to_string(drawnSeed(answers::kSeeds, draw));
  control(kSeed2).text = std::to_string(drawnSeed(answers::kSeeds.second, draw));
}

bool PermTypePage::killActive() {
  ProjectSettings& s = settings();
  const std::string& file = control(kFile).text;
  std::error_code error;
  // Tested before anything is stored, so a missing file leaves the settings unchanged.
  if (control(kFromFile).on && !std::filesystem::is_regular_file(besideProject(file, doc_.folder()), error)) {
    if (boxes()) boxes()->showNumbered("Permutation file not accessible:\r\n" + file, kBoxExclamation, 0x1E02, 3151);
    return true;
  }
  // The name is kept only when permutations come from the file, so a name left in the field is not
  // stored for other types.
  s.permutationFile.clear();
  if (control(kFromFile).on) {
    s.permutationFile = file;
    s.permutationType = 0;
  } else {
    const bool restricted = control(kRestricted).on;
    // Restricted with blocks gives 4 and without them 2; unrestricted gives 3 and 1. setActive and
    // lastDesignPage read these numbers back.
    s.permutationType = withBlocks() ? (restricted ? 4 : 3) : (restricted ? 2 : 1);
  }
  // Without blocks no covariable defines them: a kept one would still lead the covariables
  // chosen for the analysis, even one deleted since.
  if (s.permutationType < 3) s.blockCovar.clear();
  if (!control(kSeed1).enabled) return false;
  // Each seed that passes is stored even when the other fails.
  bool refused = false;
  const answers::Range<int>& first = answers::kSeeds;
  const answers::Range<int>& second = answers::kSeeds.second;
  // Pointers to the settings let one loop check both seeds, each against its own range.
  for (const auto& [field, seed, range] :
       {std::tuple{kSeed1, &s.seed1, &first}, std::tuple{kSeed2, &s.seed2, &second}}) {
    if (IntegerValidator(*range).check(control(field).text, boxes()))
      *seed = static_cast<int>(IntegerValidator::value(control(field).text));
    else refused = true;
  }
  return refused;
}

int PermTypePage::wizBack() { return settings().forwardSelection ? kForwardSelection : kGlobalTest; }

int PermTypePage::wizNext() {
  // The file choice is tested first because the blocks box may still be ticked while it is
  // disabled.
  if (control(kFromFile).on) return kFinish;
  // A blocks box that no covariable can make effective counts as clear.
  if (withBlocks()) return kBlockDef;
  if (control(kUnrestricted).on) return kFinish;
  ProjectSettings& s = settings();
  // A restricted design without blocks is treated as one block of all active samples: 24 of them
  // give nBlocks 1 and blockSizes {24}.
  s.blockCovar.clear();
  s.nBlocks = 1;
  s.blockSizes = {activeSamples(s)};
  return kPermRestrict;
}

// "Definition of Blocks"

BlockDefPage::BlockDefPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  controlHelp_ = {{101, 1140}, {201, 1140}, {103, 1141}, {102, 1142}, {202, 1142}, {104, 1143}};
}

// Only data covariables: the engine needs the block variables to lead its covariables, and it
// places every product after them.
std::vector<int> BlockDefPage::candidates() const {
  const ProjectSettings& s = doc_.settings();
  std::vector<int> indices;
  for (int i = 0; i < s.nCovar; ++i)
    if (!contains(s.delCovar, i)) indices.push_back(i);
  return indices;
}

std::string BlockDefPage::label(int covariable) const {
  const auto& names = doc_.settings().covarNames;
  const std::size_t i = static_cast<std::size_t>(covariable);
  return i < names.size() ? names[i] : std::string();
}

// Both lists are filled from the candidates, so a stored block covariable that has since been
// deleted appears in neither.
void BlockDefPage::setActive() {
  const ProjectSettings& s = settings();
  control(kSource).items.clear();
  control(kSelected).items.clear();
  for (int i : candidates())
    control(contains(s.blockCovar, i) ? kSelected : kSource).items.push_back({i, label(i)});
  buttons_ = kButtonBack | kButtonNext;
}

void BlockDefPage::clicked(int controlId) {
  if (controlId != kAdd && controlId != kRemove) return WizardPage::clicked(controlId);
  // The helper is built for each click and works on the two list controls, with labels from this
  // page. add and remove return false when no row is selected, which brings up the message.
  PickLists lists{control(kSource), control(kSelected), candidates(), [this](int i) { return label(i); }};
  if (controlId == kAdd && !lists.add() && boxes())
    boxes()->show(" Cannot Add:\r\nThere is no covariable selected", kBoxExclamation, 3113);
  if (controlId == kRemove && !lists.remove() && boxes())
    boxes()->show(" Cannot Clear:\r\nNo covariable selected", kBoxExclamation, 3114);
}

bool BlockDefPage::killActive() {
  ProjectSettings& s = settings();
  // The choice is stored before the blocks are computed, as computeBlocks receives only the
  // document. An empty choice may leave the page here; wizNext is what refuses to go forward with
  // it.
  s.blockCovar = itemData(control(kSelected));
  if (s.blockCovar.empty()) return false;
  // The page stays open when the blocks cannot be computed (the reader has said why).
  return !computeBlocks(doc_);
}

int BlockDefPage::wizBack() { return kPermType; }

int BlockDefPage::wizNext() {
  if (control(kSelected).items.empty()) {
    if (boxes()) boxes()->showNumbered("There is no covariable selected", kBoxExclamation, 0x1501, 3115);
    return kStay;
  }
  // Type 3 has blocks but no further restrictions, so its design is complete here.
  return settings().permutationType == 3 ? kFinish : kPermRestrict;
}

}  // namespace gradwin::wizard
