#include "driver/AnalysisDriver.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "analysis/AnalysisOptionsDialogue.h"
#include "driver/AxisStage.h"
#include "prepare/CovariableBasis.h"
#include "prepare/DimCheck.h"
#include "Engine.h"
#include "core/EngineStop.h"
#include "driver/EnvironmentStage.h"
#include "format/TerminalText.h"
#include "prepare/ErrorVarianceWeights.h"
#include "driver/MonteCarloStage.h"
#include "io/OpenFile.h"
#include "output/OutputOptions.h"
#include "driver/ResultTables.h"
#include "driver/RunRegression.h"
#include "driver/SelectionStage.h"
#include "input/InputAbort.h"
#include "input/SampleSplit.h"
#include "output/SpecEnvTable.h"
#include "input/SpeciesReader.h"
#include "ordination/SpeciesRegression.h"
#include "ordination/Summary.h"
#include "input/TransformDialogue.h"
#include "input/VariableReader.h"

namespace engine {
namespace {

// An explanatory-variable file is opened (asking again at the terminal) and read.
void readExplanatory(Engine& e, AnalysisRun& run, std::string& name, bool covariables) {
  if (name.empty()) return;
  e.caller().progress(covariables ? "Reading covariables data..." : "Reading env. variables data...");
  const OpenedFile file = openForReading(e.console, name);
  if (!file.opened) {
    if (e.console.library())
      e.fail(covariables ? 111 : 112,
             std::string(covariables ? "Error opening covariable data file" : "Error opening env.variables data file") +
                 ": " + fmtio::terminalSafeName(name) + (file.failure.empty() ? "" : ": " + file.failure));
    return;
  }
  name = file.name;
  if (covariables) readCovariables(e, run.data, name);
  else readEnvironmental(e, run.data, name);
}

// A: the options, the data, the weights and the preparation of the species data.
void setUp(Engine& e, AnalysisRun& run) {
  optDlg(e, run.options, 0);
  e.caller().progress("Reading species data...");
  readSpec(e, run.data, run.options);
  readExplanatory(e, run, e.settings.covariableFile, true);
  readExplanatory(e, run, e.settings.environmentalFile, false);
  e.caller().progress("Processing data...");
  transDlg(e, run.data, run.options);
  run.errorVariancePending = run.options.speciesStandardisation == 2;
  actPass(e, run.data);
  if (run.data.covariables.nvar > 0) alignSamp(run.data);
  AnalysisData& d = run.data;
  const DimCheckSizes sizes{d.species.nsamp, d.nall, d.covariables.nvar, d.environmental.nvar, run.options.ity};
  dimCheckSamples(e, sizes);
  dimCheckActiveSamples(e, sizes);
  run.st = standard(e, d, run.options);
  covColl(e, d.covariables, d.species.nsamp, d.nall, run.st.p);
  dimCheckVariables(e, {d.species.nsamp, d.nall, d.covariables.nvar, d.environmental.nvar, run.options.ity});
}

// R: the species regressed on the environmental variables, with the rows of the
// environment-by-species table on the first analysis.
void regressSpecies(Engine& e, AnalysisRun& run) {
  std::ofstream* table = e.files.specEnv.stream.get();
  const bool first = run.next.answer == 0 && table && e.settings.solLevel == 2;
  const AnalysisData& d = run.data;
  if (first)
    writeSpecEnvHeader(*table, {run.options.analysisNumber, run.env.q, d.species.nspec, d.covariables.nvar});
  const SpeciesFit fit = regSpec(e, regressionData(run), run.env.values, run.env.q, run.env.inverseNormalised, first);
  run.sumCanonical = fit.total / run.st.grandTotal;
  run.fittedOnEnvironment = fit.species;
  if (first) {
    writeSpecEnvClosing(*table, d.species.speciesLabels, d.environmental.labels);
    e.settings.solLevel = 1;
  }
}

// The variance left after the covariables, per species and in all.
ResidualTotal residual(const AnalysisRun& run) {
  return totVar(regressionData(run), run.st.total, run.data.covariables.values, run.data.nall,
                run.data.covariables.nvar);
}

// The species weighted by their error variance, once, after their regression on the
// environmental variables (without which there is no fit to weight by).
void weighByErrorVariance(Engine& e, AnalysisRun& run) {
  if (!run.errorVariancePending) return;
  const ResidualTotal left = residual(run);
  double canonical = run.sumCanonical;
  errVarWt(e, run.data, run.st, {run.fittedOnEnvironment, left.species}, canonical);
  run.sumCanonical = canonical;
  run.errorVariancePending = false;
}

// The score sets of a pass that extracted its axes: the extraction's scores, the canonical
// coefficients, x and the species table to be filled by the summary.
void extractedScores(AnalysisRun& run) {
  const AnalysisData& d = run.data;
  AxisScores& sc = run.scores;
  const auto nall = static_cast<std::size_t>(d.nall), n = static_cast<std::size_t>(d.species.nsamp);
  const auto m = static_cast<std::size_t>(d.species.nspec), q = static_cast<std::size_t>(run.env.q);
  for (std::size_t k = 0; k < 4; ++k) {
    const AxisResult& a = sc.axes[k];
    sc.x[k].assign(nall, 0.0);
    sc.z[k].assign(a.x.begin(), a.x.end());
    sc.z[k].resize(n, 0.0);
    sc.b[k].assign(q, 0.0);
    for (std::size_t j = 0; j < q && j < a.canonical.size(); ++j) sc.b[k][j] = a.canonical[j];
    sc.u[k].assign(a.u.begin(), a.u.end());
    sc.u[k].resize(m, 0.0);
  }
  sc.speciesTable.assign(m * 4, 0.0);
}

// A passive pass works on the scaled scores of the analysis before it, which the
// next-analysis dialogue split off the environmental records: in answer 2 x and z are the
// weighted-average and linear-combination scores; in answer 3 z holds the weighted-average
// scores, which the summary regresses on the supplementary variables. Species scores and
// table stay as they were.
void passiveScores(AnalysisRun& run) {
  const AnalysisData& d = run.data;
  AxisScores& sc = run.scores;
  const auto nall = static_cast<std::size_t>(d.nall), q = static_cast<std::size_t>(run.env.q);
  for (std::size_t k = 0; k < 4; ++k) {
    sc.x[k] = run.next.secondGroup[k];
    sc.x[k].resize(nall, 0.0);
    sc.z[k] = run.next.firstGroup[k];
    sc.b[k].assign(q, 0.0);
  }
  // The axes were made without the supplementary variables: none is orthogonal to them.
  run.spannedAxes = 4;
}

// S: the summary of the axes, then the result tables.
void summariseAndWrite(Engine& e, AnalysisRun& run) {
  AnalysisData& d = run.data;
  AxisScores& sc = run.scores;
  const auto nall = static_cast<std::size_t>(d.nall);
  if (run.next.answer == 2 || run.next.answer == 3) passiveScores(run);
  else extractedScores(run);

  const AnalysisOptions& o = run.options;
  SummarySettings settings;
  settings.nextAnswer = run.next.answer;
  settings.testType = run.next.testType;
  settings.ity = o.ity;
  settings.neigz = o.neigz;
  settings.iord = o.iord;
  settings.jord = o.jord;
  settings.scaling = o.scaling;
  settings.rescalings = o.detrending.rescalingPasses;
  settings.biplotAxes = o.biplotAxes;
  settings.correlationOutput = run.correlationOutput;
  settings.diagnostics = o.diagnostics;
  settings.spannedAxes = run.spannedAxes;
  settings.environmentalCapacity = e.dims.nzdat;
  settings.passiveCapacity = e.partition.workRegionLength;

  SummaryData data;
  data.n = d.nall;
  data.nAct = d.species.nsamp;
  data.m = d.species.nspec;
  data.q = run.env.q;
  data.qModel = run.env.q;
  data.covariables = run.covariablesPerAxis;
  data.data = d.species.runs();
  data.sampleTotals = run.st.s;
  data.sampleWeights = run.st.p;
  data.speciesTotals = run.st.t;
  data.fittedSpecies = run.st.fitted;
  data.speciesWeights = run.st.q;
  data.speciesShares = run.st.v;
  data.grandTotal = run.st.grandTotal;
  data.basis = d.covariables.values;
  data.basisLd = d.nall;
  data.environmental = run.env.values;
  data.inverse = run.env.inverseRaw;
  for (std::size_t k = 0; k < 4; ++k) {
    data.eigenvalues[k] = sc.axes[k].eigenvalue;
    data.gradientLengths[k] = sc.axes[k].gradientLength;
  }
  data.total = run.st.total;
  data.sumEigenvalues = run.sumEigenvalues;
  data.sumCanonical = run.sumCanonical;
  data.means = d.environmental.means;
  data.sds = d.environmental.sds;
  data.inflation = run.env.inflation;
  data.numbers = d.environmental.numbers;
  data.labels = d.environmental.labels;
  const SummaryResult result = summary(e, settings, data, sc.sets(), sc.speciesTable);
  run.options.neigz = result.neigz;

  ResultItemsQuestion question;
  question.title = " Ordination results";
  question.solLevel = e.settings.solLevel;
  question.nextAnalysis = run.next.answer;
  question.environmentalVariables = run.env.q;
  question.samples = d.species.nsamp;
  const ResultCodes codes = outDlg(e, question);
  if (std::any_of(codes.begin(), codes.end(), [](int code) { return code != 0; })) run.tablesAsked = true;
  e.caller().progress("Storing analysis results ...");
  e.beginResults();
  writeResultTables(e, run, result, codes);
  e.flushFiles();
  // The next analysis starts from the covariables alone, without the detrending terms.
  d.covariables.nvar = run.realCovariables;
  d.covariables.values.resize(static_cast<std::size_t>(run.realCovariables) * nall);
}

// The eight values of the pass in front of every active sample's environmental record, as
// the next-analysis dialogue takes them apart.
void widenEnvironment(AnalysisRun& run) {
  VariableTable& env = run.data.environmental;
  const auto n = static_cast<std::size_t>(run.data.species.nsamp), q = static_cast<std::size_t>(env.nvar);
  std::vector<double> wide;
  wide.reserve(n * (q + 8));
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < 4; ++k) wide.push_back(run.scores.x[k][i]);
    for (std::size_t k = 0; k < 4; ++k) wide.push_back(run.scores.z[k][i]);
    for (std::size_t j = 0; j < q; ++j) wide.push_back(env.values[i * q + j]);
  }
  env.values = std::move(wide);
}

// How a constrained analysis lost every explanatory variable.
enum class Lost { Negligible, DeletedOrMoved, NoneSelected };

// A constrained analysis that has lost every explanatory variable would be another analysis,
// an unconstrained one, than its answers ask for: both builds stop, saying why.
[[noreturn]] void stopUnconstrained(Engine& e, Lost lost) {
  const std::string why = lost == Lost::Negligible       ? "every environmental variable has negligible variance"
                          : lost == Lost::DeletedOrMoved ? "every environmental variable was deleted or made a covariable"
                                                         : "the selection took none of the environmental variables";
  const std::string message = "No explanatory variables remained: " + why;
  stopInput(e, " ***** " + message + "\n", 128, message);
}

// A run that sends no result table anywhere (one that only tests, or only shows its summary)
// is complete; the notice tells that the print and SOL files hold no tables of this run.
void endRun(Engine& e, const AnalysisRun& run) {
  if (!run.tablesAsked) e.showAndPrint(" *** No result tables written: every output option was 0\n");
}

}  // namespace

void driver(Engine& e) {
  AnalysisRun run;
  run.correlationOutput = e.settings.correlationOutput;
  setUp(e, run);
  for (;;) {
    AnalysisData& d = run.data;
    if (run.next.answer != 1) d.environmental.asRead = d.environmental.values;
    const bool hadEnvironment = d.environmental.nvar > 0;
    const bool haveEnvironment = hadEnvironment && prepareEnvironment(e, run);
    const bool constrained = run.options.neigz > 0 || run.options.forwardSelection > 0;
    const bool passive = run.next.answer == 2;
    if (!haveEnvironment) {
      if (constrained)
        stopUnconstrained(e, hadEnvironment           ? Lost::Negligible
                             : run.next.answer == 1 ? Lost::DeletedOrMoved
                                                    : Lost::NoneSelected);
      run.env = PreparedEnvironment{};
      run.options.neigz = 0;
      run.options.forwardSelection = 0;
    } else if (constrained && !passive && run.env.independent == 0) {
      // Every variable left is collinear with the covariables (what they leave of it is below
      // the sweep's tolerance): none spans a canonical axis.
      stopUnconstrained(e, run.next.answer == 1 ? Lost::DeletedOrMoved : Lost::Negligible);
    }
    if (haveEnvironment && !passive) {
      regressSpecies(e, run);
      weighByErrorVariance(e, run);
    }
    if (!passive) {
      const ResidualTotal left = residual(run);
      run.sumEigenvalues = left.total;
      run.fittedOnCovariables = left.species;
      if (run.options.forwardSelection >= 1 && run.options.forwardSelection <= 3) {
        forwardSelection(e, run);
        if (d.environmental.nvar == 0) stopUnconstrained(e, Lost::NoneSelected);
        continue;  // the environmental stage again, with the chosen variables
      }
      if (run.next.answer != 3) {
        e.caller().progress("Calculating ordination scores...");
        extractAxes(e, run);
      }
    }
    summariseAndWrite(e, run);

    // After a Monte Carlo test the question of what comes next is asked again.
    for (;;) {
      widenEnvironment(run);
      nextDlg(e, run.options, d, run.st.p, run.next);
      if (run.next.testType == 0) break;
      monteCarloTest(e, run);
    }
    if (run.next.answer <= 0) return endRun(e, run);
  }
}

}  // namespace engine
