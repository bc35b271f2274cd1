/*
 * Asks for the two-level layout of one block, whole plots that each hold the same number of
 * split-plots, and stores it in the engine's permutation state. askSplitPlots goes from the block
 * size to the split-plots per whole plot, then to the take-skip rule and the two permutation
 * types, each step relying on the numbers accepted before it. checkCopiedSplitPlots tests a layout
 * against another block and falls back to consecutive plots where it does not fit. orderWholePlots
 * turns an accepted rule into an order of the block's samples. Take and skip are a single pair in
 * the shared state, while counts, kinds and shifts are kept per block.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/DesignFit.h"
#include "permutation/DesignSteps.h"
#include "permutation/LevelRules.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

std::string unbalancedSize(int size) {
  return fmtio::write(
      "(' *** ERROR: Unbalanced data ***'/' Number of split-plots not a multiple of the number of plots in this block,'/"
      "' which is: ',I5)",
      {size});
}

std::string takeNotDividing(int plots, int take) {
  return fmtio::write(
      "(/' *** ERROR: Unbalanced data ***'/' The number of split-plots per whole plots, (',I3,' ) is not a multiple of "
      "take K = ',I3)",
      {plots, take});
}

// The double quotes are arguments for the two A fields, so the list has to follow the order of the
// format's descriptors.
std::string ruleMismatch(int take, int skip, int counted, int size) {
  return fmtio::write(
      "(/' *** ERROR: Unbalanced data ***'/' Rule ',A,'take ',I3,' skip ',I3,' ',A,' specifies '/I6,' split-plots in "
      "this block, whereas there are ',I6)",
      {"\"", take, skip, "\"", counted, size});
}

// The engine's words on the screen for a rule that does not fit.
std::string ruleFaultText(const answers::DesignFault& fault, int plots, int size, int take, int skip) {
  // Status 121, a take that does not divide the split-plots per whole plot, has its own text and
  // is settled first. Otherwise the rule's reach is compared with the block: take 2 skip 3 with 3
  // whole plots of 4 reaches 11 plots of a block of 12. A fault with matching counts is told by
  // the detail it carries.
  if (fault.status == 121) return takeNotDividing(plots, take);
  const int counted = answers::ruleCount(plots, size / plots, take, skip);
  if (counted != size) return ruleMismatch(take, skip, counted, size);
  return "\n *** ERROR: Unbalanced data ***\n The " + fault.detail + "\n";
}

// Returns a count that divides the block size. The variable given to askInt carries the default in
// and the answer out; after a refusal it becomes 1, which fits a block of any size.
int askPlotsPerWholePlot(Engine& e, int size) {
  e.console.line(" Type number of split-plots per whole-plot");
  constexpr auto& question = answers::kSplitPlots;
  const auto range = answers::splitPlotsRange(size);
  int plots = range.byDefault;
  requireAnswer(e, e.dialogue.askInt(range.lo, plots, range.hi), question.status, question.refusal);
  while (const auto fault = answers::splitPlotsFault(size, plots)) {
    // A replayed file has to stop here, because its next line answers the next question and asking
    // again would read the wrong one. At the terminal the loop goes on.
    stopAtUnfit(e, *fault);
    e.console.text(unbalancedSize(size) + " Please try again\n\n");
    plots = 1;
    requireAnswer(e, e.dialogue.askInt(range.lo, plots, range.hi), question.status, question.refusal);
  }
  logAnswer(e, question.answerLine, {plots});
  e.console.text(designEcho(plots));
  return plots;
}

// Leaves the accepted rule in the state's take and skip instead of returning it. The stored pair
// also feeds the defaults, so the ranges are worked out anew on each pass to pick up a reset pair.
void askRule(Engine& e, int plots, int size) {
  PermutationState& s = e.permutation;
  for (;;) {
    e.console.line(" Split-plots per whole-plot are found in the data file by the rule:");
    e.console.line(" take K, skip L.");
    e.console.line(" In the default ( 1 0) split-plots are contiguous, within blocks if present");
    const auto takes = answers::takeRange(plots, s.take);
    const auto skips = answers::skipRange(size, s.skip);
    int take = takes.byDefault, skip = skips.byDefault;
    constexpr auto& rule = answers::kTakeSkip;
    requireAnswer(e, e.dialogue.askInt(takes.lo, take, takes.hi, skips.lo, skip, skips.hi), rule.status, rule.refusal);
    const auto fault = answers::takeSkipFault(plots, size, take, skip);
    if (!fault) {
      s.take = take;
      s.skip = skip;
      logAnswer(e, rule.answerLine, {take, skip});
      e.console.text(fmtio::write("(/' Take ',I3,' Skip ',I3/)", {take, skip}));
      return;
    }
    stopAtUnfit(e, *fault);
    e.console.text(ruleFaultText(*fault, plots, size, take, skip) + " Please try again\n");
    // The refused pair was never stored; the reset makes contiguous split-plots the default of the
    // next pass.
    s.take = 1;
    s.skip = 0;
  }
}

void askWholePlotRule(Engine& e, int k, int wholePlots, int& answer) {
  e.console.text(
      " *** Type of permutation for whole-plots ***\n"
      " 0 = none (mimics blocks without covariables)\n"
      " 1 = time series or line transects (cyclic   shifts)\n"
      " 2 = rectangular spatial grids     (toroidal shifts)\n"
      " 3 = exchangeable                  (unrestricted   )\n"
      " Type -1 or -2 to disable random shift of mirror image\n");
  askDesign(e, answers::kWholePlotExchangeability, answer);
  PermutationDesign& d = e.permutation.design;
  const auto kk = static_cast<std::size_t>(k);
  const LevelRule rule = wholePlotRule(answer);
  d.wholeKind[kk] = rule.kind;
  d.wholeShift[kk] = rule.shift;
  // For a grid the shift ends up holding the number of rows, so the rule's own value has to be
  // stored before this call.
  gridDlg(e, wholePlots, answer, d.wholeShift[kk]);
}

void askSplitPlotRule(Engine& e, int k, int plots, int& answer) {
  e.console.text(
      " *** Type of permutation for split-plots ***\n"
      " 0 = none                          (held together  )\n"
      " ---------INDEPENDENT ACROSS WHOLE PLOTS ----------\n"
      " 1 = time series or line transects (cyclic   shifts)\n"
      " 2 = rectangular spatial grids     (toroidal shifts)\n"
      " 3 = exchangeable           (mimics plots in blocks)\n"
      " --------   DEPENDENT ACROSS WHOLE PLOTS ----------\n"
      " 4 = time series or line transects (cyclic   shifts)\n"
      " 5 = rectangular spatial grids     (toroidal shifts)\n"
      " 6 = exchangeable\n"
      " Type -1, -2, -4 or -5 to disable random shift of mirror image\n");
  // The typed answer stays in a copy because kind and shift must come from it, while the caller
  // gets back the carried form. Taking the rule after the conversion would lose the dependence
  // across whole plots that a type such as 5 asks for.
  int a = answer;
  askDesign(e, answers::kSplitPlotExchangeability, a);
  PermutationDesign& d = e.permutation.design;
  const auto kk = static_cast<std::size_t>(k);
  const LevelRule rule = splitPlotRule(a);
  d.splitKind[kk] = rule.kind;
  d.splitShift[kk] = rule.shift;
  // A grid with the same shift in every whole plot asks its rows as the grid it is.
  answer = answers::carriedSplitPlotExchangeability(a);
  gridDlg(e, plots, answer, d.splitShift[kk]);
}

}  // namespace

void askSplitPlots(Engine& e, int k, int& wholeAnswer, int& splitAnswer) {
  PermutationDesign& d = e.permutation.design;
  const int size = d.blockSize(k);
  const int plots = askPlotsPerWholePlot(e, size);
  d.splitN[static_cast<std::size_t>(k)] = plots;
  // Exact, as the count just accepted divides the block size: 12 plots at 4 each give 3 whole
  // plots.
  const int wholePlots = size / plots;
  if (d.nblock == 1)
    e.console.text(fmtio::write("(' ',I5,' whole plots detected with ',I5,' split-plots each'/)", {wholePlots, plots}));
  else
    e.console.text(fmtio::write("(' ',I5,' whole plots detected in this block with '/' ',I5,' split-plots each')",
                                {wholePlots, plots}));
  askRule(e, plots, size);
  askWholePlotRule(e, k, wholePlots, wholeAnswer);
  askSplitPlotRule(e, k, plots, splitAnswer);
}

// Returns whether the layout had to be changed. The number of split-plots is put right first,
// because the rule check and both grid checks build on it.
bool checkCopiedSplitPlots(Engine& e, int k, int wholeAnswer, int splitAnswer) {
  PermutationState& s = e.permutation;
  PermutationDesign& d = s.design;
  const auto kk = static_cast<std::size_t>(k);
  const int size = d.blockSize(k);
  const char* discard = " *** Discard this run (consecutive plots assumed) ***\n";
  bool adjusted = false;
  if (const auto fault = answers::splitPlotsFault(size, d.splitN[kk])) {
    stopAtUnfit(e, *fault);
    showAndPrint(e, unbalancedSize(size) + discard);
    // The whole block becomes one whole plot under the contiguous rule: 5 split-plots copied to a
    // block of 2 become 2.
    d.splitN[kk] = size;
    s.take = 1;
    s.skip = 0;
    adjusted = true;
  }
  if (const auto fault = answers::takeSkipFault(d.splitN[kk], size, s.take, s.skip)) {
    stopAtUnfit(e, *fault);
    showAndPrint(e, ruleFaultText(*fault, d.splitN[kk], size, s.take, s.skip) + discard);
    s.take = 1;
    s.skip = 0;
    adjusted = true;
  }
  // The grids over the block's whole plots and over the split plots of each.
  if (std::abs(wholeAnswer) == 2 && fitCopiedGrid(e, k, size / d.splitN[kk], d.wholeShift[kk])) adjusted = true;
  if (std::abs(splitAnswer) == 2 && fitCopiedGrid(e, k, d.splitN[kk], d.splitShift[kk])) adjusted = true;
  return adjusted;
}

// Rearranges the block's stretch of baseOrder so that the split-plots of a whole plot stand
// together. blockEnd[k] is where block k begins, as that list opens with 0. Take must divide the
// split-plots per whole plot and the rule must reach exactly the block size, or plots would be
// repeated, missed or read from beyond the block.
void orderWholePlots(PermutationDesign& d, int k, int take, int skip) {
  const auto kk = static_cast<std::size_t>(k);
  const int start = d.blockEnd[kk];
  const int plots = d.splitN[kk];
  const int wholePlots = d.blockSize(k) / plots;
  // With skip 0 a run is a full whole plot. A run of take 1 would start the second whole plot at
  // plot 1, inside the first.
  const int run = skip == 0 ? plots : take;
  std::vector<int> ordered;
  ordered.reserve(static_cast<std::size_t>(d.blockSize(k)));
  // Whole plot w starts w runs into the block and moves on by run + skip until it has its plots.
  // Take 2 skip 4 on 12 plots, 4 per whole plot, gives 0 1 6 7, then 2 3 8 9, then 4 5 10 11.
  for (int w = 0; w < wholePlots; ++w)
    for (int at = w * run; static_cast<int>(ordered.size()) < (w + 1) * plots; at += run + skip)
      for (int t = 0; t < run; ++t) ordered.push_back(d.baseOrder[static_cast<std::size_t>(start + at + t)]);
  // Copied back only now, since the loops read the old order from the same stretch.
  std::copy(ordered.begin(), ordered.end(), d.baseOrder.begin() + start);
}

}  // namespace engine
