/*
 * Asks for the design of a permutation test and for the random seeds. permDlg leads: the type
 * first, then what that type needs (a file or the block covariables), then restDlg for the rest of
 * the design, and the seeds last. The answers are kept in the engine's permutation state, so a
 * later call can skip questions already settled.
 */
#include "permutation/DesignDialogue.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/AnswerLines.h"
#include "dialogue/ConDialogue.h"
#include "permutation/DesignSteps.h"
#include "core/EngineStop.h"
#include "format/FormatWriter.h"
#include "format/TerminalText.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

// Types 3 and 4 are offered and accepted only with covariables, which define the blocks. The
// proposed type goes back to 1 each time.
void askType(Engine& e, bool covariables) {
  e.console.text(
      " *** Type of permutation ***\n"
      " 0 = permutations read from file\n"
      " 1 = unrestricted\n"
      " 2 = restricted for whole plots, time series, lines and grids\n");
  if (covariables)
    e.console.text(" 3 = unrestricted (as 1) within blocks\n 4 = restricted  (as 2) within blocks\n");
  int& type = e.permutation.type;
  type = 1;
  askDesign(e, answers::within(answers::kPermutationType, 0, covariables ? 4 : 2), type);
}

void openPermutationFile(Engine& e) {
  if (e.console.library() && e.console.replayEnded()) e.fail(99, "Error reading permutation file name");
  std::string name = answers::kDefaultPermutationFile;
  for (;;) {
    OpenedFile opened;
    if (!e.dialogue.askFile(FileUse::Explanatory, name, " Type name of file with permutations", &opened))
      e.fail(100, e.dialogue.fileFailure("Error opening permutation file"));
    if (!name.empty()) break;
  }
  if (!e.permutation.file.open(name)) {
    if (e.console.library()) e.fail(100, "Error opening permutation file: " + fmtio::terminalSafeName(name));
    e.console.stopMsg(" Cannot open the file with permutations: " + fmtio::terminalSafeName(name), kConsoleOnlyStatus);
  }
  e.print("");
  e.print(" File with permutations: " + fmtio::terminalSafeName(name));
  e.print("");
}

// The covariables that define blocks, which must lead the covariables; returns their count.
int askBlockCovariables(Engine& e, const DesignCovariables& cov) {
  showAndPrint(e,
               " *** Specification of blocks ***\n"
               " Enter number (not names) of covariables that define blocks,\n"
               " one at a line. Press RETURN to continue\n");
  // Needs at least one covariable, since an empty list has no maximum to read; askType offers the
  // block types only when there is one.
  const int bound = *std::max_element(cov.numbers.begin(), cov.numbers.end()) + 1;
  std::vector<bool> marked(static_cast<std::size_t>(cov.count()), false);
  int count = 0;
  for (;;) {
    int number = 0;
    askLogged(e, answers::within(answers::kBlockCovariable, 0, bound), number);
    e.console.text(designEcho(number));
    if (number == 0) break;
    // Marked places are passed over, so a number typed twice is refused as not found unless the
    // data hold it twice, and count stays equal to the marks set.
    std::size_t k = 0;
    while (k < marked.size() && (cov.numbers[k] != number || marked[k])) ++k;
    if (k == marked.size()) {
      e.console.text(fmtio::write("(' Covariable ',I3,' is not in the covariable data.')", {number}));
      e.console.line(" It may have been deleted by GRADIX as being collinear.");
      e.console.line(" Please try again or press RETURN to continue.");
      continue;
    }
    marked[k] = true;
    ++count;
    e.console.line(" i.e. covariable  " + cov.labels[k].shown());
  }
  if (count == 0) return 0;
  e.printText(fmtio::write("(' *** The permutations are conditioned on ',I5,' covariable(s), namely: ***')", {count}));
  // The block covariables must be the first ones, so an unmarked place among the first count means
  // a marked one lies further back: marks on the 1st and 3rd give a count of 2, and the 2nd stops
  // the run.
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    if (marked[k]) {
      e.print("    covariable  " + cov.labels[k].shown());
      continue;
    }
    const std::string place = fmtio::write(
        "(' Covariable ',A,'(original number: ',I5,') is found at the',I5,'-th place,'/' but is not among the ',I5,"
        "' block variables')",
        {cov.labels[k].shown(), cov.numbers[k], static_cast<long long>(k + 1), count});
    const std::string tail = " Reorder the covariables by rerunning GRADIX with the Select covariables option.\n";
    // A library caller gets the whole text as one message, with its line breaks turned into
    // blanks.
    if (e.console.library()) {
      std::string message = "ABORT: Variables defining blocks must be the first covariables. " + place + tail;
      std::replace(message.begin(), message.end(), '\n', ' ');
      e.fail(131, message);
    }
    stopInput(e, " *** ABORT ***\n Variables defining blocks must be the first covariables.\n" + place + tail,
              kConsoleOnlyStatus, "");
  }
  return count;
}

void askSeeds(Engine& e, int& optionsWord) {
  RandomNumbers& random = e.permutation.random;
  constexpr auto& seeds = answers::kSeeds;
  e.console.line(" Type two integers (" + std::to_string(seeds.lo) + "-" + std::to_string(seeds.hi) +
                 ") as seeds for the random number sequence,");
  e.console.line(" on a single line or press RETURN for default seeds.");
  int x = random.seeds()[0], y = random.seeds()[1];
  requireAnswer(e, e.dialogue.askInt(seeds.lo, x, seeds.hi, seeds.second.lo, y, seeds.second.hi), seeds.status,
                seeds.refusal);
  logAnswer(e, seeds.answerLine, {x, y});
  showAndPrint(e, fmtio::write("(/' Seeds: ',2I6/)", {x, y}));
  optionsWord = 0;
  // The answer 1 1 acts as a switch, not as a pair of seeds: it turns on leverage correction
  // through the options word and puts the starting seeds in place. The echo above still shows 1 1.
  if (x == 1 && y == 1) {
    x = RandomNumbers::kStartingSeeds[0];
    y = RandomNumbers::kStartingSeeds[1];
    optionsWord = -1;
    showAndPrint(e, "\n *** Leverage-correction of residuals during permutation ***\n\n");
  }
  random.setFirstTwo(x, y);
}

}  // namespace

std::string designEcho(int value) { return fmtio::write("(/' Answer = ',I5/)", {value}); }

// Maps each position of the base order to a sample index, and that to the sample's number without
// its sign. Positions from to from + count - 1 must lie within baseOrder.
std::string sampleNumberLines(const PermutationDesign& d, const DesignSamples& samples, int from, int count) {
  static const fmtio::Format tenPerLine = fmtio::Format::compile("(10I6)");
  std::vector<fmtio::OutItem> numbers;
  for (int p = from; p < from + count; ++p)
    numbers.emplace_back(static_cast<long long>(
        std::abs(samples.sampleNumbers[static_cast<std::size_t>(d.baseOrder[static_cast<std::size_t>(p)])])));
  return fmtio::formatLines(tenPerLine, numbers);
}

void askDesign(Engine& e, const answers::Line<int>& line, int& value) {
  askLogged(e, line, value);
  e.console.text(designEcho(value));
}

// Stops only library and automated runs; otherwise it returns, and the caller has to go on from
// there.
void stopAtUnfit(Engine& e, const answers::DesignFault& fault) {
  if (e.console.library() || e.console.automated())
    e.console.stopMsg(e.console.atAnswerPlace(" " + answers::stopText(fault)), fault.status);
}

void permDlg(Engine& e, int& optionsWord, const DesignSamples& samples, const DesignCovariables& covariables) {
  PermutationState& s = e.permutation;
  // With a nonzero block count the design in hand is kept, and only the seeds may still be asked
  // for.
  if (s.design.nblock == 0) {
    askType(e, covariables.count() > 0);
    int blockCovariables = 0;
    switch (s.type) {
      case 0: openPermutationFile(e); break;
      case 1: showAndPrint(e, "\n *** Unrestricted permutation ***\n\n"); break;
      case 3:
      case 4: blockCovariables = askBlockCovariables(e, covariables); break;
      default: break;
    }
    restDlg(e, samples, covariables, blockCovariables);
  }
  // Permutations read from a file need no seeds. Where the question is skipped, optionsWord keeps
  // the value it came with.
  if (s.type != 0 && s.random.unused()) askSeeds(e, optionsWord);
}

}  // namespace engine
