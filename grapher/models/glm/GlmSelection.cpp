// Stepwise selection of a generalised linear model among nested polynomial candidates, by
// nested-model F tests or by AIC, with the report the user may copy.
#include <cmath>
#include <limits>
#include <optional>

#include "models/glm/GlmModel.h"
#include "models/FitVerdict.h"
#include "models/ModelShell.h"
#include "models/SummaryText.h"
#include "models/numerics/Distributions.h"
#include "project/numeric/FormatText.h"

namespace models {

namespace {

using Severity = graph::ModelDiagnostic::Severity;

struct Candidate {
  GlmCandidate design;
  bool ok = false;
  int rank = -1;
  double deviance = 0, dispersion = 0, residualDf = 0;
  // Kept with its standard errors: the chosen candidate becomes the direct fit without a refit.
  IrlsResult fit;
  std::vector<std::string> terms;
};

// The report line's model text for a candidate, with the given tail of numbers.
std::string ModelLabel(const GlmCandidate& c, bool two, bool aic) {
  if (!two) {
    if (c.degree == 1) return aic ? "     X           " : "        X     ";
    return grapher::Format(aic ? " poly(X,%i)       " : "  poly(X,%i)   ", c.degree);
  }
  if (c.degree == 1) return aic ? "  X1 + X2        " : "    X1 + X2   ";
  return grapher::Format(aic ? "poly(X1%sX2), %i)  " : "poly(X1%sX2,%i) ", c.interaction ? "*" : "+", c.degree);
}

}  // namespace

bool CGlmModel::SelectStepwise(graph::ModelDiagnostics& notes) {
  SetupFamily();
  if (!CheckBinomialTotals(notes)) return false;
  const bool two = Second() != nullptr;
  // Kept from selection to selection on each thread, as the fits' own buffers are: fresh
  // case-sized results for every candidate cost more in page faults than the fits.
  thread_local std::vector<Candidate> candidates;
  const std::vector<GlmCandidate> designs = ListCandidates(options_.degree, options_.interaction, two);
  candidates.resize(designs.size());
  for (std::size_t j = 0; j < designs.size(); ++j) {
    Candidate& c = candidates[j];
    const GlmCandidate& design = designs[j];
    c.design = design;
    c.ok = false;
    c.rank = -1;
    c.deviance = c.dispersion = c.residualDf = 0;
    const std::string formula = Formula(design.degree, design.interaction);
    IrlsResult& fit = c.fit;
    const int columns = ParameterCount(two, design.degree, design.interaction);
    const bool built = columns > 0 && Family();
    const bool fitted = built && FitDesign(design.degree, design.interaction, false, fit, &c.terms, notes);
    if (fitted) NoteIrls(FitNames(), columns, fit, false, notes);
    // A fit that did not converge (separated data among them) is no candidate; the dispersion is
    // judged in the deviance's own unit.
    c.ok = fitted &&
           JudgeFit({fit.converged, fit.deviance, fit.devianceUnit, std::nullopt, fit.separated}) == FitVerdict::Sound &&
           fit.dispersion >= 1e-15 * fit.devianceUnit;
    if (c.ok) {
      c.rank = fit.rank;
      c.deviance = fit.deviance;
      c.dispersion = fit.dispersion;
      c.residualDf = fit.residualDf;
    } else {
      const std::string text = built ? grapher::Format("GLM Selection: estimation failed for model %s", formula.c_str())
                                     : grapher::Format("GLM Selection: design matrix setup failed for model %s!", formula.c_str());
      notes.AddMessageBoxAndLogLine(Severity::Warning, text, 557, text + "\r\n");
    }
  }
  if (!candidates[0].ok) {
    bool any = false;
    for (const Candidate& c : candidates) any = any || c.ok;
    notes.AddMessageBox(Severity::Error,
               any ? "Estimation of null model (with no predictor) failed!\r\nCannot continue without this reference model."
                   : "Failed to estimate any of the candidate models!\r\nCannot therefore continue with selection.",
               any ? 559 : 558);
    return false;
  }
  const std::string predictors =
      grapher::Format("Predictor%s %s%s%s", two ? "s:" : ":", FirstName().c_str(), two ? " + " : "", two ? SecondName().c_str() : "");
  std::size_t selected = 0;
  std::string report;
  if (options_.entryThreshold > 0) {
    report = grapher::Format("STEPWISE MODEL SELECTION BASED ON\r\nNESTED MODELS COMPARISON\r\nResponse: %s\r\n%s\r\n"
                    "Last model is the selected one\r\n    Model     Deviance   F      P\r\n"
                    "-----------------------------------------------\r\n  Null model  %8.2f   --    -- \r\n",
                    ResponseName().c_str(), predictors.c_str(), candidates[0].deviance);
    for (std::size_t j = 1; j < candidates.size(); ++j) {
      const Candidate& c = candidates[j];
      if (!c.ok) continue;
      if (c.deviance < 0 || !(c.dispersion > 0)) break;
      const Candidate& current = candidates[selected];
      const int df1 = c.rank - current.rank;
      if (df1 < 1) continue;  // a candidate no richer than the current model tests nothing
      const double f = ((current.deviance - c.deviance) / df1) / c.dispersion;
      const double p = FTestProbability(f, static_cast<float>(df1), static_cast<float>(c.residualDf));
      // An F below 0.1 never enters; like any other linear candidate that does not enter, a flat
      // linear term is passed over, so a symmetric hump still gets its quadratic tested.
      if (f < 0.1 || p > options_.entryThreshold) {
        if (c.design.degree == 1) continue;
        break;
      }
      selected = j;
      report += ModelLabel(c.design, two, false) + grapher::Format("%8.2f %5.1f  %8.6f\r\n", c.deviance, f, p);
    }
  } else {
    // A failed candidate has no AIC, so none is worse.
    const auto aicOf = [](const Candidate& c) {
      return c.ok ? c.deviance + 2 * c.rank * c.dispersion : std::numeric_limits<double>::infinity();
    };
    for (std::size_t j = 1; j < candidates.size(); ++j)
      if (aicOf(candidates[j]) < aicOf(candidates[selected])) selected = j;
    report = grapher::Format("AIC-BASED MODEL SELECTION\r\nResponse: %s\r\n%s\r\nSelected model is marked by asterisk\r\nAIC = %s\r\n"
                    "    Model           AIC   Deviance\r\n-------------------------------\r\n"
                    "%s Null model       %5.2f  %8.2f\r\n",
                    ResponseName().c_str(), predictors.c_str(), kAicFormula, selected == 0 ? "*" : " ", aicOf(candidates[0]),
                    candidates[0].deviance);
    for (std::size_t j = 1; j < candidates.size(); ++j) {
      const Candidate& c = candidates[j];
      if (!c.ok) continue;
      report += std::string(selected == j ? "* " : "  ") + ModelLabel(c.design, two, true) +
                grapher::Format("%5.2f  %8.2f\r\n", aicOf(c), c.deviance);
    }
  }
  // What the fits had to say comes before the report that sums them up.
  graph::ReportModelDiagnostics(notes, Messages(), ProjectLog());
  if (shell_->ShowModelSummary() && shell_->ShowReport(report) && !shell_->CopyToClipboard(report))
    notes.AddMessageBox(Severity::Warning, "Cannot copy model selection report onto Clipboard!", 560);
  options_.degree = candidates[selected].design.degree;
  options_.interaction = candidates[selected].design.interaction;
  options_.selection = false;
  return FitDirect(&candidates[selected].fit, &candidates[selected].terms, &candidates[0].fit, notes);
}

}  // namespace models
