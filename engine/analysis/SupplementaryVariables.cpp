#include <algorithm>
#include <cstdlib>

#include "analysis/AnswerLines.h"
#include "dialogue/ConDialogue.h"
#include "format/TerminalText.h"
#include "input/InputAbort.h"
#include "analysis/NextAnalysisSteps.h"
#include "input/VariableReader.h"

namespace engine {
namespace {

std::string askSupplementaryFile(Engine& e) {
  for (;;) {
    std::string name;
    OpenedFile opened;
    if (!e.dialogue.askFile(FileUse::Explanatory, name, " Type name of file with supplementary environmental variables",
                            &opened, true)) {
      // At the end of the CON file the question still records its (skipped) answer; a file
      // that does not open leaves no record.
      if (opened.name.empty()) e.fail(60, e.dialogue.fileFailure("Error opening file with supplem.variables"));
      e.fail(59, "Error reading supplem.vars.file name");
    }
    if (!name.empty()) return name;
  }
}

// Reads the file into the environmental table; the number of the first sample of the
// analysis that the file lacks, or 0.
int readSupplementary(NextAnalysisCall& c, const std::string& fileName) {
  Engine& e = c.engine;
  const SpeciesStore& species = c.data.species;
  const auto active = static_cast<std::size_t>(species.nsamp);
  std::vector<int> numbers(active);
  std::transform(species.isampno.begin(), species.isampno.begin() + static_cast<std::ptrdiff_t>(active),
                 numbers.begin(), [](int number) { return std::abs(number); });
  const std::vector<datafile::Label> labels(species.sampleLabels.begin(),
                                            species.sampleLabels.begin() + static_cast<std::ptrdiff_t>(active));
  readVars(e, numbers, labels, c.data.environmental, VariableKind::Environmental, fileName,
           {e.dims.nzmax, e.dims.nzdat});
  const auto missing = std::find_if(numbers.begin(), numbers.end(), [](int number) { return number < 0; });
  return missing == numbers.end() ? 0 : -*missing;
}

// True when another file is to be tried.
bool reportMissingSample(Engine& e, int sample) {
  showAndPrint(e, fmtio::write("(' *** ERROR ***'/' Sample number ',I6,' is missing')", {sample}));
  if (e.console.library())
    e.fail(61, singleLine(fmtio::write("('Sample number ',I6,' is in species data, but',"
                                       "' does not occur in the suppl. environment file')",
                                       {sample})));
  showAndPrint(e, " Type 1 if you want to try another file with supplementary variables\n");
  int again = 0;
  constexpr auto& question = answers::kAnotherSupplementaryFile;
  e.dialogue.askInt(question.lo, again, question.hi);
  // Logged like every other answer, so that a replay of the CON file stays in step.
  logAnswer(e, question.answerLine, {again});
  e.console.text(answerEcho(again));
  return again == 1;
}

}  // namespace

void supplementaryVariables(NextAnalysisCall& c) {
  Engine& e = c.engine;
  takeLeadingValues(c, c.run.answer == 3);
  for (;;) {
    const std::string fileName = askSupplementaryFile(e);
    e.print("");
    e.print(" File with supplementary variables: " + fmtio::terminalSafeName(fileName));
    e.print("");
    const int missing = readSupplementary(c, fileName);
    if (missing == 0) break;
    if (!reportMissingSample(e, missing)) {
      c.run.answer = 0;
      return;
    }
  }
  // A passive pass: the canonical axes stay those of the analysis before it.
  if (c.options.neigz > 0) c.options.neigz = -c.options.neigz;
}

}  // namespace engine
