/*
 * Turns the stored permutation restrictions into the choices of wizard pages and writes the
 * choices back into the block designs of the project settings. The restriction page leads to the
 * finish, to the sample grid, or through the two split-plot pages to the whole-plot and split-plot
 * grids as far as the scheme calls for them. In each page setActive fills the controls from the
 * settings, with the first block's design standing for all, and calls rememberShown last.
 * killActive then writes one value into every block, but leaves the stored designs alone when the
 * page is untouched and they are present and fit. Later pages read what earlier ones stored, so
 * the number of split-plots must be stored before whole plots can be counted.
 */
#include "wizard/DesignPages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/DesignFit.h"
#include "project/BlockLayoutFit.h"
#include "wizard/DesignCounts.h"
#include "wizard/IntegerValidator.h"
#include "wizard/PageList.h"

namespace gradwin::wizard {
namespace {

namespace answers = engine::answers;

// Returns 0 both for no selection and for several, so 0 can never be a list item's value; the
// lists here hold divisors, which start at 1.
int singleSelection(const Control& list) {
  int chosen = 0, count = 0;
  for (const ListItem& item : list.items)
    if (item.selected) {
      chosen = item.data;
      ++count;
    }
  return count == 1 ? chosen : 0;
}

// Every block has a stored design with a value for the field: a page left untouched keeps them.
template <typename Field>
bool storedInEveryBlock(const ProjectSettings& s, Field BlockRestriction::*field) {
  // With no designs at all there is nothing to keep, so the caller goes on to write the values
  // shown.
  if (s.blockRestrictions.empty()) return false;
  for (const BlockRestriction& b : s.blockRestrictions)
    if (b.*field < 1) return false;
  return true;
}

// "  2 rows *   3 columns"; blocks of other sizes add their columns ("  2 rows *   3 or   7 columns").
std::string gridText(int rows, const std::vector<int>& plots) {
  // Each column count is shown once, in block order: plots of 6, 14 and 6 in 2 rows give "3 or 7".
  // The division is exact because the rows offered divide every block's plots.
  std::vector<int> columns;
  for (int n : plots)
    if (std::find(columns.begin(), columns.end(), n / rows) == columns.end()) columns.push_back(n / rows);
  char text[32];
  std::snprintf(text, sizeof text, "%3i rows * ", rows);
  std::string shown = text;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    std::snprintf(text, sizeof text, "%s%3i", k == 0 ? "" : " or ", columns[k]);
    shown += text;
  }
  return shown + " columns";
}

// What the page says when the stored layout does not fit the samples as they are now.
std::string misfitNote(const std::optional<std::string>& misfit, const char* taken) {
  if (!misfit) return "";
  return "The project's layout does not fit the samples: " + *misfit + ". Next takes " + taken + ".";
}

DesignLevel levelOf(int gridPage) {
  if (gridPage == kWholePlotGrid) return DesignLevel::WholePlotGrid;
  return gridPage == kSplitPlotGrid ? DesignLevel::SplitPlotGrid : DesignLevel::SampleGrid;
}

// Expects a freshly filled list, since items after the match are not touched. Without a match the
// first item is taken, which is the smallest divisor; an empty list stays without a selection.
void selectData(Control& list, int data) {
  bool found = false;
  for (ListItem& item : list.items) found = found || (item.selected = item.data == data);
  if (!found && !list.items.empty()) list.items.front().selected = true;
}

}  // namespace

// "Permutation Restrictions"

PermRestrictPage::PermRestrictPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kSeries, kSplitPlot);
  controlHelp_ = {{101, 1144}, {102, 1145}, {103, 1146}, {104, 1147}};
}

void PermRestrictPage::setActive() {
  // The sign of the type means no mirror images and its size picks the button: -2 ticks the box
  // and selects the second one. Sizes outside 1 to 3 are shown as 1.
  const int r = settings().restrictionType;
  const int c = std::abs(r) >= 1 && std::abs(r) <= 3 ? std::abs(r) : 1;
  control(kNoMirror).on = r < 0;
  selectRadio(kSeries, kSplitPlot, kSeries + c - 1);
  control(kNoMirror).enabled = c != 3;
  buttons_ = kButtonBack | kButtonNext;
  rememberShown();
}

void PermRestrictPage::clicked(int controlId) {
  WizardPage::clicked(controlId);
  if (controlId >= kSeries && controlId <= kSplitPlot) control(kNoMirror).enabled = controlId != kSplitPlot;
}

bool PermRestrictPage::killActive() {
  ProjectSettings& s = settings();
  // Untouched, the blocks keep their own designs.
  const int stored = std::abs(s.restrictionType);
  // No blocks and one block both need one design. Types 2 and 3 are kept only if the designs match
  // this count; with 3 blocks and a single design they are written anew.
  const std::size_t blocks = static_cast<std::size_t>(s.nBlocks > 1 ? s.nBlocks : 1);
  if (untouched() && stored >= 1 && stored <= 3 && (stored == 1 || s.blockRestrictions.size() == blocks))
    return false;
  const int t = selectedRadio(kSeries, kSplitPlot) - kSeries + 1;
  // A ticked mirror box is ignored for split-plots, where it is disabled but may still be on.
  s.restrictionType = t < 3 && control(kNoMirror).on ? -t : t;
  s.sameBlocks = true;
  // Copied before the list is cleared; read afterwards, it would yield only the defaults.
  const BlockRestriction kept = firstBlockDesign(s);
  s.blockRestrictions.clear();
  if (t == 1) return false;
  if (s.blockCovar.empty()) s.nBlocks = 1;
  BlockRestriction design = kept;
  // A sample grid keeps nothing but its rows, so split-plot values from an earlier choice go back
  // to their defaults. A split-plot design keeps all of the first block's values.
  if (t == 2) {
    design = {};
    design.gridRows = kept.gridRows;
  }
  s.blockRestrictions.assign(static_cast<std::size_t>(s.nBlocks > 1 ? s.nBlocks : 1), design);
  return false;
}

// Type 2 is restricted permutation without blocks, so the block page is passed over.
int PermRestrictPage::wizBack() { return settings().permutationType == 2 ? kPermType : kBlockDef; }

int PermRestrictPage::wizNext() {
  if (control(kGrid).on) return kGridSize;
  return control(kSplitPlot).on ? kSplitPlot1 : kFinish;
}

// The grid pages

GridSizePage::GridSizePage(ProjectDocument& doc, int id) : WizardPage(doc, id) { controlHelp_ = {{101, 1148}}; }

// Whole plots are samples divided by the stored split-plots: blocks of 12 and 18 samples with 3
// split-plots give 4 and 6 whole plots, for which 1 or 2 rows can be offered.
std::vector<int> GridSizePage::plots() const {
  const ProjectSettings& s = doc_.settings();
  if (id() == kWholePlotGrid) return wholePlotsPerBlock(s);
  if (id() == kSplitPlotGrid) return splitPlotsPerBlock(s);
  return blockSamples(s);
}

void GridSizePage::setActive() {
  control(kHeading).text = id() == kGridSize        ? "Spatial arrangement of samples"
                           : id() == kWholePlotGrid ? "Spatial arrangement of whole plots"
                                                    : "Spatial arrangement of split-plots";
  const std::vector<int> plots = this->plots();
  Control& sizes = control(kSizes);
  sizes.items.clear();
  for (int r : gridRowsForEveryBlock(plots)) sizes.items.push_back({r, gridText(r, plots)});
  const BlockRestriction design = firstBlockDesign(settings());
  // The sample grid and the whole-plot grid share gridRows; only the split-plot grid has a field
  // of its own.
  selectData(sizes, id() == kSplitPlotGrid ? design.splitGridRows : design.gridRows);
  misfit_ = storedLayoutMisfit(settings(), levelOf(id()));
  control(kNote).text = misfitNote(misfit_, "the grid selected here");
  buttons_ = kButtonBack | kButtonNext;
  rememberShown();
}

int GridSizePage::selectedRows() const { return singleSelection(control(kSizes)); }

bool GridSizePage::killActive() {
  const int rows = selectedRows();
  const auto field = id() == kSplitPlotGrid ? &BlockRestriction::splitGridRows : &BlockRestriction::gridRows;
  // A misfit forces the write even on an untouched page, because the list then shows a replacement
  // for the stored rows. Without a selection the settings stay as they are.
  if (rows == 0 || (untouched() && !misfit_ && storedInEveryBlock(settings(), field))) return false;
  setEveryBlock(settings(), field, rows);
  return false;
}

int GridSizePage::wizBack() {
  if (id() == kGridSize) return kPermRestrict;
  if (id() == kWholePlotGrid) return kSplitPlot2;
  // Size 2 or 5 means a shift on a grid, whatever the sign, so the whole-plot grid page lies on
  // the way back only then.
  const int whole = std::abs(firstBlockDesign(settings()).wholePlotExch);
  return whole == 2 || whole == 5 ? kWholePlotGrid : kSplitPlot2;
}

int GridSizePage::wizNext() {
  // The list is empty when the smallest block has a single plot, as half of it rounds down to 0
  // rows; Next then cannot leave the page.
  if (selectedRows() == 0) {
    if (boxes()) boxes()->showNumbered("No grid size selected in the listbox", kBoxExclamation, 0x1A01, 3143);
    return kStay;
  }
  if (id() != kWholePlotGrid) return kFinish;
  const int split = std::abs(firstBlockDesign(settings()).splitPlotExch);
  return split == 2 || split == 5 ? kSplitPlotGrid : kFinish;
}

// "Split-Plot Design - I"

SplitPlot1Page::SplitPlot1Page(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  controlHelp_ = {{101, 1149}, {103, 1149}, {201, 1149}, {202, 1149}, {102, 1150}, {203, 1150},
                  {204, 1150}, {104, 1151}, {205, 1151}, {206, 1151}, {105, 1152}, {207, 1152}, {208, 1152}};
}

void SplitPlot1Page::setActive() {
  control(kHeading).text = "Number of split-plots per whole-plot";
  sizes_ = blockSamples(settings());
  // The smallest block sets the range that the skip is later checked against, both on Next and on
  // leaving.
  n_ = sizes_.empty() ? 0 : *std::min_element(sizes_.begin(), sizes_.end());
  const BlockRestriction design = firstBlockDesign(settings());
  control(kTake).text = std::to_string(design.takeCount);
  control(kSkip).text = std::to_string(design.skipCount);
  Control& list = control(kSplitPlots);
  list.items.clear();
  // Blocks of 12 and 18 samples offer 1, 2, 3 and 6, the divisors they have in common.
  for (int d : splitPlotsForEveryBlock(sizes_)) {
    char text[16];
    std::snprintf(text, sizeof text, "%3i", d);
    list.items.push_back({d, text});
  }
  selectData(list, design.splitsPerWhole);
  misfit_ = storedLayoutMisfit(settings(), DesignLevel::SplitPlots);
  control(kNote).text = misfitNote(misfit_, "the split-plots and the rule shown here");
  buttons_ = kButtonBack | kButtonNext;
  rememberShown();
}

int SplitPlot1Page::selectedSplitPlots() const { return singleSelection(control(kSplitPlots)); }

// Untouched, the stored designs stand as they were read, block by block, while they fit.
bool SplitPlot1Page::keepsStored() const {
  return untouched() && !misfit_ && storedInEveryBlock(doc_.settings(), &BlockRestriction::splitsPerWhole);
}

int SplitPlot1Page::wizNext() {
  if (keepsStored()) return kSplitPlot2;
  const int k = selectedSplitPlots();
  if (k == 0) return kStay;
  // The engine's ranges and faults of the rule, each told in the page's words.
  if (!IntegerValidator(answers::takeRange(k, 0)).check(control(kTake).text, boxes())) return kStay;
  const int take = static_cast<int>(IntegerValidator::value(control(kTake).text));
  // Tested before the skip is read, with -1 and 0 in place of block size and skip: the box speaks
  // only of the split-plots and the take, as when 6 split-plots meet a take of 4.
  if (answers::takeSkipFault(k, -1, take, 0)) {
    if (boxes())
      boxes()->showNumbered("Number of split-plots is not multiple\r\nof 'take' from TAKE-SKIP rule", kBoxExclamation,
                            0x1D01, 3148);
    return kStay;
  }
  if (!IntegerValidator(answers::skipRange(n_, 0)).check(control(kSkip).text, boxes())) return kStay;
  const int skip = static_cast<int>(IntegerValidator::value(control(kSkip).text));
  // The rule is copied to every block: each must find its split plots by it.
  if (std::none_of(sizes_.begin(), sizes_.end(), [&](int size) { return answers::takeSkipFault(k, size, take, skip); }))
    return kSplitPlot2;
  if (boxes())
    boxes()->showNumbered("TAKE-SKIP rule unbalanced with\r\nspecified split-plot design", kBoxExclamation, 0x1D02, 3149);
  return kStay;
}

// Stores each number before checking the next, so a refused skip returns true with the split-plots
// and the take already written.
bool SplitPlot1Page::killActive() {
  const int k = selectedSplitPlots();
  if (k == 0 || keepsStored()) return false;
  ProjectSettings& s = settings();
  setEveryBlock(s, &BlockRestriction::splitsPerWhole, k);
  if (!IntegerValidator(answers::takeRange(k, 0)).check(control(kTake).text, boxes())) return true;
  setEveryBlock(s, &BlockRestriction::takeCount, static_cast<int>(IntegerValidator::value(control(kTake).text)));
  if (!IntegerValidator(answers::skipRange(n_, 0)).check(control(kSkip).text, boxes())) return true;
  setEveryBlock(s, &BlockRestriction::skipCount, static_cast<int>(IntegerValidator::value(control(kSkip).text)));
  return false;
}

int SplitPlot1Page::wizBack() { return kPermRestrict; }

// "Split-Plot Design - II"

SplitPlot2Page::SplitPlot2Page(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  addRadioGroup(kWholeNone, kWholeFree);
  addRadioGroup(kSplitNone, kSplitFree);
  addRadioGroup(kIndependent, kDependent);
  controlHelp_ = {{101, 1153}, {103, 1154}, {104, 1155}, {105, 1156}, {106, 1157}, {107, 1158}, {102, 1159},
                  {108, 1160}, {109, 1161}, {110, 1162}, {111, 1163}, {112, 1164}, {113, 1165}, {114, 1166}};
}

void SplitPlot2Page::setActive() {
  const ProjectSettings& s = settings();
  control(kHeading).text = std::string("Split-plots permutation scheme") + (s.nBlocks > 0 ? " in blocks" : "");
  const BlockRestriction design = firstBlockDesign(s);
  control(kWholeNoMirror).on = design.wholePlotExch < 0;
  control(kSplitNoMirror).on = design.splitPlotExch < 0;
  // The stored scheme packs three choices: the sign for no mirror images, 3 added for dependent,
  // and the rest for the button. So -5 shows as no mirror, dependent, and 5 - 3 = 2, the second
  // button after none. The dependence has to be read before the 3 is taken off.
  int split = std::abs(design.splitPlotExch);
  selectRadio(kIndependent, kDependent, split < 4 ? kIndependent : kDependent);
  if (split >= 4) split -= 3;
  const int whole = std::abs(design.wholePlotExch);
  selectRadio(kWholeNone, kWholeFree, whole <= 2 ? kWholeNone + whole : kWholeFree);
  selectRadio(kSplitNone, kSplitFree, split >= 1 && split <= 3 ? kSplitNone + split : kSplitNone);
  enableMirrorBoxes();
  // Blocks are compared only when they have designs of their own.
  misfit_ = s.sameBlocks ? std::nullopt : blockLayoutMisfit(s);
  control(kNote).text = misfitNote(misfit_, "the scheme shown here for every block");
  buttons_ = kButtonBack | kButtonNext;
  rememberShown();
}

// Depends on the radio buttons, so it has to run after they are set.
void SplitPlot2Page::enableMirrorBoxes() {
  control(kWholeNoMirror).enabled = control(kWholeSeries).on || control(kWholeGrid).on;
  control(kSplitNoMirror).enabled = control(kSplitSeries).on || control(kSplitGrid).on;
}

void SplitPlot2Page::clicked(int controlId) {
  WizardPage::clicked(controlId);
  enableMirrorBoxes();
}

bool SplitPlot2Page::killActive() {
  // When no design exists yet, even an untouched page writes its values, which creates one for
  // each block.
  if (untouched() && !settings().blockRestrictions.empty() && !misfit_) return false;
  ProjectSettings& s = settings();
  const int wholeRadio = selectedRadio(kWholeNone, kWholeFree);
  int whole = wholeRadio >= kWholeNone && wholeRadio <= kWholeGrid ? wholeRadio - kWholeNone : 3;
  if ((whole == 1 || whole == 2) && control(kWholeNoMirror).on) whole = -whole;
  setEveryBlock(s, &BlockRestriction::wholePlotExch, whole);
  const int splitRadio = selectedRadio(kSplitNone, kSplitFree);
  int split = splitRadio > kSplitNone ? splitRadio - kSplitNone : 0;
  // The 3 goes on before the sign: a dependent grid without mirror images is 2 + 3 = 5, then -5.
  // Negating first would give -2 + 3 = 1, another scheme. No permutation stays 0, so a dependent
  // choice is not stored with it.
  if (split != 0 && control(kDependent).on) split += 3;
  if ((splitRadio == kSplitSeries || splitRadio == kSplitGrid) && control(kSplitNoMirror).on) split = -split;
  setEveryBlock(s, &BlockRestriction::splitPlotExch, split);
  return false;
}

int SplitPlot2Page::wizBack() { return kSplitPlot1; }

int SplitPlot2Page::wizNext() {
  // The whole-plot grid comes first when both levels use one; its own Next goes on to the
  // split-plot grid by the scheme that killActive stored here.
  if (control(kWholeGrid).on) return kWholePlotGrid;
  return control(kSplitGrid).on ? kSplitPlotGrid : kFinish;
}

}  // namespace gradwin::wizard
