/*
 * Computes each sample's leverage in stages: from the covariables, from each environmental
 * variable alone, then from both sets jointly. The covariable part is carried into the joint
 * value, which alone determines the returned result; the single-variable stage serves the report
 * only. Report delays its heading until a sample exceeds a limit, so a run without extremes prints
 * neither heading nor footer.
 */
#include "ordination/Influence.h"

#include <cmath>
#include <string>

#include "Engine.h"
#include "format/FormatWriter.h"
#include "numeric/PackedMatrix.h"

namespace engine {
namespace {

class Report {
 public:
  Report(Engine& e, bool on) : e_(e), on_(on) {}
  void line(const std::string& text) {
    if (!on_) return;
    if (!headed_) {
      both(" ****** Check on influence in covariable/environment data ******\n"
           " The following sample(s) have extreme values\n"
           " Sample Environmental        Covariable  + Environment space\n"
           "        variable Influence   influence     influence     \n\n");
      headed_ = true;
    }
    both(text);
  }
  void end() {
    if (headed_) both(" ****** End of check ******\n\n");
  }
  // Does not look at on_, so a direct caller has to test the report switch itself.
  void both(const std::string& text) {
    e_.console.text(text);
    e_.printText(text);
  }

 private:
  Engine& e_;
  bool on_;
  bool headed_ = false;
};

bool finitePositive(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace

std::vector<double> influence(Engine& e, const InfluenceInput& in, bool report) {
  const double n = in.n;
  // With n = 100 and c = 2 the limit is 0.09. The report divides by the same (c + 1) / n, here
  // 0.03, so its ratios start above 3; those of single variables start above 5.
  const double covLimit = 3.0 * (in.c + 1) / n;
  const double varLimit = 5.0 * 2.0 / n;
  const double jointLimit = 3.0 * (in.qModel + in.c + 1) / n;
  Report out(e, report);
  if (report) out.both(" \n");
  const auto q = static_cast<std::size_t>(in.q);
  const auto rows = static_cast<std::size_t>(in.basisRows);
  std::vector<double> r(static_cast<std::size_t>(in.n), 1.0);
  for (std::size_t i = 0; i < static_cast<std::size_t>(in.n); ++i) {
    const double wi = in.w[i];
    const long long number = in.sampleNumbers[i];
    double sumB = 0.0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(in.c); ++k) sumB += in.basis[k * rows + i] * in.basis[k * rows + i];
    const double hc = wi * (1.0 + sumB);
    if (hc > covLimit)
      out.line(fmtio::write("(1X,I6,22X,F5.1,'x')", {number, hc / ((in.c + 1) / n)}));

    const double* ei = in.e.data() + i * q;
    for (std::size_t j = 0; j < q; ++j) {
      // A variable whose adjusted variance this sample takes up alone has no leverage to show.
      const double divisor = in.adjustedVariance[j] - wi * ei[j] * ei[j];
      if (!finitePositive(divisor)) continue;
      const double hij = wi * (1.0 + ei[j] * ei[j] * (1.0 - wi) / divisor);
      if (!std::isfinite(hij) || hij <= varLimit) continue;
      // A 0/1 variable's variance is m(1 - m), to rounding of its own size (a variable in
      // small units, whose variance is far below its mean, is none).
      const double binomial = in.mean[j] * (1.0 - in.mean[j]);
      // A 0/1 variable with mean 0.3 has variance 0.21, equal to 0.3 * 0.7, and is kept out of the
      // report.
      const bool zeroOne = std::fabs(binomial - in.sd[j] * in.sd[j]) <= 1e-5 * std::fabs(binomial);
      if (!zeroOne)
        out.line(fmtio::write("(1X,I6,I6,4X,F5.1,'x')",
                              {number, static_cast<long long>(in.variableNumbers[j]), hij / (2.0 / n)}));
    }

    // packedIndex takes the indices in either order, so the full double loop counts each
    // off-diagonal pair twice, as the quadratic form requires.
    double quadratic = 0.0;
    for (std::size_t j = 0; j < q; ++j)
      for (std::size_t l = 0; l < q; ++l) quadratic += ei[j] * ei[l] * in.inverse[packedIndex(j, l)];
    // The inverse was built from raw weights, so wi is scaled back by grandTotal; hc already holds
    // the constant and covariable part.
    const double h = hc + wi * in.grandTotal * quadratic;
    // A leverage that is not finite leaves the initial 1.0 in place.
    if (std::isfinite(h)) r[i] = 1.0 - h;
    if (std::isfinite(h) && h > jointLimit)
      out.line(fmtio::write("(1X,I6,36X,F5.1,'x')", {number, h / ((in.qModel + in.c + 1) / n)}));
  }
  out.end();
  return r;
}

}  // namespace engine
