// The model's fits against R's glm on the data of reference/glm_reference.R, whose numbers are
// kept in reference/glm_reference.txt; the reference scripts are rerun when Rscript is installed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "models/gam/GamModel.h"
#include "models/glm/GlmSummary.h"
#include "models/numerics/OptimumLimits.h"
#include "models/tests/ModelFixture.h"
#include "project/numeric/FormatText.h"

#include "testing/ReferenceLines.h"

namespace models::testing {
namespace {

const std::string kReference = MODELS_REFERENCE_DIR "/glm_reference.txt";

using Reference = ModelTest;

TEST_F(Reference, FitsAgreeWithR) {
  std::ifstream file(kReference);
  ASSERT_TRUE(file) << kReference;
  const std::vector<Line> lines = ReadLines(file);
  std::map<std::string, std::vector<double>> columns;
  int fits = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    if (line[0] == "x" || line[0] == "z" || line[0] == "m") columns[line[0]] = Numbers(line, 1);
    if (line[0] == "data") columns[line[1]] = Numbers(line, 2);
    if (line[0] != "fit") continue;
    ASSERT_LT(k + 5, lines.size());
    const int family = std::stoi(line[1]), predictors = std::stoi(line[3]), degree = std::stoi(line[4]);
    const bool interaction = line[5] == "1";
    const std::string name = "family " + line[1] + ", predictors " + line[3] + ", degree " + line[4] + ", interaction " + line[5];
    const std::vector<double> deviances = Numbers(lines[k + 1], 1), dispersion = Numbers(lines[k + 2], 1),
                              coefficients = Numbers(lines[k + 3], 1), variances = Numbers(lines[k + 4], 1),
                              ftest = Numbers(lines[k + 5], 1);

    CGlmModel model(shell);
    model.Options().family = family;
    model.Options().degree = degree;
    model.Options().interaction = interaction;
    const std::vector<float> z = Floats(columns["z"]);
    ASSERT_TRUE(Load(model, Floats(columns[line[2]]), Floats(columns["x"]), predictors == 2 ? &z : nullptr)) << name;
    if (family == graph::kFamilyBinomial) model.SetBinomialTotals(Floats(columns["m"]));
    ASSERT_TRUE(model.Fit()) << name;
    ++fits;
    ExpectClose(model.deviance, deviances[0], 1e-4, name + ": deviance");
    ExpectClose(model.nullDeviance, deviances[1], 1e-4, name + ": null deviance");
    ExpectClose(model.dispersion, dispersion[0], 1e-3, name + ": dispersion");
    ASSERT_EQ(coefficients.size(), static_cast<std::size_t>(model.modelDf)) << name;
    // Both fits run until they settle (R's glm here to a deviance change of 1e-15): the
    // coefficients and variances agree to 1e-7 of their size (R's variances take the working
    // weights of its pass before the last, the model's those of its estimates).
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
      ExpectClose(model.coefficients[j], coefficients[j], 1e-7, name + ": coefficient " + std::to_string(j));
      ExpectClose(model.variances[j], variances[j], 1e-7, name + ": variance " + std::to_string(j));
    }
    ExpectClose(model.f, ftest[0], 1e-3, name + ": F");
    EXPECT_NEAR(model.fProbability, ftest[1], 1e-4 + 1e-3 * ftest[1]) << name << ": P";
  }
  EXPECT_EQ(fits, 35);
}

// A Poisson curve's variances shrink with the cases and the counts: with 5000 counts, counts in
// units 1e9 and the predictor in units 1e-6 or 1e6, the optimum, tolerance and Fieller interval
// are R's (reference/optimum_reference.R), and the summary shows them.
TEST_F(Reference, OptimumAndFiellerIntervalOfSmallVariances) {
  std::ifstream file(MODELS_REFERENCE_DIR "/optimum_reference.txt");
  ASSERT_TRUE(file);
  ReferenceTable kept = ReadReferenceTable(file, "case");
  ASSERT_EQ(kept.cases.size(), 6u);
  for (const std::vector<double>& c : kept.cases) {
    ASSERT_EQ(c.size(), 7u);
    const std::string name =
        grapher::Format("%g cases, counts in units %g, predictor in units %g", c[0], c[1], c[2]);
    std::vector<float> x, y;
    for (std::size_t i = 0; i < static_cast<std::size_t>(c[0]); ++i) {
      x.push_back(static_cast<float>(kept.data["k"][i] / 64 * c[2]));
      y.push_back(static_cast<float>(kept.data["counts"][i] * c[1]));
    }
    CGlmModel model(shell);
    model.Options().family = graph::kFamilyPoisson;
    model.Options().degree = 2;
    ASSERT_TRUE(Load(model, y, x)) << name;
    ASSERT_TRUE(model.Fit()) << name;
    const auto range = std::minmax_element(x.begin(), x.end());
    OptimumAndLimits o;
    ASSERT_TRUE(GetOptimumAndLimits(model.coefficients[1], model.coefficients[2], model.variances[1],
                                    model.variances[2], model.covariance23, static_cast<int>(c[0]) - 3,
                                    *range.second - *range.first, o))
        << name;
    // Both fits run until the deviance settles (R's here to 1e-12, which 1e-15 does not change):
    // the optimum and tolerance agree to 1e-7 of their size, and the limits to 1e-3 of the
    // interval's width, narrow as it is with counts in units 1e9.
    ExpectClose(o.optimum / c[2], c[3] / c[2], 1e-7, name + ": optimum");
    ExpectClose(o.tolerance / c[2], c[4] / c[2], 1e-7, name + ": tolerance");
    const double width = c[6] - c[5];
    EXPECT_NEAR(o.lower, c[5], 1e-3 * width) << name;
    EXPECT_NEAR(o.upper, c[6], 1e-3 * width) << name;
    const GlmSummaryTexts t = MakeGlmSummary(model);
    EXPECT_NE(t.optimum, "Can't estim.") << name;
    double shownLower = 0, shownUpper = 0;
    ASSERT_EQ(std::sscanf(t.optimumInterval.c_str(), " (%lf, %lf)", &shownLower, &shownUpper), 2)
        << name << ": " << t.optimumInterval;
    // Shown with three significant digits or three decimals.
    EXPECT_NEAR(shownLower, c[5], 0.1 * width + 0.005 * c[5]) << name;
    EXPECT_NEAR(shownUpper, c[6], 0.1 * width + 0.005 * c[6]) << name;
  }
}

// A quadratic presence curve near separation and one of sparse counts (reference/
// convergence_reference.R), where passes stopped at a relative deviance change of 1e-4 leave the
// fourth digit wrong: the fits go on until every digit the summary shows is R's.
TEST_F(Reference, SlowFitsShowTheConvergedDigits) {
  std::ifstream file(MODELS_REFERENCE_DIR "/convergence_reference.txt");
  ASSERT_TRUE(file);
  const std::vector<Line> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 11u);
  const std::vector<float> x = Floats(Numbers(lines[0], 1));
  for (std::size_t k = 1; k + 4 < lines.size(); k += 5) {
    ASSERT_EQ(lines[k][0], "fit");
    const std::string name = lines[k][1];
    SCOPED_TRACE(name);
    const std::vector<double> y = Numbers(lines[k + 1], 1), deviances = Numbers(lines[k + 2], 1),
                              coefficients = Numbers(lines[k + 3], 1), errors = Numbers(lines[k + 4], 1);
    CGlmModel model(shell);
    model.Options().family = std::stoi(lines[k][2]);
    model.Options().binomialTotalMode = graph::kBinarize;
    model.Options().degree = 2;
    ASSERT_TRUE(Load(model, Floats(y), x));
    ASSERT_TRUE(model.Fit()) << messages.Texts() << Log();
    ExpectClose(model.deviance, deviances[0], 1e-12, "deviance");
    ExpectClose(model.nullDeviance, deviances[1], 1e-12, "null deviance");
    const GlmSummaryTexts shown = MakeGlmSummary(model);
    ASSERT_EQ(shown.rows.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
      const std::string term = "term " + std::to_string(j);
      ExpectClose(model.coefficients[j], coefficients[j], 1e-8, term + " coefficient");
      ExpectClose(std::sqrt(model.variances[j]), errors[j], 1e-8, term + " standard error");
      EXPECT_EQ(shown.rows[j].coefficient, grapher::Format("%5g", coefficients[j])) << term;
      EXPECT_EQ(shown.rows[j].se, grapher::Format("%5g", errors[j])) << term;
      EXPECT_EQ(shown.rows[j].t, grapher::Format("%5g", coefficients[j] / errors[j])) << term;
    }
  }
}

// Presences and counts at the edge of separation (reference/separation_reference.R), judged by
// R's glm: where the estimates exist the fit is R's; where they grow without end (separated
// data, quasi-completely too, whose deviance settles all the same) no coefficient, optimum or
// tolerance is shown, and the message box and the log say that the estimates do not exist.
TEST_F(Reference, SeparatedDataHaveNoEstimatesAndTheOthersAreR) {
  std::ifstream file(MODELS_REFERENCE_DIR "/separation_reference.txt");
  ASSERT_TRUE(file);
  const std::vector<Line> lines = ReadLines(file);
  int existing = 0, separated = 0;
  for (std::size_t k = 0; k + 3 < lines.size(); k += 4) {
    ASSERT_EQ(lines[k][0], "fit");
    const std::vector<double> kind = Numbers(lines[k], 1), x = Numbers(lines[k + 1], 1), y = Numbers(lines[k + 2], 1);
    const std::string name = grapher::Format("fit %i: family %g, degree %g", static_cast<int>(k / 4) + 1, kind[0], kind[1]);
    SCOPED_TRACE(name);
    messages.shown.clear();
    graph::StubShell().log.clear();
    CGlmModel model(shell);
    model.Options().family = static_cast<int>(kind[0]);
    model.Options().binomialTotalMode = graph::kBinarize;
    model.Options().degree = static_cast<int>(kind[1]);
    ASSERT_TRUE(Load(model, Floats(y), Floats(x)));
    if (kind[2] == 0) {
      ++separated;
      EXPECT_FALSE(model.Fit());
      EXPECT_FALSE(model.IsFitted());
      ASSERT_FALSE(messages.shown.empty());
      EXPECT_NE(messages.shown.back().text.find("The estimates do not exist: "), std::string::npos)
          << messages.shown.back().text;
      EXPECT_NE(Log().find("Separated data in GLM estimation: y ~ x: the estimates do not exist!"), std::string::npos)
          << Log();
      continue;
    }
    ++existing;
    ASSERT_TRUE(model.Fit()) << messages.Texts() << Log();
    EXPECT_EQ(Log().find("Separated"), std::string::npos) << Log();
    const std::vector<double> coefficients = Numbers(lines[k + 3], 1);
    for (std::size_t j = 0; j < coefficients.size(); ++j)
      ExpectClose(model.coefficients[j], coefficients[j], 1e-6, "coefficient " + std::to_string(j));
  }
  EXPECT_EQ(existing, 40);
  EXPECT_EQ(separated, 20);
}

// Presences and counts on a long gradient whose estimates exist (reference/boundary_reference.R),
// some with fitted values numerically at 0 or 1 (counts at 0) and some not, judged by R's glm's
// own warning: the fit is R's either way, and its message box and the log say so exactly where
// R warns. An additive model of one degree of freedom, a straight line, says it of the linear
// fits alike.
TEST_F(Reference, FittedValuesAtTheirBoundsAreSaidWhereRSaysSo) {
  std::ifstream file(MODELS_REFERENCE_DIR "/boundary_reference.txt");
  ASSERT_TRUE(file);
  const std::vector<Line> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 160u);
  for (std::size_t k = 0; k + 3 < lines.size(); k += 4) {
    const std::vector<double> kind = Numbers(lines[k], 1), x = Numbers(lines[k + 1], 1), y = Numbers(lines[k + 2], 1),
                              coefficients = Numbers(lines[k + 3], 1);
    SCOPED_TRACE(grapher::Format("fit %i: family %g, degree %g, R warns %g", static_cast<int>(k / 4) + 1, kind[0],
                                 kind[1], kind[2]));
    messages.shown.clear();
    graph::StubShell().log.clear();
    CGlmModel model(shell);
    model.Options().family = static_cast<int>(kind[0]);
    model.Options().binomialTotalMode = graph::kBinarize;
    model.Options().degree = static_cast<int>(kind[1]);
    ASSERT_TRUE(Load(model, Floats(y), Floats(x)));
    ASSERT_TRUE(model.Fit()) << messages.Texts() << Log();
    for (std::size_t j = 0; j < coefficients.size(); ++j)
      ExpectClose(model.coefficients[j], coefficients[j], 1e-6, "coefficient " + std::to_string(j));
    const std::string word = model.Options().family == graph::kFamilyBinomial
                                 ? "y ~ x: fitted probabilities numerically 0 or 1 occurred"
                                 : "y ~ x: fitted counts numerically 0 occurred";
    const bool warned = kind[2] == 1;
    EXPECT_EQ(messages.Texts().find("GLM: " + word) != std::string::npos, warned) << messages.Texts();
    EXPECT_EQ(Log().find("GLM: " + word) != std::string::npos, warned) << Log();
    if (kind[1] != 1) continue;
    CGamModel additive(shell);
    additive.Options().family = model.Options().family;
    additive.Options().binomialTotalMode = graph::kBinarize;
    additive.Options().df1 = 1;
    ASSERT_TRUE(Load(additive, Floats(y), Floats(x)));
    ASSERT_TRUE(additive.Fit()) << messages.Texts() << Log();
    EXPECT_EQ(Log().find("GAM: y~s(x,1.0): fitted") != std::string::npos, warned) << Log();
  }
}

// Gamma amounts with the log link whose passes close in slowly (reference/gamma_log_reference.R):
// every fit R's glm settles at its defaults settles here too, at the estimates R reaches at
// epsilon 1e-14.
TEST_F(Reference, SlowGammaLogFitsSettleWhereRSettles) {
  std::ifstream file(MODELS_REFERENCE_DIR "/gamma_log_reference.txt");
  ASSERT_TRUE(file);
  const std::vector<Line> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 80u);
  for (std::size_t k = 0; k + 3 < lines.size(); k += 4) {
    const std::vector<double> kind = Numbers(lines[k], 1), x = Numbers(lines[k + 1], 1), y = Numbers(lines[k + 2], 1),
                              coefficients = Numbers(lines[k + 3], 1);
    SCOPED_TRACE(grapher::Format("fit %i: degree %g, R's iterations %g (at 1e-14: %g)", static_cast<int>(k / 4) + 1,
                                 kind[0], kind[1], kind[2]));
    CGlmModel model(shell);
    model.Options().family = graph::kFamilyGammaLog;
    model.Options().degree = static_cast<int>(kind[0]);
    ASSERT_TRUE(Load(model, Floats(y), Floats(x)));
    ASSERT_TRUE(model.Fit()) << messages.Texts() << Log();
    for (std::size_t j = 0; j < coefficients.size(); ++j)
      ExpectClose(model.coefficients[j], coefficients[j], 1e-7, "coefficient " + std::to_string(j));
  }
}

TEST(ReferenceScript, RerunsGiveTheKeptNumbers) {
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  for (const std::string script : {"glm_reference", "unimodal_reference", "optimum_reference", "convergence_reference",
                                   "separation_reference", "gamma_log_reference", "boundary_reference"})
    ExpectRerunMatches(script);
}

}  // namespace
}  // namespace models::testing
