#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "permutation/DesignSteps.h"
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

std::string ruleMismatch(int take, int skip, int counted, int size) {
  return fmtio::write(
      "(/' *** ERROR: Unbalanced data ***'/' Rule ',A,'take ',I3,' skip ',I3,' ',A,' specifies '/I6,' split-plots in "
      "this block, whereas there are ',I6)",
      {"\"", take, skip, "\"", counted, size});
}

// The split plots that "take K, skip L" finds in a block of `size` samples with `plots`
// split plots per whole plot; 0 when K does not divide the split plots.
int ruleCount(int plots, int wholePlots, int take, int skip) {
  return (plots / take) * (take + skip) + (wholePlots - 1) * take - skip;
}

// What is wrong with the rule for this block, or nothing.
std::string ruleFault(int plots, int size, int take, int skip, int& status) {
  if (plots % take != 0) {
    status = 121;
    return takeNotDividing(plots, take);
  }
  const int counted = ruleCount(plots, size / plots, take, skip);
  if (skip != 0 && counted != size) {
    status = 122;
    return ruleMismatch(take, skip, counted, size);
  }
  return {};
}

const char* ruleFailure(int status) {
  return status == 121 ? "Number of split-plots per whole plots wrong"
                       : "Unbalanced data specifying split-plot/whole plot options";
}

int askPlotsPerWholePlot(Engine& e, int size) {
  e.console.line(" Type number of split-plots per whole-plot");
  constexpr auto& question = answers::kSplitPlots;
  int plots = question.byDefault;
  requireAnswer(e, e.dialogue.askInt(question.lo, plots, size), question.status, question.refusal);
  while (size % plots != 0) {
    if (e.console.library())
      e.fail(119, "Number of split-plots not multiple of number of plots in this block, which is: " + std::to_string(size));
    e.console.text(unbalancedSize(size) + " Please try again\n\n");
    plots = 1;
    requireAnswer(e, e.dialogue.askInt(question.lo, plots, size), question.status, question.refusal);
  }
  logAnswer(e, question.answerLine, {plots});
  e.console.text(designEcho(plots));
  return plots;
}

void askRule(Engine& e, int plots, int size) {
  PermutationState& s = e.permutation;
  for (;;) {
    e.console.line(" Split-plots per whole-plot are found in the data file by the rule:");
    e.console.line(" take K, skip L.");
    e.console.line(" In the default ( 1 0) split-plots are contiguous, within blocks if present");
    int take = s.take, skip = s.skip;
    constexpr auto& rule = answers::kTakeSkip;
    requireAnswer(e, e.dialogue.askInt(rule.lo, take, plots, rule.second.lo, skip, size / 2), rule.status, rule.refusal);
    int status = 0;
    const std::string fault = ruleFault(plots, size, take, skip, status);
    if (fault.empty()) {
      s.take = take;
      s.skip = skip;
      logAnswer(e, rule.answerLine, {take, skip});
      e.console.text(fmtio::write("(/' Take ',I3,' Skip ',I3/)", {take, skip}));
      return;
    }
    if (e.console.library()) e.fail(status, ruleFailure(status));
    e.console.text(fault + " Please try again\n");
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
  d.wholeShift[kk] = 0;
  if (answer == 0) d.wholeKind[kk] = kHeldInPlace;
  else if (answer == 3) d.wholeKind[kk] = kRandomOrder;
  else {
    d.wholeKind[kk] = kShifted;
    d.wholeShift[kk] = answer;
  }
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
  int a = answer;
  askDesign(e, answers::kSplitPlotExchangeability, a);
  PermutationDesign& d = e.permutation.design;
  const auto kk = static_cast<std::size_t>(k);
  answer = a;
  d.splitShift[kk] = 0;
  switch (std::abs(a)) {
    case 0: d.splitKind[kk] = kHeldInPlace; break;
    case 3: d.splitKind[kk] = kRandomOrder; break;
    case 6: d.splitKind[kk] = -kRandomOrder; break;
    case 1:
    case 2:
      d.splitKind[kk] = kShifted;
      d.splitShift[kk] = a;
      break;
    case 4:
      d.splitKind[kk] = -kShifted;
      d.splitShift[kk] = a / 4;
      break;
    default:  // 5: a grid with the same shift in every whole plot
      d.splitKind[kk] = -kShifted;
      answer = a / 2;
      break;
  }
  gridDlg(e, plots, answer, d.splitShift[kk]);
}

}  // namespace

void askSplitPlots(Engine& e, int k, int& wholeAnswer, int& splitAnswer) {
  PermutationDesign& d = e.permutation.design;
  const int size = d.blockSize(k);
  const int plots = askPlotsPerWholePlot(e, size);
  d.splitN[static_cast<std::size_t>(k)] = plots;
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

void checkCopiedSplitPlots(Engine& e, int k) {
  PermutationState& s = e.permutation;
  PermutationDesign& d = s.design;
  const auto kk = static_cast<std::size_t>(k);
  const int size = d.blockSize(k);
  const char* discard = " *** Discard this run (consecutive plots assumed) ***\n";
  if (size % d.splitN[kk] != 0) {
    if (e.console.library())
      e.fail(119, "Number of split-plots not multiple of number of plots in this block, which is: " + std::to_string(size));
    showAndPrint(e, unbalancedSize(size) + discard);
    d.splitN[kk] = size;
    s.take = 1;
    s.skip = 0;
  }
  int status = 0;
  const std::string fault = ruleFault(d.splitN[kk], size, s.take, s.skip, status);
  if (fault.empty()) return;
  if (e.console.library()) e.fail(status, ruleFailure(status));
  showAndPrint(e, fault + discard);
  s.take = 1;
  s.skip = 0;
}

void orderWholePlots(PermutationDesign& d, int k, int take, int skip) {
  const auto kk = static_cast<std::size_t>(k);
  const int start = d.blockEnd[kk];
  const int plots = d.splitN[kk];
  const int wholePlots = d.blockSize(k) / plots;
  const int run = skip == 0 ? plots : take;
  std::vector<int> ordered;
  ordered.reserve(static_cast<std::size_t>(d.blockSize(k)));
  for (int w = 0; w < wholePlots; ++w)
    for (int at = w * run; static_cast<int>(ordered.size()) < (w + 1) * plots; at += run + skip)
      for (int t = 0; t < run; ++t) ordered.push_back(d.baseOrder[static_cast<std::size_t>(start + at + t)]);
  std::copy(ordered.begin(), ordered.end(), d.baseOrder.begin() + start);
}

}  // namespace engine
