/*
 * Lets the user take environmental variables out of the next analysis, either by turning them into
 * covariables or by deleting them. Both dialogues read one number at a time until 0 and remove
 * variables through delEnv. Their result tells moreAnalyses whether the variables changed, in
 * which case it skips the questions about new options.
 */
#include <algorithm>
#include <vector>

#include "analysis/AnswerLines.h"
#include "dialogue/ConDialogue.h"
#include "prepare/CovariableBasis.h"
#include "prepare/RoomStop.h"
#include "dialogue/SizeFit.h"
#include "analysis/EnvironmentalDeletion.h"
#include "input/InputAbort.h"
#include "numeric/Kernels.h"
#include "analysis/NextAnalysisSteps.h"

namespace engine {
namespace {

// The added variable, the last column of the basis, made orthogonal to the columns before
// it and scaled to unit norm. False when nothing of it remains (it lies in the space of the
// other covariables); the column is then taken off again.
bool orthonormaliseLast(VariableTable& cov, int nAll, std::span<const double> weights) {
  const auto n = static_cast<std::size_t>(nAll);
  const int k = cov.nvar - 1;
  // The basis is stored column after column: with nAll 50 and nvar 4, k is 3 and the last column
  // starts at value 150.
  const auto start = cov.values.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(k) * n);
  std::vector<double> x(start, start + static_cast<std::ptrdiff_t>(n));
  orthog(x, cov.values, nAll, k, {}, weights);
  if (wnorm(x, weights)) {
    cov.nvar = k;
    cov.labels.pop_back();
    cov.numbers.pop_back();
    cov.values.resize(static_cast<std::size_t>(k) * n);
    return false;
  }
  putcol(x, k, cov.values, nAll);
  return true;
}

}  // namespace

bool moveToCovariables(NextAnalysisCall& c) {
  Engine& e = c.engine;
  VariableTable& cov = c.data.covariables;
  VariableTable& env = c.data.environmental;
  e.console.line(" Enter numbers (not names) of environmental variables");
  e.console.line(" to be turned into covariables, one at a line. Press RETURN to continue");
  // A copy padded with zeros to nall records; env itself stays whole until the loop has ended, so
  // each number is looked up in the same table.
  const VariableTable source = overAllSamples(env, c.data.nall);

  std::vector<int> moved;
  for (;;) {
    int variable = 0;
    askLogged(e, answers::within(answers::kToCovariable, 0, c.highestNumber), variable);
    e.console.text(answerEcho(variable));
    if (variable == 0) break;
    if (cov.nvar >= e.dims.namax) stopForRoom(e, noRoomForCovariables(kCovariablesExceed, cov.nvar + 1), 55);
    e.console.text(fmtio::write("(' Variable ',I5,' to covariables')", {variable}));
    const AddCovarResult result = addCovar(e, variable, source, c.data.nall, cov, e.dims.nadat, c.weights);
    if (result == AddCovarResult::Added && !orthonormaliseLast(cov, c.data.nall, c.weights))
      showAndPrint(e, fmtio::write("(' Environmental variable ',I3,' collinear',' whence ignored as covariable')",
                                   {variable}));
    // A collinear variable adds nothing to the basis but still leaves the environmental data, also
    // when orthonormaliseLast has just taken its column off again.
    if (result == AddCovarResult::Added || result == AddCovarResult::Collinear) moved.push_back(variable);
  }
  // A variable named twice is moved once.
  std::sort(moved.begin(), moved.end());
  // Needs the sort above, since unique drops only neighbouring equals. A repeated number would
  // make delEnv report a variable that is already gone.
  moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
  for (int variable : moved) delEnv(e, variable, env);
  return !moved.empty();
}

bool deleteVariables(NextAnalysisCall& c) {
  Engine& e = c.engine;
  VariableTable& env = c.data.environmental;
  e.console.line(" Enter numbers (not names) of environmental variables to be deleted");
  e.console.line(" One at a line. Press RETURN to continue");
  bool deleted = false;
  for (;;) {
    int variable = 0;
    askLogged(e, answers::within(answers::kDeletedVariable, 0, c.highestNumber), variable);
    if (variable == 0) break;
    // delEnv stands first so that it runs even when deleted is already true.
    deleted = delEnv(e, variable, env) || deleted;
    // Tested after each deletion: a table that starts with two or more variables keeps at least
    // one.
    if (env.nvar <= 1) break;
  }
  return deleted;
}

}  // namespace engine
