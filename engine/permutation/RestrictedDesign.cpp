#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/DesignFit.h"
#include "CovariableBlocks.h"
#include "permutation/DesignSteps.h"
#include "core/EngineStop.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

void writeDefaults(PermutationDesign& d, int n, int type) {
  d = PermutationDesign::unrestricted(n);
  if (type == 0) d.wholeKind[0] = kFromFile;
}

// Blocks are told apart by the tuple of the block covariables' values, as the data-file
// reader numbers them, so that every program of the suite sees the same blocks.
void findBlocks(Engine& e, PermutationDesign& d, int n, const DesignCovariables& cov, int count) {
  std::vector<double> tuples;
  tuples.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(count));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < count; ++k)
      tuples.push_back(cov.values[static_cast<std::size_t>(i) + static_cast<std::size_t>(k) * static_cast<std::size_t>(cov.rows)]);
  const datafile::CovariableBlocks blocks =
      datafile::findCovariableBlocks(static_cast<std::size_t>(n), static_cast<std::size_t>(count), tuples, n);
  if (!blocks.ok) e.fail(kConsoleOnlyStatus, " Too many permutation blocks");  // cannot exceed n
  d.nblock = blocks.nBlocks;
  d.blockEnd.assign(static_cast<std::size_t>(d.nblock) + 1, 0);
  d.baseOrder.clear();
  for (int b = 1; b <= d.nblock; ++b) {
    for (int i = 0; i < n; ++i)
      if (blocks.blockOfTuple[static_cast<std::size_t>(i)] == b) d.baseOrder.push_back(i);
    d.blockEnd[static_cast<std::size_t>(b)] = static_cast<int>(d.baseOrder.size());
  }
  const auto nb = static_cast<std::size_t>(d.nblock);
  d.splitN.assign(nb, 0);
  d.wholeKind.assign(nb, kHeldInPlace);
  d.wholeShift.assign(nb, 0);
  d.splitKind.assign(nb, kRandomOrder);
  d.splitShift.assign(nb, 0);
}

// The restriction of types 2 and 4; 0 is refused, since it names no design.
int askRestriction(Engine& e) {
  e.console.text(
      " *** Type of restricted permutation ***\n"
      " 1 = time series or line transects (cyclic   shifts)\n"
      " 2 = rectangular spatial grids     (toroidal shifts)\n"
      " 3 = split-plot designs (whole plots with linked split-plots)\n"
      " Type -1 or -2 to disable random shift of mirror image\n");
  constexpr auto& line = answers::kRestriction;
  for (;;) {
    int restriction = 1;
    requireAnswer(e, e.dialogue.askInt(line.lo, restriction, line.hi), line.status, line.refusal);
    e.console.text(designEcho(restriction));
    const auto fault = answers::restrictionFault(restriction);
    // Only the answer taken is logged, for the log to replay the run.
    if (!fault) {
      logAnswer(e, line.answerLine, {restriction});
      return restriction;
    }
    stopAtUnfit(e, *fault);
    e.console.line(" ERROR, number out of range, try again");
  }
}

void showBlock(Engine& e, const PermutationDesign& d, int k, const DesignSamples& samples) {
  e.console.text(fmtio::write("(/' Block ',I3,' contains the samples numbered:')", {k + 1}));
  e.console.text(sampleNumberLines(d, samples, d.blockEnd[static_cast<std::size_t>(k)], d.blockSize(k)));
}

// The answer is logged by the caller: a copy is logged once its blocks are known to fit.
bool askSameLayout(Engine& e) {
  e.console.line(" Type 1 if this and later blocks have the same layout");
  e.console.line("        else press RETURN ");
  constexpr auto& line = answers::kSameBlocks;
  int same = 0;
  requireAnswer(e, e.dialogue.askInt(line.lo, same, line.hi), line.status, line.refusal);
  e.console.text(designEcho(same));
  return same == 1;
}

void copyLayout(PermutationDesign& d, std::size_t k) {
  d.wholeShift[k] = d.wholeShift[k - 1];
  d.splitShift[k] = d.splitShift[k - 1];
  d.wholeKind[k] = d.wholeKind[k - 1];
  d.splitKind[k] = d.splitKind[k - 1];
}

bool checkCopiedGrid(Engine& e, PermutationDesign& d, int k) {
  return fitCopiedGrid(e, k, d.blockSize(k), d.splitShift[static_cast<std::size_t>(k)]);
}

// The answer lines that give block k its layout as a typed answer would: "not the same
// layout", then the block's own answers.
std::vector<std::string> layoutLines(const Engine& e, int k, int restriction, int wholeAnswer, int splitAnswer) {
  const PermutationDesign& d = e.permutation.design;
  const auto kk = static_cast<std::size_t>(k);
  std::vector<std::string> lines{answerLine(answers::kSameBlocks.answerLine, {0})};
  const auto gridRows = [&](int shift) {
    lines.push_back(answerLine(answers::kGridRows.answerLine, {std::abs(shift)}));
  };
  if (std::abs(restriction) == 2) {
    gridRows(d.splitShift[kk]);
    return lines;
  }
  lines.push_back(answerLine(answers::kSplitPlots.answerLine, {d.splitN[kk]}));
  lines.push_back(answerLine(answers::kTakeSkip.answerLine, {e.permutation.take, e.permutation.skip}));
  lines.push_back(answerLine(answers::kWholePlotExchangeability.answerLine, {wholeAnswer}));
  if (std::abs(wholeAnswer) == 2) gridRows(d.wholeShift[kk]);
  // A grid with the same shift in every whole plot was answered 5 (2 is one of its own).
  const bool sameShiftGrid = std::abs(splitAnswer) == 2 && d.splitKind[kk] == -kShifted;
  const int typedSplit = sameShiftGrid ? splitAnswer / 2 * 5 : splitAnswer;
  lines.push_back(answerLine(answers::kSplitPlotExchangeability.answerLine, {typedSplit}));
  if (std::abs(splitAnswer) == 2) gridRows(d.splitShift[kk]);
  return lines;
}

// The log of a layout copied to later blocks. The copy is one answer, held back while its
// blocks are laid out: where the engine adjusted a copy that did not fit its block, the log
// gives each block of the copy up to that one its own layout, and the copy goes on from the
// block after it, so that the log replays the run as it was made.
class CopiedLayoutLog {
 public:
  void add(Engine& e, std::vector<std::string> blockLines, bool adjusted) {
    for (std::string& line : blockLines) asTyped_.push_back(std::move(line));
    if (!adjusted) return;
    for (const std::string& line : asTyped_) e.console.log(line);
    asTyped_.clear();
  }
  // After the last block: the blocks copied since the last adjusted one are one answer.
  void finish(Engine& e) {
    if (!asTyped_.empty()) e.console.log(answerLine(answers::kSameBlocks.answerLine, {1}));
  }

 private:
  std::vector<std::string> asTyped_;
};

}  // namespace

bool fitCopiedGrid(Engine& e, int k, int plots, int& shift) {
  const int rows = std::abs(shift);
  const auto fault = answers::copiedGridFault(k + 1, plots, rows);
  if (!fault) return false;
  stopAtUnfit(e, *fault);
  e.console.text(fmtio::write("(' *** ERROR: Block ',I3,' is no rectangle with',I3,'rows'/'            number of rows set to 1')",
                              {k + 1, rows}));
  // A line keeps the grid's choice of mirror images.
  shift = shift < 0 ? -1 : 1;
  return true;
}

void restDlg(Engine& e, const DesignSamples& samples, const DesignCovariables& cov, int nBlockCovariables) {
  PermutationState& s = e.permutation;
  PermutationDesign& d = s.design;
  writeDefaults(d, samples.n, s.type);
  if (s.type <= 1) {
    listDesign(e, samples);
    return;
  }
  if (nBlockCovariables > 0) findBlocks(e, d, samples.n, cov, nBlockCovariables);
  int restriction = 0;
  if (s.type == 2 || s.type == 4) {
    restriction = askRestriction(e);
    if (std::abs(restriction) == 3) {
      s.take = 1;
      s.skip = 0;
    } else {
      d.splitKind[0] = kShifted;
      d.splitShift[0] = restriction;
    }
  }
  bool sameLayout = s.type == 3 || std::abs(restriction) == 1;
  const bool layoutAsked = !sameLayout;
  CopiedLayoutLog copies;
  int wholeAnswer = 3, splitAnswer = 0;
  for (int k = 0; k < d.nblock; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    d.splitN[kk] = d.blockSize(k);
    if (d.nblock > 1) showBlock(e, d, k, samples);
    if (k > 0 && !sameLayout) {
      sameLayout = askSameLayout(e);
      if (!sameLayout) logAnswer(e, answers::kSameBlocks.answerLine, {0});
    }
    if (!sameLayout || k == 0) {
      if (std::abs(restriction) == 2) {
        gridDlg(e, d.blockSize(k), restriction, d.splitShift[kk]);
        d.wholeKind[kk] = kHeldInPlace;
        d.wholeShift[kk] = 0;
        if (k > 0) d.splitKind[kk] = d.splitKind[kk - 1];
      } else if (std::abs(restriction) == 3) {
        askSplitPlots(e, k, wholeAnswer, splitAnswer);
      }
    } else {
      copyLayout(d, kk);
      bool adjusted = false;
      if (std::abs(restriction) == 3) {
        d.splitN[kk] = d.splitN[kk - 1];
        adjusted = checkCopiedSplitPlots(e, k, wholeAnswer, splitAnswer);
      } else if (std::abs(restriction) == 2) {
        adjusted = checkCopiedGrid(e, d, k);
      }
      if (layoutAsked) copies.add(e, layoutLines(e, k, restriction, wholeAnswer, splitAnswer), adjusted);
    }
    if (std::abs(restriction) == 3 && !(s.take == 1 && s.skip == 0)) orderWholePlots(d, k, s.take, s.skip);
  }
  copies.finish(e);
  listDesign(e, samples);
}

}  // namespace engine
