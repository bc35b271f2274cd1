/*
 * Supplies the formulas by which a generalised linear model is fitted for five combinations of
 * distribution and link, as rows of one constant table. A start function checks the responses,
 * rescales them where the family needs it, and sets the first means. MeansAndDeviance then turns
 * linear predictors into means and sums the deviance, and WorkingResponse derives the response and
 * weights of the next weighted least-squares pass from those same means and predictors. Replaced
 * values and refused cases are reported through the notes passed in. The table itself is never
 * changed, so a fit's state lies wholly in the caller's arrays.
 */
#include "models/glm/GlmFamily.h"

#include <algorithm>
#include <cmath>

#include "graph/settings/ModelOptions.h"
#include "models/glm/FitConstants.h"
#include "project/numeric/FormatText.h"

namespace models {

namespace {

using Notes = graph::ModelDiagnostics;
using Severity = graph::ModelDiagnostic::Severity;

// Beyond this the exponential of a linear predictor leaves the useful range of doubles.
constexpr double kEtaLimit = 36;
// The binomial link keeps probabilities this far from 0 and 1.
constexpr double kProbabilityMargin = 1e-7;

// eta within [-36, 36], each replacement noted with its own text.
double ClampEta(double eta, const char* tooSmall, const char* tooBig, Notes& notes) {
  if (eta < -kEtaLimit) {
    notes.Replaced(tooSmall, eta);
    return -kEtaLimit;
  }
  if (eta > kEtaLimit) {
    notes.Replaced(tooBig, eta);
    return kEtaLimit;
  }
  return eta;
}

// Takes 0 times ln 0 as its limit 0; computed directly it would be NaN and spoil the whole
// deviance sum.
double XLogX(double y, double x) { return y == 0 ? 0 : y * std::log(x); }

// Normal, identity link.
double Identity(double x, Notes&) { return x; }
bool StartNormal(std::vector<double>& y, std::vector<double>&, std::vector<double>&, std::vector<double>& mu, Notes&) {
  mu = y;
  return true;
}
double WeightPrior(double a, double) { return a; }
double DerivativeOne(double) { return 1; }
double DevianceNormal(double y, double mu, double a) { return a * (y - mu) * (y - mu); }

// Binomial, logit link.
double LinkBinomial(double mu, Notes& notes) {
  if (mu < 0) {
    notes.Replaced("gBinom(p): probability estimate p=%f, replaced with 0\r\n", mu);
    mu = kProbabilityMargin;
  } else if (mu > 1) {
    notes.Replaced("gBinom(p): probability estimate p=%f, replaced with 1.0\r\n", mu);
    mu = 1;
  }
  // Also catches means inside 0 to 1 that lie too near an end, and the 1 set above, so that
  // neither the logarithm of 0 nor a division by 0 can arise. A mean of 0 gives about -16.1.
  if (mu < kProbabilityMargin) mu = kProbabilityMargin;
  if (1 - mu < kProbabilityMargin) mu = 1 - kProbabilityMargin;
  return std::log(mu / (1 - mu));
}
double InverseBinomial(double eta, Notes& notes) {
  eta = ClampEta(eta, "gInvBinom(p): too small p=%f, replaced with -36\r\n",
                 "gInvBinom(p): too big p=%f, replaced with +36\r\n", notes);
  const double e = std::exp(eta);
  // At the limit of 36, e is about 4.3e15, where e + 1 still differs from e in a double, so the
  // probability stays just below 1.
  return e / (e + 1);
}
// Converts counts in place: y becomes a proportion and a is multiplied by the trials, so it must
// run once only on the same arrays. When a case is refused, the cases before it are already
// converted.
bool StartBinomial(std::vector<double>& y, std::vector<double>& a, std::vector<double>& m, std::vector<double>& mu,
                   Notes& notes) {
  mu.resize(y.size());
  for (std::size_t i = 0; i < y.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (!(m[i] >= 0)) {  // a total that is not a number is no count of trials either
      const std::string text = grapher::Format("Estimating GLM:\r\nNo trials in case %i: %f successess", number, m[i]);
      notes.AddMessageBoxAndLogLine(Severity::Error, text, 564, text + "!\r\n");
      return false;
    }
    // One trial avoids the division by 0 below. A case with 0 successes then enters as one
    // failure, while one with 2 successes is refused by the next test.
    if (m[i] == 0) {
      notes.AddLogLine(Severity::Warning, grapher::Format("bIEBinomNew: No trials in case %i, replaced with 1!\r\n", number));
      m[i] = 1;
    }
    if (y[i] < 0 || y[i] > m[i]) {
      const std::string text = grapher::Format("Estimating GLM:\r\ncase %i has %f successes for %f trials", number, y[i], m[i]);
      notes.AddMessageBoxAndLogLine(Severity::Error, text, 565, text + "!\r\n");
      return false;
    }
    y[i] /= m[i];
    a[i] *= m[i];
    // Pulls the first mean towards 0.5, the more so the fewer the trials, to keep the logit
    // finite: 3 of 10 starts at 0.32 instead of 0.3, and a single trial starts at 0.5 whatever its
    // outcome.
    mu[i] = y[i] + (0.5 - y[i]) / m[i];
  }
  return true;
}
// The prior weight divided by the variance and by the squared link derivative; for the logit this
// reduces to a times mu(1 - mu).
double WeightBinomial(double a, double mu) { return a * mu * (1 - mu); }
double DerivativeBinomial(double mu) { return 1 / std::max(mu * (1 - mu), kSmallestPositive); }
double DevianceBinomial(double y, double mu, double a) {
  double p = mu, q = 1 - mu;
  if (mu * (1 - mu) < kSmallestPositive) {
    p = std::max(mu, kSmallestPositive);
    q = std::max(1 - mu, kSmallestPositive);
  }
  // Twice the gap between the log-likelihood at the observed proportion and at the fitted one: y =
  // 1, mu = 0.5, a = 1 gives 2 ln 2, about 1.386. Only p and q need a floor, since XLogX covers a
  // y of 0 or 1.
  return 2 * a * (XLogX(y, y) + XLogX(1 - y, 1 - y) - XLogX(y, p) - XLogX(1 - y, q));
}

// The first response the family cannot take (a negative count; a gamma response that is not
// positive, as its deviance takes ln y): a message, for gamma a log line too, and the fit fails.
bool RefuseResponse(const std::vector<double>& y, bool gamma, Notes& notes) {
  for (std::size_t i = 0; i < y.size(); ++i) {
    // Written as the condition to accept, so that NaN, which fails every comparison, is refused
    // too. A zero passes for counts but not for gamma.
    if (gamma ? y[i] > 0 : y[i] >= 0) continue;
    const int number = static_cast<int>(i) + 1;
    if (!gamma) {
      const std::string text = grapher::Format("Estimating GLM:\r\ncase %i has response value %f", number, y[i]);
      notes.AddMessageBoxAndLogLine(Severity::Error, text, 566, std::string());
      return true;
    }
    const std::string text = grapher::Format(
        "Estimating GLM:\r\ncase %i has response value %g, but the Gamma family takes only positive values", number,
        y[i]);
    notes.AddMessageBoxAndLogLine(Severity::Error, text, 567, text + "!\r\n");
    return true;
  }
  return false;
}

// Poisson, log link.
double LinkPoisson(double mu, Notes&) { return std::log(std::max(mu, kSmallestPositive)); }
double InversePoisson(double eta, Notes& notes) {
  return std::exp(
      ClampEta(eta, " gInvPoiss(p): too small argument p=%f\r\n", " gInvPoiss(p): too big argument p=%f\r\n", notes));
}
bool StartPoisson(std::vector<double>& y, std::vector<double>&, std::vector<double>&, std::vector<double>& mu,
                  Notes& notes) {
  if (RefuseResponse(y, false, notes)) return false;
  mu.resize(y.size());
  // A count of 0 cannot be its own starting mean, as the log link would make it minus infinity.
  for (std::size_t i = 0; i < y.size(); ++i) mu[i] = y[i] == 0 ? 0.167 : y[i];
  return true;
}
double WeightPoisson(double a, double mu) { return a * mu; }
// Serves both log links, Poisson and gamma. It has no floor of its own and needs a positive mean,
// which the clamped exponential gives.
double DerivativeLog(double mu) { return 1 / mu; }
// For a count of 0 only the mean remains: mu = 2 with a = 1 gives 4.
double DeviancePoisson(double y, double mu, double a) { return 2 * a * ((mu - y) + (y == 0 ? 0 : y * std::log(y / mu))); }

// Gamma, inverse and log links. Means and linear predictors are in the response's units (or
// their inverse), so only those that are not positive are replaced.
double LinkGammaInverse(double mu, Notes& notes) {
  // The negated test also catches NaN, which mu <= 0 would let through.
  if (!(mu > 0)) {
    notes.Replaced("gGamma(X): argument value X=%f, replaced with 1.0e-15\r\n", mu);
    mu = kSmallestPositive;
  }
  return 1 / mu;
}
double InverseGammaInverse(double eta, Notes& notes) {
  // The inverse link has no upper clamp, so a predictor of -2 is noted, becomes 1e-15 and gives a
  // mean of 1e15.
  if (!(eta > 0)) {
    notes.Replaced("gInvGamma(X): argument value X=%f, replaced with 1.0e-15\r\n", eta);
    eta = kSmallestPositive;
  }
  return 1 / eta;
}
bool StartGamma(std::vector<double>& y, std::vector<double>&, std::vector<double>&, std::vector<double>& mu,
                Notes& notes) {
  if (RefuseResponse(y, true, notes)) return false;
  mu = y;
  return true;
}
// The gamma variance grows as mu squared and the squared derivative falls as its fourth power,
// which leaves mu squared as the weight.
double WeightGammaInverse(double a, double mu) { return a * mu * mu; }
// Negative because the predictor falls as the mean rises; WorkingResponse relies on this sign to
// move eta the right way.
double DerivativeGammaInverse(double mu) { return -1 / (mu * mu); }
double DevianceGamma(double y, double mu, double a) {
  // Zero when mu equals y, positive otherwise; y = 2, mu = 1, a = 1 gives 2(1 - ln 2), about
  // 0.614. Both must be positive, which StartGamma checks for y.
  return 2 * a * ((y - mu) / mu - std::log(y / mu));
}
double LinkGammaLog(double mu, Notes& notes) {
  if (!(mu > 0)) {
    notes.Replaced("gGammaLL(p): argument value p=%f, replaced with 1.0e-15\r\n", mu);
    mu = kSmallestPositive;
  }
  return std::log(mu);
}
double InverseGammaLog(double eta, Notes& notes) {
  return std::exp(ClampEta(eta, "gInvGammaLL(p): passed too small p=%f, replaced with -36\r\n",
                           "gInvGammaLL(p): passed too big p=%f, replaced with +36\r\n", notes));
}

// The functions are template arguments, so each family has its own loop and the table points to
// the loop as a whole. It must get the same Inverse and Deviance as the family's single-value
// entries, or the two would disagree.
template <double (*Inverse)(double, Notes&), double (*Deviance)(double, double, double)>
double MeansAndDeviance(const double* y, const double* a, const double* eta, double* mu, int n, Notes& notes) {
  double dev = 0;
  for (int i = 0; i < n; ++i) {
    mu[i] = Inverse(eta[i], notes);
    dev += Deviance(y[i], mu[i], a[i]);
  }
  return dev;
}

template <double (*Derivative)(double), double (*Weight)(double, double)>
void WorkingResponse(const double* y, const double* a, const double* mu, const double* eta, double* deriv, double* z,
                     double* w, int n) {
  for (int i = 0; i < n; ++i) {
    deriv[i] = Derivative(mu[i]);
    // The linear predictor plus the residual carried to the link's scale; mu must be the mean
    // belonging to eta. For Poisson with y = 3, mu = 2 and eta = 0.693 the derivative is 0.5 and z
    // is 1.193, with weight 2a.
    z[i] = (y[i] - mu[i]) * deriv[i] + eta[i];
    w[i] = Weight(a[i], mu[i]);
  }
}

// Rows must stand in the order of their codes, as FindGlmFamily uses the code as the index. The
// gamma log link takes the prior weight because its variance and squared derivative cancel.
const GlmFamily kFamilies[] = {
    {0, false, Identity, Identity, StartNormal, WeightPrior, DerivativeOne, DevianceNormal,
     MeansAndDeviance<Identity, DevianceNormal>, WorkingResponse<DerivativeOne, WeightPrior>},
    {1, true, LinkBinomial, InverseBinomial, StartBinomial, WeightBinomial, DerivativeBinomial, DevianceBinomial,
     MeansAndDeviance<InverseBinomial, DevianceBinomial>, WorkingResponse<DerivativeBinomial, WeightBinomial>},
    {2, true, LinkPoisson, InversePoisson, StartPoisson, WeightPoisson, DerivativeLog, DeviancePoisson,
     MeansAndDeviance<InversePoisson, DeviancePoisson>, WorkingResponse<DerivativeLog, WeightPoisson>},
    {3, false, LinkGammaInverse, InverseGammaInverse, StartGamma, WeightGammaInverse, DerivativeGammaInverse,
     DevianceGamma, MeansAndDeviance<InverseGammaInverse, DevianceGamma>,
     WorkingResponse<DerivativeGammaInverse, WeightGammaInverse>},
    {4, false, LinkGammaLog, InverseGammaLog, StartGamma, WeightPrior, DerivativeLog, DevianceGamma,
     MeansAndDeviance<InverseGammaLog, DevianceGamma>, WorkingResponse<DerivativeLog, WeightPrior>},
};

}  // namespace

const GlmFamily* FindGlmFamily(int code) { return code >= 0 && code <= 4 ? &kFamilies[code] : nullptr; }

// Gives the normal family's weighted mean square of y, which scales as its deviance does:
// responses 2 and 4 with weights 1 give 10, and ten times larger responses give 1000.
double DevianceUnit(const GlmFamily& family, const std::vector<double>& y, const std::vector<double>& a) {
  if (family.code != graph::kFamilyGaussian) return 1;
  double weighted = 0, total = 0;
  for (std::size_t i = 0; i < y.size() && i < a.size(); ++i) {
    weighted += a[i] * y[i] * y[i];
    total += a[i];
  }
  const double unit = total > 0 ? weighted / total : 0;
  // Falls back to 1 when the responses are all 0, the weights sum to nothing, or the sums overflow
  // or are NaN, so the result is always positive and finite.
  return unit > 0 && std::isfinite(unit) ? unit : 1;
}

// Expects y and a as the start function left them, for binomial data a proportion and a weight
// including the trials. The absolute value keeps a deviance that rounding made slightly negative
// from giving NaN; the sign is that of y - mu, so normal y = 3, mu = 5, a = 1 gives -2.
double DevianceResidual(const GlmFamily& family, double y, double mu, double a) {
  const double r = std::sqrt(std::fabs(family.deviance(y, mu, a)));
  return y - mu >= 0 ? r : -r;
}

}  // namespace models
