/*
 * Keeps what the generalised linear and additive models share: the results of a fit, the binomial
 * totals and the family looked up from the options' code. SetData prepares the model, the derived
 * class fills in the results, and the functions here store, check, copy and hand them out. The
 * options belong to the derived class and are reached through CommonOptions, so a change of family
 * code takes effect only once SetupFamily has run.
 */
#include "models/glm/GlmOrGamModel.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/FormatText.h"

namespace models {

// The same calls read and write, so their order is the file's layout. A field added, dropped or
// moved here makes existing files unreadable.
void CGlmOrGamModel::Serialize(graph::Archive& ar) {
  CModel::Serialize(ar);
  ar.Io(fProbability);
  ar.Io(deviance);
  ar.Io(nullDeviance);
  ar.Io(residualDf);
  ar.Io(dataReady);
  ar.Io(dispersionFixed);
  ar.Io(f);
  ar.Io(aic);
  ar.Io(covariance23);
  ar.Io(dispersion);
  ar.Io(modelDf);
  for (int i = 0; i < kCoefficientSlots; ++i) {
    ar.Io(coefficients[i]);
    // The file's 4-byte word, as graph files have always held it, so that old files read and
    // files written here read in older programs.
    float stored = static_cast<float>(variances[i]);
    ar.Io(stored);
    // Copied back on loading only; doing so on saving would round the variance in memory to single
    // precision.
    if (ar.IsLoading()) variances[i] = stored;
  }
  bool hasTotals = totals_ != nullptr;
  ar.Io(hasTotals);
  // The vector must exist before its values are read into it. Loading a model without totals also
  // drops any held before.
  if (ar.IsLoading()) totals_ = hasTotals ? std::make_unique<std::vector<float>>() : nullptr;
  if (hasTotals) graph::SerializeFloatVector(*totals_, ar);
  std::int32_t count = static_cast<std::int32_t>(termNames.size());
  ar.IoCount(count, 1);
  // Sized to the stored count first, so that the loop below reads that many names.
  if (ar.IsLoading()) termNames.assign(static_cast<std::size_t>(count), std::string());
  for (std::string& name : termNames) ar.Io(name);
  graph::SerializeFloatVector(fitted, ar);
  graph::SerializeFloatVector(residuals, ar);
}

// Needs the base part loaded, as the case count comes from there. With 50 cases, fitted and
// residuals must both hold 50 values or both be empty, as in a model never fitted. A residualDf of
// -1 passes, since it marks a model without a fit.
void CGlmOrGamModel::CheckStoredFit() const {
  const auto n = static_cast<std::size_t>(CaseCount());
  const auto sized = [n](const std::vector<float>& v) { return v.empty() || v.size() == n; };
  const bool good = (!totals_ || totals_->size() == n) && sized(fitted) && sized(residuals) &&
                    fitted.size() == residuals.size() && termNames.size() <= kCoefficientSlots &&
                    std::isfinite(modelDf) && modelDf >= 0 && modelDf <= kCoefficientSlots &&
                    std::isfinite(residualDf) && residualDf <= static_cast<float>(n);
  if (!good) throw grapher::ArchiveError("A stored regression model's results do not fit its data");
}

bool CGlmOrGamModel::SetData(const graph::CDiagram& diagram, int responseId, int firstId, int secondId,
                             const grapher::CAvailability& cases, const std::vector<float>* weights,
                             const std::vector<std::uint8_t>* mask) {
  // Cleared first, so that data the base refuses leave a model that Fit turns away.
  dataReady = false;
  if (!CModel::SetData(diagram, responseId, firstId, secondId, cases, weights, mask)) return false;
  // Asked only after the base has taken the predictors, because the parameter count depends on
  // whether there is a second one. A design of 3 columns warns below 4 cases; the default count of
  // -1 gives a limit of 0 and so no warning.
  if (CaseCount() < GetParameterCount() + 1) {
    graph::ModelDiagnostics notes;
    notes.AddMessageBox(graph::ModelDiagnostic::Severity::Warning, "Insufficient number of observations for model estimation!",
               563);
    graph::ReportModelDiagnostics(notes, Messages(), ProjectLog());
  }
  SetupFamily();
  dataReady = true;
  // Below 1, this makes GetFittedRange refuse, so values fitted to the earlier data are not given
  // out for the new ones.
  modelDf = 0;
  return true;
}

int CGlmOrGamModel::WeightedCaseCount() const {
  if (!Weights()) return CaseCount();
  // Only weights of exactly 0 are left out: 10 cases with 3 zero weights count as 7.
  return CaseCount() - static_cast<int>(std::count(Weights()->begin(), Weights()->end(), 0.0f));
}

bool CGlmOrGamModel::UsesBinomialTotals() const {
  return CommonOptions().family == graph::kFamilyBinomial && CommonOptions().binomialTotalMode != graph::kBinarize;
}

bool CGlmOrGamModel::CheckBinomialTotals(graph::ModelDiagnostics& notes) const {
  // Missing totals are no error, as each case then counts as one trial.
  if (!UsesBinomialTotals() || !totals_ || totals_->size() == static_cast<std::size_t>(CaseCount())) return true;
  notes.AddMessageBoxAndLogLine(graph::ModelDiagnostic::Severity::Error,
                   grapher::Format("Cannot fit regression model: %i binomial totals given for %i cases!",
                                   static_cast<int>(totals_->size()), CaseCount()),
                   564, grapher::Format("Binomial totals do not match the cases of %s!\r\n", ResponseName().c_str()));
  return false;
}

bool CGlmOrGamModel::SetupFamily() {
  // An unknown code also drops the family held before, while dispersionFixed keeps its last value.
  family_ = FindGlmFamily(CommonOptions().family);
  if (!family_) return false;
  dispersionFixed = family_->dispersionFixed;
  return true;
}

// Call it after SetData, as the case count sets how many totals are kept. For 4 cases, 5 totals
// are cut to 4, while 3 stay 3 and CheckBinomialTotals then refuses the fit. Only the options'
// code turns binomial here; family_ follows at the next SetupFamily.
bool CGlmOrGamModel::SetBinomialTotals(const std::vector<float>& totals) {
  const auto n = std::min(totals.size(), static_cast<std::size_t>(CaseCount()));
  totals_ = std::make_unique<std::vector<float>>(totals.begin(), totals.begin() + static_cast<std::ptrdiff_t>(n));
  CommonOptions().family = graph::kFamilyBinomial;
  return true;
}

bool CGlmOrGamModel::SetFixedBinomialTotal(float total) {
  if (CaseCount() == 0) return false;
  totals_ = std::make_unique<std::vector<float>>(static_cast<std::size_t>(CaseCount()), total);
  CommonOptions().family = graph::kFamilyBinomial;
  return true;
}

bool CGlmOrGamModel::GetBinomialTotals(std::vector<float>& totals) const {
  // On false the caller's vector is left as it was.
  if (!totals_ || totals_->size() != static_cast<std::size_t>(CaseCount())) return false;
  totals = *totals_;
  return true;
}

bool CGlmOrGamModel::GetFittedRange(float& minimum, float& maximum, float& mean) const {
  // Matching the size to a case count above 1 also ensures that fitted is not empty, which the
  // dereferences and the division below depend on.
  if (!IsFitted() || CaseCount() <= 1 || modelDf < 1 || fitted.size() != static_cast<std::size_t>(CaseCount()))
    return false;
  const auto [lo, hi] = std::minmax_element(fitted.begin(), fitted.end());
  minimum = *lo;
  maximum = *hi;
  double sum = 0;
  for (float v : fitted) sum += v;
  mean = static_cast<float>(sum / fitted.size());
  return true;
}

bool CGlmOrGamModel::GetResiduals(std::vector<float>& fittedOut, std::vector<float>& residualsOut,
                                  const grapher::CAvailability*& cases) const {
  if (CaseCount() == 0) return false;
  fittedOut = fitted;
  residualsOut = residuals;
  // Both vectors come out with one value per case, padded with zeros, so a model that holds no
  // results gives all zeros rather than a failure.
  fittedOut.resize(static_cast<std::size_t>(CaseCount()), 0.0f);
  residualsOut.resize(static_cast<std::size_t>(CaseCount()), 0.0f);
  // Points to the model's own availability, so it is valid only as long as the model keeps it.
  cases = Cases();
  return true;
}

// Copies field by field, so a field added to the class has to be added here as well or clones lose
// it.
void CGlmOrGamModel::CopyTo(CGlmOrGamModel& other) const {
  CModel::CopyTo(other);
  other.dataReady = dataReady;
  other.deviance = deviance;
  other.nullDeviance = nullDeviance;
  other.dispersionFixed = dispersionFixed;
  other.dispersion = dispersion;
  other.residualDf = residualDf;
  other.modelDf = modelDf;
  other.termNames = termNames;
  other.fitted = fitted;
  other.residuals = residuals;
  other.aic = aic;
  other.f = f;
  other.fProbability = fProbability;
  std::copy(std::begin(coefficients), std::end(coefficients), other.coefficients);
  std::copy(std::begin(variances), std::end(variances), other.variances);
  other.covariance23 = covariance23;
  // Each model owns its totals, so they are duplicated, whereas the family pointer is simply
  // shared.
  other.totals_ = totals_ ? std::make_unique<std::vector<float>>(*totals_) : nullptr;
  other.family_ = family_;
}

}  // namespace models
