// AIC selection of the degrees of freedom of an additive model's smooth terms, with the report
// the user may copy.
#include <cmath>
#include <limits>
#include <optional>

#include "models/gam/GamModel.h"
#include "models/FitVerdict.h"
#include "models/ModelShell.h"
#include "models/SummaryText.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"

namespace models {

namespace {

using Severity = graph::ModelDiagnostic::Severity;

// The AIC of a candidate that failed, and of a null model not yet known: no AIC at all.
constexpr double kNoAic = std::numeric_limits<double>::infinity();

std::string DfText(double df) {
  std::string text = grapher::Format("%.1f", df);
  grapher::TrimTrailingZeros(text);
  return text;
}

}  // namespace

std::vector<double> CandidateDf(double df) {
  std::vector<double> list;
  for (int v = 1; v <= df && list.size() < 7; ++v) list.push_back(v);
  if (list.size() <= 5 && df - (list.empty() ? 0 : list.back()) > 0.09) list.push_back(df);
  return list;
}

bool CGamModel::SelectAIC(graph::ModelDiagnostics& notes) {
  if (CaseCount() <= 1) return false;
  SetupFamily();
  if (!Family() || !CheckBinomialTotals(notes)) return false;
  const bool two = Second() != nullptr;
  const std::vector<double> firstList = CandidateDf(options_.df1);
  // With one predictor the single 2 only makes the nested loop run once per first value; it enters
  // neither the parameter count, the report nor options_.df2.
  const std::vector<double> secondList = two ? CandidateDf(options_.df2) : std::vector<double>{2};
  struct Candidate {
    double df1, df2, aic = kNoAic;
  };
  std::vector<Candidate> candidates;
  for (double d1 : firstList)
    for (double d2 : secondList) candidates.push_back({d1, d2});

  double nullAic = kNoAic;
  bool any = false;
  // A candidate that is passed over stays in the list with its infinite AIC, so indices stay
  // aligned and the report can skip it.
  for (Candidate& c : candidates) {
    const std::string formula = FormatFormula(c.df1, c.df2);
    AdditiveResult fit;
    if (!FitAdditive(PrepareInput(c.df1, c.df2, nullptr, nullptr), fit, notes)) {
      notes.AddLogLine(Severity::Error, "GAM selection: estimation failed for: " + formula + "\r\n");
      continue;
    }
    const FitVerdict verdict = JudgeFit({fit.converged, fit.deviance, fit.devianceUnit, std::nullopt});
    if (verdict == FitVerdict::NotConverged) {
      notes.AddLogLine(Severity::Error, "GAM selection: no convergence for: " + formula + "\r\n");
      continue;
    }
    if (verdict == FitVerdict::NegativeDeviance) {
      notes.AddLogLine(Severity::Error, "GAM selection: negative deviance estimate for: " + formula + "\r\n");
      continue;
    }
    any = true;
    // The intercept counts as 1, and the fraction is cut after each term, not once at the end: 2.5
    // and 1.5 give 3, then 4, not 5.
    const double k = two ? std::trunc(std::trunc(1 + c.df1) + c.df2) : std::trunc(1 + c.df1);
    c.aic = fit.deviance + 2 * k * fit.dispersion;
    // The null model has one parameter, hence one 2 * dispersion. The first accepted fit with a
    // usable null deviance sets the value, with that fit's dispersion; later fits leave it alone.
    if (nullAic == kNoAic && fit.nullDeviance >= 0) nullAic = fit.nullDeviance + 2 * fit.dispersion;
  }
  if (!any) {
    notes.AddMessageBox(Severity::Error,
               grapher::Format("%s: No additive model was successfully fitted!", ResponseName().c_str()), 0);
    return false;
  }
  // An infinite null AIC could never be below a candidate's, so the comparison further down would
  // mean nothing.
  if (!std::isfinite(nullAic)) {
    notes.AddMessageBox(Severity::Error,
               grapher::Format("%s: Cannot estimate reliably the null model deviance!", ResponseName().c_str()), 0);
    return false;
  }
  // Index 0 may be a failed candidate; its infinite AIC loses to any finite one. The strict
  // comparison keeps the earlier of equals, which is the one with the smaller first, then smaller
  // second, degrees of freedom.
  std::size_t best = 0;
  for (std::size_t j = 1; j < candidates.size(); ++j)
    if (candidates[j].aic < candidates[best].aic) best = j;
  if (nullAic < candidates[best].aic) {
    const std::string text = grapher::Format(
        "Response: %s\r\n No candidate Additive Model had AIC value\r\n lower than the null model!", ResponseName().c_str());
    notes.AddMessageBoxAndLogLine(Severity::Information, text, 551, text + "\r\n");
    return false;
  }

  std::string report = grapher::Format(
      "AIC-BASED MODEL SELECTION\r\nResponse: %s\r\nPredictor%s %s%s%s\r\nSelected model is marked by asterisk\r\nAIC = %s\r\n"
      "    Model           AIC\r\n------------------------\r\n Null model       %6.2f\r\n",
      ResponseName().c_str(), two ? "s:" : ":", FirstName().c_str(), two ? " + " : "", two ? SecondName().c_str() : "",
      kAicFormula, nullAic);
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    const Candidate& c = candidates[j];
    if (!std::isfinite(c.aic)) continue;
    report += j == best ? "* " : "  ";
    report += two ? grapher::Format("s(X1,%s)+s(X2,%s) %6.2f\r\n", DfText(c.df1).c_str(), DfText(c.df2).c_str(), c.aic)
                  : grapher::Format("  s(X,%s)        %6.2f\r\n", DfText(c.df1).c_str(), c.aic);
  }
  // What the fits had to say comes before the report that sums them up.
  graph::ReportModelDiagnostics(notes, Messages(), ProjectLog());
  // The copy is tried only after the report was shown and ShowReport returned true. Its warning
  // joins notes after the reporting call above, so that call does not cover it.
  if (shell_->ShowModelSummary() && shell_->ShowReport(report) && !shell_->CopyToClipboard(report))
    notes.AddMessageBox(Severity::Warning, "Cannot copy the model selection report to Clipboard!", 552);

  // Until here the options held the upper limits of the search; now they hold the chosen values,
  // and FitDirect fits the model anew because the candidates' fits were local to the loop.
  options_.df1 = static_cast<float>(candidates[best].df1);
  if (two) options_.df2 = static_cast<float>(candidates[best].df2);
  options_.selection = false;
  return FitDirect(notes);
}

}  // namespace models
