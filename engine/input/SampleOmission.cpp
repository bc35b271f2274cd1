#include "input/SampleOmission.h"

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
    requireAnswer(engine, engine.dialogue.askInt(0, sample, highestSample), 6,
                  "Error reading number of sample to omit");
    engine.console.log(singleLine(fmtio::write("(I6,' = sample number to be omitted')", {sample})));
    if (sample == 0) break;
    named = true;
    showAndPrint(engine, fmtio::write("(1X,'Sample',I6,'  to be omitted')", {sample}));
    collector.drop(sample);
  }
  engine.console.text(fmtio::write("(1X,6X,I6)", {0}));
  if (!named) engine.print(" No samples omitted");
}

}  // namespace engine
