#include "analysis/AnalysisType.h"
#include "analysis/AnswerLines.h"
#include "dialogue/ConDialogue.h"
#include "prepare/CovariableBasis.h"
#include "prepare/RoomStop.h"
#include "dialogue/SizeFit.h"
#include "core/EngineStop.h"
#include "input/InputAbort.h"
#include "analysis/NextAnalysisSteps.h"

namespace engine {
namespace {

// The environmental records with their eight leading values, named as the analysis named
// them: the weighted-average and the linear-combination sample scores of the four axes.
VariableTable withAxes(const VariableTable& env) {
  static const char* const kAxisLabels[] = {"SPEC AX1", "SPEC AX2", "SPEC AX3", "SPEC AX4",
                                            "ENVI AX1", "ENVI AX2", "ENVI AX3", "ENVI AX4"};
  VariableTable wide;
  wide.nvar = env.nvar + 8;
  for (const char* label : kAxisLabels) wide.labels.push_back(datafile::Label::fromText(label));
  wide.labels.insert(wide.labels.end(), env.labels.begin(), env.labels.end());
  wide.values = env.values;
  return wide;
}

// The sizes of a basis, to take back the columns added after them.
struct BasisSize {
  explicit BasisSize(const VariableTable& cov)
      : nvar(cov.nvar), labels(cov.labels.size()), numbers(cov.numbers.size()), values(cov.values.size()) {}
  void restore(VariableTable& cov) const {
    cov.nvar = nvar;
    cov.labels.resize(labels);
    cov.numbers.resize(numbers);
    cov.values.resize(values);
  }
  int nvar;
  std::size_t labels, numbers, values;
};

}  // namespace

bool addAxes(NextAnalysisCall& c) {
  Engine& e = c.engine;
  AnalysisOptions& o = c.options;
  VariableTable& cov = c.data.covariables;
  int count = answers::kMoreAxes.byDefault;
  e.console.line(" How many axes more?");
  askLogged(e, answers::kMoreAxes, count);
  e.console.text(answerEcho(count));
  e.printText(fmtio::write("(I5,' axes more asked for')", {count}));
  if (cov.nvar + count > e.dims.namax) {
    e.keepAnswers();
    stopForRoom(e, noRoomForCovariables(kCovariablesExceed, cov.nvar + count), 51);
  }

  const VariableTable source = overAllSamples(withAxes(c.data.environmental), c.data.nall);
  const BasisSize before(cov);
  AddCovarResult last = AddCovarResult::Added;
  // Canonical axes enter as their linear-combination scores, the others as their
  // weighted-average scores.
  for (int j = 1; j <= count; ++j)
    last = addCovar(e, j <= o.neigz ? -(j + 4) : -j, source, c.data.nall, cov, e.dims.nadat, c.weights);
  if (last != AddCovarResult::Added) {
    e.dropAnswers();
    if (e.console.automated()) e.console.stopMsg("No more ordination axes available", kConsoleOnlyStatus);
    if (e.console.library()) e.fail(52, "No more ordination axes available");
    // A refused answer is not recorded, in the CON file nor in the print file.
    e.console.text(" ***** There are no more ordination axes to extract *****\n ***** Please make another choice\n\n");
    before.restore(cov);
    c.run.answer = askNextStep(e, 3);
    return false;
  }
  e.keepAnswers();
  // Only now: a hybrid analysis that goes on without the axes keeps its canonical ones.
  if (analysisColumn(o.analysisNumber) == 3) o.neigz = 0;
  takeLeadingValues(c, false);
  c.run.extraAxes += count;
  c.run.answer = 1;
  return true;
}

}  // namespace engine
