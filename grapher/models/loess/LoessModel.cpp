/*
 * Fits a local regression curve or surface through libloess.so, whose C structure holds the data,
 * the settings and the results between calls. SetData checks the cases and fills that structure by
 * way of Setup, Fit runs the library on it, and prediction, range, residuals and summary read it
 * after asking IsFitted. New settings drop the fit but keep the data. A model loaded from an
 * archive is set up at once but fitted when first asked for, so const methods write to the
 * structure too.
 */
#include "models/loess/LoessModel.h"

#include <cmath>

#include "graph/geometry/RoundNearest.h"
#include "graph/plotbase/ModelDiagnostics.h"
#include "models/loess/LoessLibrary.h"
#include "models/ModelShell.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/VectorStats.h"
#include "project/ProjectLog.h"

namespace models {

namespace {

using Severity = graph::ModelDiagnostic::Severity;

constexpr int kLibraryErrorHelp = 632;

// The library is needed from set-up on; without it the message names the file and the
// loader's reason, in a box and in the project's log.
const LoessEntries* Library(grapher::UserMessages& messages, grapher::ProjectLogSink& log) {
  std::string error;
  const LoessEntries* entries = LoessLibrary(error);
  if (!entries) {
    graph::ModelDiagnostics notes;
    notes.AddMessageBoxAndLogLine(Severity::Error, error, kLibraryErrorHelp, error + "\r\n");
    graph::ReportModelDiagnostics(notes, messages, log);
  }
  return entries;
}

// With the library loaded the reason is its own error text, otherwise the loader's. Unlike
// Library(), this writes nothing to the project's log.
void ShowLibraryError(grapher::UserMessages& messages) {
  std::string error;
  const LoessEntries* entries = LoessLibrary(error);
  const std::string reason = entries ? entries->error() : error;
  graph::ShowModelMessage(Severity::Error, "Error in LOESS library:\r\n" + reason, kLibraryErrorHelp, messages);
}

// Coefficients of one local polynomial: a curve has 2 (constant, slope) or 3 with the square; a
// surface has 3, or 6 with two squares and the cross product. Any degree other than 2 counts as
// linear.
int LocalParameters(const graph::LoessOptions& options, bool twoPredictors) {
  if (twoPredictors) return options.degree == 2 ? 6 : 3;
  return options.degree == 2 ? 3 : 2;
}

// A missing second predictor gives 0, so the larger count taken in SetData is then the first
// predictor's.
int DistinctCount(const std::vector<float>* values) {
  if (!values || values->empty()) return 0;
  int count = 0;
  float lo = 0, hi = 0;
  grapher::CountDistinctValues(*values, count, lo, hi);
  return count;
}

}  // namespace

// SetData wants more cases than this. Adding 0.5 before rounding mostly rounds up: a curve of
// degree 2 with span 0.5 gives 1.2 * 3 / 0.5 = 7.2, then 7.7, so 8, and the fit needs at least 9
// cases.
int LoessCaseThreshold(const graph::LoessOptions& options, bool twoPredictors) {
  return graph::RoundNearest(1.2 * LocalParameters(options, twoPredictors) / options.span + 0.5);
}

CLoessModel::CLoessModel(ModelShell& shell) : shell_(&shell), options_(shell.DefaultLoessOptions()) {
  options_.Limit();
}

CLoessModel::~CLoessModel() { Release(); }

// setUp_ tells whether the structure holds memory of the library's. Clearing both afterwards lets
// this run again, as it does when Setup follows a release or the destructor comes last.
void CLoessModel::Release() {
  if (setUp_) {
    std::string error;
    if (const LoessEntries* entries = LoessLibrary(error)) entries->free(&structure_);
  }
  structure_ = loess_struct{};
  setUp_ = false;
  fitOnDemand_ = false;
}

void CLoessModel::Serialize(graph::Archive& ar) {
  CModel::Serialize(ar);
  options_.Serialize(ar);
  bool setUp = setUp_;
  ar.Io(setUp);
  if (!ar.IsLoading()) return;
  const graph::LoessOptions stored = options_;
  // Limit() on a copy must change neither degree nor span; otherwise loading stops instead of
  // fitting a model that differs from the stored one.
  graph::LoessOptions limited = stored;
  limited.Limit();
  if (limited.degree != stored.degree || limited.span != stored.span)
    throw grapher::ArchiveError("A stored loess model's options are out of range");
  // Needed even when the archived model was not set up, as the old structure would still hold the
  // previous data. fitOnDemand_ is set after Setup(), which clears it.
  Release();
  // Set up again but not fitted: the first use fits it from the stored data and options.
  if (setUp && CaseCount() > 0 && Setup()) fitOnDemand_ = true;
}

bool CLoessModel::SetData(const graph::CDiagram& diagram, int responseId, int firstId, int secondId,
                          const grapher::CAvailability& cases, const std::vector<float>* weights,
                          const std::vector<std::uint8_t>* mask) {
  // The base class goes first: the checks below read the cases and predictors it stored.
  if (!CModel::SetData(diagram, responseId, firstId, secondId, cases, weights, mask)) return false;
  const bool two = Second() != nullptr;
  if (CaseCount() <= LoessCaseThreshold(options_, two)) {
    graph::ShowModelMessage(Severity::Error,
                            "The number of available data points is\r\ninsufficient for fitting loess model!", 630,
                            Messages());
    return false;
  }
  // For a surface the predictor with more distinct values decides. A curve of degree 2 has 3 local
  // parameters and so needs at least 4 distinct values.
  const int distinct = std::max(DistinctCount(&First()), DistinctCount(Second()));
  if (distinct < LocalParameters(options_, two) + 1) {
    const std::string text =
        two ? "Number of distinct values in predictors not sufficient\r\nfor fitting the specified LOESS model"
            : grapher::Format("Number of distinct predictor values (%i) not sufficient\r\nfor fitting the specified "
                              "LOESS model",
                              distinct);
    graph::ShowModelMessage(Severity::Error, text, 631, Messages());
    return false;
  }
  return Setup();
}

bool CLoessModel::Setup() {
  const LoessEntries* entries = Library(Messages(), ProjectLog());
  if (!entries) return false;
  // Comes after the library check, so a missing library leaves the old structure alone, and before
  // setup, which would overwrite the pointers to its memory.
  Release();
  const int n = CaseCount();
  const int p = Second() ? 2 : 1;
  // The library takes the predictors as one array, column after column: the n values of the first,
  // then the n of the second. Predict lays out its points the same way.
  std::vector<double> x(First().begin(), First().begin() + n);
  if (Second()) x.insert(x.end(), Second()->begin(), Second()->begin() + n);
  const std::vector<double> y(Response().begin(), Response().begin() + n);
  if (!entries->setup(x.data(), y.data(), n, p, &structure_)) {
    ShowLibraryError(Messages());
    structure_ = loess_struct{};
    return false;
  }
  // The case weights go straight into the structure's own array, which exists only once setup has
  // succeeded.
  if (Weights())
    for (int i = 0; i < n; ++i) structure_.in.weights[i] = (*Weights())[static_cast<std::size_t>(i)];
  setUp_ = true;
  SetLoessParameters();
  return true;
}

void CLoessModel::SetLoessParameters() {
  const bool two = Second() != nullptr;
  loess_model& m = structure_.model;
  m.span = options_.span;
  m.degree = options_.degree;
  m.normalize = options_.normalize;
  // A second predictor's flags mean nothing for a curve, and squares exist only at degree 2
  // with two predictors: the library refuses such flags, so they are left out here.
  m.parametric[0] = options_.parametric[0];
  m.parametric[1] = two && options_.parametric[1];
  const bool squares = two && options_.degree == 2;
  m.drop_square[0] = squares && options_.dropSquare[0];
  m.drop_square[1] = squares && options_.dropSquare[1];
  // "symmetric" makes the library refit with outlying cases weighted down; "gaussian" is plain
  // least squares.
  m.family = options_.robust ? "symmetric" : "gaussian";
  // "direct" computes the local regression at each point asked for, instead of interpolating
  // between the vertices of a grid.
  structure_.control.surface = "direct";
  // The effective number of parameters doubles as the mark of a fit: -1 is below the 0.01 that
  // IsFitted wants, so new settings count only after another Fit(). A pending fit on demand is
  // cancelled too.
  structure_.out.enp = -1;
  fitOnDemand_ = false;
}

bool CLoessModel::EditSettings(graph::CDiagram*, bool showDialog, const std::string& name) {
  if (showDialog) {
    const std::string caption = name.size() < 2 ? "Loess Settings" : name + " Settings";
    if (!shell_->EditLoessOptions(options_, caption)) return false;
  } else {
    options_ = shell_->DefaultLoessOptions();
  }
  options_.Limit();
  // Without a structure there is nothing to update: Setup() will pass on the options later.
  if (setUp_) SetLoessParameters();
  return true;
}

// Also marks the model as not fitted, so after a failed prediction the other results are refused
// until the next successful fit.
void CLoessModel::ReportLibraryError() const {
  ShowLibraryError(Messages());
  structure_.out.enp = -1;
}

bool CLoessModel::FitStructure() const {
  // Cleared before the attempt, so a restored model that cannot be fitted reports its error once
  // and not at each IsFitted().
  fitOnDemand_ = false;
  if (!setUp_ || structure_.in.n < 1) return false;
  std::string error;
  // No null check: setUp_ is only true after the library was loaded, and its entries stay the same
  // from then on.
  const LoessEntries* entries = LoessLibrary(error);
  if (!entries->fit(&structure_)) {
    ReportLibraryError();
    return false;
  }
  return structure_.out.enp >= 0.01;
}

bool CLoessModel::Fit() { return FitStructure(); }

// May run the pending fit of a restored model, so the first call can take time and show a message
// box.
bool CLoessModel::IsFitted() const {
  if (fitOnDemand_) FitStructure();
  return setUp_ && structure_.out.enp >= 0.01;
}

bool CLoessModel::Predict(std::vector<float>& out, const std::vector<float>& first,
                          const std::vector<float>* second) const {
  if (!IsFitted()) return false;
  const bool two = Second() != nullptr;
  // A surface needs a second coordinate for each point; surplus values in second are ignored.
  if (two && (!second || second->size() < first.size())) return false;
  const long m = static_cast<long>(first.size());
  std::vector<double> points(first.begin(), first.end());
  if (two) points.insert(points.end(), second->begin(), second->begin() + m);
  std::string error;
  const LoessEntries* entries = LoessLibrary(error);
  pred_struct prediction{};
  const bool ok = entries->predict(points.data(), m, &structure_, &prediction, 0) != 0;
  if (ok) out.assign(prediction.fit, prediction.fit + m);
  // The library owns the predicted values, so they are copied to out first. On failure out keeps
  // its old content.
  entries->freePrediction(&prediction);
  if (!ok) ReportLibraryError();
  return ok;
}

// Plain figures over the fitted cases: the prior weights play no part in the mean.
bool CLoessModel::GetFittedRange(float& minimum, float& maximum, float& mean) const {
  if (!IsFitted() || structure_.in.n <= 0 || !(structure_.out.enp > 0.01)) return false;
  const long n = structure_.in.n;
  double lo = structure_.out.fitted_values[0], hi = lo, sum = 0;
  for (long i = 0; i < n; ++i) {
    const double v = structure_.out.fitted_values[i];
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
  }
  minimum = static_cast<float>(lo);
  maximum = static_cast<float>(hi);
  mean = static_cast<float>(sum / static_cast<double>(n));
  return true;
}

bool CLoessModel::GetResiduals(std::vector<float>& fitted, std::vector<float>& residuals,
                               const grapher::CAvailability*& cases) const {
  if (!IsFitted()) return false;
  const long n = structure_.in.n;
  fitted.assign(structure_.out.fitted_values, structure_.out.fitted_values + n);
  residuals.resize(static_cast<std::size_t>(n));
  // Observed less fitted, the sign of the other models' residuals: the residual plot and the
  // stored residual variables treat every model alike, so a loess residual of the opposite sign
  // would turn its plot upside down beside a GLM's.
  for (long i = 0; i < n; ++i)
    residuals[static_cast<std::size_t>(i)] = Response()[static_cast<std::size_t>(i)] - fitted[static_cast<std::size_t>(i)];
  cases = Cases();
  return true;
}

// The squared correlation of fitted and observed values, both scaled by the root of the case
// weight. The observed value is rebuilt as fit plus residual: with weight 4, fit 2 and residual 1
// the pair is 4 and 6. Call it on a fitted model only, as it reads the structure without asking
// IsFitted().
float CLoessModel::RSquared() const {
  const long n = structure_.in.n;
  std::vector<float> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) {
    const double root = Weights() ? std::sqrt(structure_.in.weights[i]) : 1.0;
    const double fit = structure_.out.fitted_values[i];
    a[static_cast<std::size_t>(i)] = static_cast<float>(fit * root);
    b[static_cast<std::size_t>(i)] = static_cast<float>((fit + structure_.out.fitted_residuals[i]) * root);
  }
  const float r = grapher::GetCorrelation(a, b);
  return r * r;
}

bool CLoessModel::ShowSummary() {
  if (!IsFitted() || structure_.in.n <= 1) return false;
  return shell_->ShowLoessSummary(*this);
}

bool CLoessModel::ShowMultipleSummary(const std::vector<graph::CModel*>& models) {
  if (models.empty()) return false;
  graph::ShowModelMessage(Severity::Error, "Here we will create CMultLoessSummaryDlg object", 0, Messages());
  return true;
}

bool CLoessModel::EditDefaultOptions() {
  graph::LoessOptions& defaults = shell_->DefaultLoessOptions();
  // The dialog works on a copy, so cancelling leaves the defaults as they were. Existing models
  // keep their own options_ either way.
  graph::LoessOptions edited = defaults;
  if (!shell_->EditLoessOptions(edited, "Loess Model Options")) return false;
  defaults = edited;
  return true;
}

bool CLoessModel::StoreAsDefaultOptions() {
  shell_->DefaultLoessOptions() = options_;
  return true;
}

grapher::UserMessages& CLoessModel::Messages() const { return shell_->Messages(); }
grapher::ProjectLogSink& CLoessModel::ProjectLog() const { return shell_->ProjectLog(); }

std::string CLoessModel::GetDescription() const {
  return grapher::Format("LOESS %s for %s", Second() ? "surface" : "curve", ResponseName().c_str());
}

std::unique_ptr<graph::CModel> CLoessModel::Clone() const {
  auto copy = std::make_unique<CLoessModel>(*shell_);
  CopyTo(*copy);
  copy->options_ = options_;
  if (setUp_) {
    std::string error;
    const LoessEntries* entries = LoessLibrary(error);
    // The library copies the structure, since both models free theirs in Release(). If that fails
    // the clone is still returned, with data and options but not set up, so its destructor frees
    // nothing.
    if (entries->copy(&structure_, &copy->structure_)) {
      copy->setUp_ = true;
      // A fit still pending stays pending in the clone, which then runs its own.
      copy->fitOnDemand_ = fitOnDemand_;
    } else {
      copy->structure_ = loess_struct{};
      ShowLibraryError(Messages());
    }
  }
  return copy;
}

}  // namespace models
