/*
 * Gives weights to samples or species in two nested loops: the outer asks for a weight, the inner
 * for the items that get it, until an answer that ends the weights. Values go straight into the
 * caller's span, so a later weight replaces an earlier one for the same item, and items not named
 * keep what they had.
 */
#include "input/WeightDialogue.h"

#include <algorithm>
#include <string>

#include "data/AnalysisData.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/ConDialogue.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

constexpr int kInadmissibleStatus = 14;

// Returns only in an interactive run, where readList then asks again. A library or automated run
// ends here with the same status and text, since nobody is there to correct the answer.
void refuseRangeEnd(Engine& engine, int answer) {
  if (engine.console.automated() || engine.console.library()) {
    const std::string text = " Inadmissible number " + std::to_string(answer) + " - quitting";
    if (engine.console.library()) engine.fail(kInadmissibleStatus, text);
    engine.console.stopMsg(text, kInadmissibleStatus);
  }
  // A refused answer is not recorded, in the CON file nor in the print file.
  engine.console.text(fmtio::write("(1X,'*** BEWARE ***  Inadmissible number',I6,' - ignored')", {answer}));
}

}  // namespace

// An item gets its weight as soon as it is named, while its print line waits, because the next
// answer may turn it into the start of a range.
void readList(Engine& engine, std::span<double> weights, double weight, std::string_view word,
              std::string_view plural) {
  engine.console.text(
      fmtio::write("(1X,'Enter numbers (not names) of ',A,A,' to be ','weighted'/1X,'One per line, "
                   "ending list with 0.'/1X,' Negative numbers denote sequences.  For example '/1X,'a "
                   "4 followed by a -8 weights ',A,A,' 4 through 8.')",
                   {word, plural, word, plural}));
  const int n = static_cast<int>(weights.size());
  int pending = 0;  // the last single item, whose print line waits for a possible range
  // Called when a new single item arrives and at the end of the list, but not for a range, whose
  // own line takes the place of the waiting one. Does nothing when no item waits.
  auto printPending = [&] {
    if (pending != 0)
      engine.printText(fmtio::write("(1X,'Weight',F8.2,' is given to ',A,1X,I6)", {weight, word, pending}));
    pending = 0;
  };
  for (;;) {
    int answer = 0;
    constexpr auto& question = answers::kWeightedItem;
    // The bounds are the same on both sides, so that a range end, once its sign is dropped, stays
    // within the span like a single item.
    requireAnswer(engine, engine.dialogue.askInt(-n, answer, n), question.status, question.refusal + std::string(word));
    if (answer == -1) continue;  // never a range end: no item lies below 1
    const int last = -answer;
    // A range needs a waiting start and an end above it: after 4, the answer -5 is taken but -4
    // and -3 are refused. The start goes on waiting after a refusal, so another end can still be
    // given.
    if (answer < 0 && (pending == 0 || last <= pending)) {
      refuseRangeEnd(engine, answer);
      continue;
    }
    engine.console.log(singleLine(fmtio::write(question.answerLine, {answer, word})));
    if (answer == 0) break;
    if (answer > 0) {
      printPending();
      weights[static_cast<std::size_t>(answer) - 1] = weight;
      // Shown on the screen only; the print file gets its line later, through printPending or as
      // part of a range.
      engine.console.text(fmtio::write("(1X,'Weight',F8.2,' is given to ',A,1X,I6)", {weight, word, answer}));
      pending = answer;
      continue;
    }
    // For 4 then -8, pending is 4 and last is 8, so indices 3 to 7 are filled, which are items 4
    // through 8. Item 4 simply gets the same weight again.
    std::fill(weights.begin() + pending - 1, weights.begin() + last, weight);
    showAndPrint(engine,
                 fmtio::write("(1X,'Weight',F8.2,' is given to ',A,I7,' - ',I5)", {weight, word, pending, last}));
    // A range cannot be extended: after 4 and -8, a further -10 finds no start and is refused.
    pending = 0;
  }
  printPending();
  engine.console.text(fmtio::write("(1X,9X,I6)", {0}));
}

void weightDlg(Engine& engine, std::span<double> weights, WeightItems items) {
  const bool samples = items == WeightItems::Samples;
  // The leading blank brings the word to the seven characters of "species", so both kinds fit the
  // same output lines.
  const std::string_view word = samples ? " sample" : "species";
  const std::string_view plural = samples ? "s" : " ";
  bool given = false;
  for (;;) {
    engine.console.text(fmtio::write("(1X,'Type weight to be given to')"));
    engine.console.line(samples ? " * samples * that you will be asked to specify next"
                                : " * species * that you will be asked to specify next");
    engine.console.text(fmtio::write(engine.console.library()
                                         ? "(' Type 0.01 to make ',2A,' passive'/' Type 0    to delete ',2A)"
                                         : "(' Type 0.01 to make ',2A,' supplementary'/' Type 0    to delete ',2A)",
                                     {word, plural, word, plural}));
    constexpr auto& question = answers::kWeight;
    // Set anew in each round, so the default offered is not the weight given last.
    double weight = question.byDefault;
    requireAnswer(engine, engine.dialogue.askReal(question.lo, weight, question.hi), question.status,
                  question.refusal + std::string(word));
    // The weight is logged as answered, before it may be replaced by the supplementary one; a
    // replay goes through the same replacement. The answer that ends the dialogue is logged too.
    engine.console.log(singleLine(fmtio::write(question.answerLine, {weight, word, plural})));
    engine.console.text(fmtio::write("(1X,'Answer = ',F10.2/)", {weight}));
    if (answers::endsWeights(weight)) break;
    given = true;
    if (answers::weightEffect(weight) == answers::WeightEffect::MakesPassive) weight = kSupplementaryWeight;
    readList(engine, weights, weight, word, plural);
  }
  if (!given) engine.printText(fmtio::write("(' No ',A,'-weights specified')", {word}));
}

}  // namespace engine
