/*
 * Runs a question loop that drops each number from the collector as soon as it is entered, with no
 * confirmation at the end.
 */
#include "input/SampleOmission.h"

#include "dialogue/ConDialogue.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {

void omitSamples(Engine& engine, SpeciesCollector& collector, int highestSample) {
  engine.console.text(
      fmtio::write("(1X,'Enter numbers (not names) of samples to be ','omitted'/1X,'One at a time, ending list with a "
                   "zero')"));
  bool named = false;
  for (;;) {
    int sample = 0;
    constexpr auto& question = answers::kOmittedSample;
    requireAnswer(engine, engine.dialogue.askInt(question.lo, sample, highestSample), question.status, question.refusal);
    engine.console.log(singleLine(fmtio::write(question.answerLine, {sample})));
    if (sample == 0) break;
    // Notes that a number was given, whether or not the collector held such a sample.
    named = true;
    showAndPrint(engine, fmtio::write("(1X,'Sample',I6,'  to be omitted')", {sample}));
    collector.drop(sample);
  }
  // Echoes the closing 0, on the screen alone.
  engine.console.text(fmtio::write("(1X,6X,I6)", {0}));
  if (!named) engine.print(" No samples omitted");
}

}  // namespace engine
