#include <cstdlib>

#include "analysis/AnalysisOptionsDialogue.h"
#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "core/EngineStop.h"
#include "input/InputAbort.h"
#include "analysis/NextAnalysisSteps.h"

namespace engine {
namespace {

void askMonteCarlo(NextAnalysisCall& c) {
  Engine& e = c.engine;
  e.console.text(
      " *** Monte Carlo permutation test ***\n"
      "     0 = no significance test\n"
      "     1 = test of significance of first canonical axis\n"
      "     2 = test of significance of all canonical axes together\n"
      "     3 = both 1 and 2\n");
  askLogged(e, answers::kTestType, c.run.testType);
  e.console.text(answerEcho(c.run.testType));
  // With covariables the test keeps a covariable table for every variable in the work region.
  if (c.data.covariables.nvar > 0 && e.dims.namax * c.data.environmental.nvar > e.dims.nwork) {
    showAndPrint(e,
                 " **** WARNING **** internal data size too small\n"
                 " GRADIX continues with Monte Carlo test skipped.\n"
                 " If required, rerun GRADIX and change maximum data size in a long dialogue\n");
    c.run.testType = 0;
  }
}

enum class Refusal { None, NoEnvironmentalVariables, MethodSwitch };

// A later analysis keeps the kind of model the data were prepared for: no switch between
// linear and unimodal methods, nor between non-centred and centred linear ones. Only an
// analysis with canonical axes needs environmental variables.
Refusal refusalOf(int kept, const AnalysisOptions& o, int variables) {
  if (std::abs(kept - o.ity) > 5 || (kept + 0.5) / (o.ity + 0.5) < 0.1) return Refusal::MethodSwitch;
  if (o.neigz > 0 && variables == 0) return Refusal::NoEnvironmentalVariables;
  return Refusal::None;
}

void refuse(Engine& e, Refusal refusal) {
  Console& c = e.console;
  const bool method = refusal == Refusal::MethodSwitch;
  if (c.automated()) c.stopMsg("Failure of required action - quitting", kConsoleOnlyStatus);
  if (c.library()) {
    if (method)
      e.fail(57, "GRADIX cannot switch neither between PCA/RDA-methods and CA/DCA/CCA-methods nor between "
                 "noncentered PCA and centered PCA.");
    e.fail(58, "No environmental variables available.");
  }
  c.line(" *** ERROR ***");
  if (method) {
    c.line(" GRADIX cannot switch between PCA/RDA-methods and CA/DCA/CCA-methods");
    c.line(" nor between noncentered PCA and centered PCA");
  } else {
    c.line(" No environmental variables available");
  }
  c.line(" Please try again");
}

void askNewOptions(NextAnalysisCall& c) {
  AnalysisOptions& o = c.options;
  const int kept = o.ity;
  for (;;) {
    c.engine.holdAnswers();
    optDlg(c.engine, o, 1);
    const Refusal refusal = refusalOf(kept, o, c.data.environmental.nvar);
    if (refusal == Refusal::None) {
      c.engine.keepAnswers();
      return;
    }
    c.engine.dropAnswers();
    refuse(c.engine, refusal);
    o.ity = kept;
    o.analysisNumber = kept >= 0 ? 7 : 1;
  }
}

}  // namespace

void moreAnalyses(NextAnalysisCall& c) {
  takeLeadingValues(c, true);
  if (c.options.neigz > 0) {
    askMonteCarlo(c);
    if (c.run.testType != 0) return;
  }
  c.options.neigz = std::abs(c.options.neigz);
  bool changed = false;
  if (c.data.environmental.nvar > 0) {
    changed = moveToCovariables(c);
    if (c.run.answer == 0) return;
  }
  if (c.data.environmental.nvar > 0) changed = deleteVariables(c) || changed;
  // Changed variables: the next analysis runs with the options it has.
  if (!changed) askNewOptions(c);
}

}  // namespace engine
