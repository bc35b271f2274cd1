/*
 * Reads a data file into a table through one reader call used twice: a probe gives the counts and
 * any warning, then a second pass fills the values and marks the samples it found. The names and
 * marks are sized by the probe's counts, so the checks on these come first. A failed check leaves
 * by CalculationStop, and the table is returned only when both passes agree.
 */
#include "distord/core/SourceData.h"

#include <algorithm>

#include "distord/core/Allocation.h"
#include "distord/core/CalculationStop.h"
#include "common/DataFileCall.h"
#include "datafilewriter/Printed.h"

namespace distord {

SampleTable readSourceData(const std::string& path, GradDatDEntry reader, platform::UserPrompt& prompt,
                           platform::WorkProgress& progress) {
  progress.report(kReadingStage, 0.0);
  // The reader takes the name from a fixed field: a longer path is refused, never cut.
  if (path.size() > static_cast<std::size_t>(tools::kFileNameField))
    throw CalculationStop(formatting::printed("The path of the input file is longer than %i characters!", tools::kFileNameField));
  std::optional<tools::DataFileCall> call = tools::DataFileCall::prepare(reader, path);
  if (!call) throw CalculationStop("");  // no room for the labels: the read fails without a message

  int samples = 0, variables = 0;
  if (!call->probe(samples, variables))
    throw CalculationStop("Error reading source datafile:\r\n" + path + "\r\n" + call->message());
  // A message after a successful probe is a warning: the user is told and the reading goes on.
  if (const std::string warning = call->message(); !warning.empty())
    prompt.tell("Source datafile:\r\n" + path + "\r\n" + warning, platform::MessageIcon::Warning);
  // The smallest table accepted is 3 samples by 2 variables. Zero or negative counts stop here
  // too, before they are cast to unsigned sizes below.
  if (variables < 2 || samples < 3)
    throw CalculationStop(formatting::printed("Data too small (%i samples X %i variables)!", samples, variables));

  SampleTable table;
  table.samples = samples;
  table.species = variables;
  try {
    table.names.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) table.names.push_back(call->sampleName(i));
  } catch (const std::bad_alloc&) {
    throw CalculationStop("Out of memory allocating space for sample names!");
  }

  progress.report(kReadingStage, 0.5);
  std::vector<int> present =
      zeroedArray<int>(static_cast<std::size_t>(samples), 1, "Out of memory allocating space for data(2)!");
  // Copies go to the second pass, so that the probe's counts remain to be compared with what it
  // found.
  int samplesAgain = samples, variablesAgain = variables;
  switch (call->readValues(path, samplesAgain, variablesAgain, table.values, present)) {
    case tools::DataFileCall::ValueRead::OutOfMemory:
      throw CalculationStop("Out of memory allocating space for data(1)!");
    case tools::DataFileCall::ValueRead::Failed:
      throw CalculationStop("Error parsing data the second time:\r\n" + call->message());
    case tools::DataFileCall::ValueRead::Read:
      break;
  }
  // The names and marks follow the first counts, so a file that changed between the passes cannot
  // be used.
  if (samplesAgain != samples || variablesAgain != variables)
    throw CalculationStop("Error parsing data the second time:\r\n" +
                          formatting::printed("the file now holds %i samples and %i variables, not %i and %i!", samplesAgain,
                                  variablesAgain, samples, variables));
  // The reader stores the rows of the samples it finds one after another: with a gap in the
  // sample numbers, row i would not be sample i.
  const auto missing = std::count(present.begin(), present.end(), 0);
  // With four samples and the third unmarked, the values of the fourth would lie in the third row,
  // under the wrong name.
  if (missing > 0)
    throw CalculationStop(formatting::printed("The sequence of samples is not contiguous, with %i samples missing\r\n"
                                  "Distord cannot analyse such a datafile!",
                                  static_cast<int>(missing)));
  return table;
}

}  // namespace distord
