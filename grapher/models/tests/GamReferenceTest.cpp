// The additive model's fits against R's gam package on the data of reference/gam_reference.R,
// whose numbers are kept in reference/gam_reference.txt; the script is rerun when Rscript and the
// package are installed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "models/gam/GamModel.h"
#include "models/tests/ModelFixture.h"

#include "testing/ReferenceLines.h"

namespace models::testing {
namespace {

// One fit of the script: family code and requested degrees of freedom (df2 0 for one
// predictor). Run with the model's start values, penalty and stopping rules, the package's
// backfitting agrees for every family to 1e-6 of the deviances, to a few 1e-6 of the fitted
// values (the model keeps them in single precision, and a penalty found by the model's search
// and one handed to the package differ in their last digits) and of the nonlinear chi-squares
// to 1e-6 of the deviance, as a chi-square near 0.01 is the difference of sums near 1. Stopped
// at a relative deviance change of 1e-4 and backfits of 1e-4, as the model once was, fitted
// values were off by up to 1e-3 and the nonlinear chi-squares by up to 4e-3 of themselves.
struct ReferenceFit {
  int family;
  double df1, df2;
};
constexpr ReferenceFit kFits[] = {
    {0, 3, 0}, {0, 1, 0}, {0, 3, 2}, {0, 2.5, 4},  //
    {1, 3, 0}, {1, 1, 0}, {1, 3, 2}, {1, 2.5, 4},  //
    {2, 3, 0}, {2, 1, 0}, {2, 3, 2}, {2, 2.5, 4},
};
constexpr double kTolerance = 1e-6;
constexpr double kFittedTolerance = 1e-5;

// The script's numbers: columns by name, and per fit ("family df1 df2") its lines by keyword.
struct GamReferenceNumbers {
  std::map<std::string, std::vector<double>> columns;
  std::map<std::string, std::map<std::string, std::vector<double>>> fits;
};

std::string FitKey(int family, double df1, double df2) {
  char key[64];
  std::snprintf(key, sizeof key, "%d %g %g", family, df1, df2);
  return key;
}

GamReferenceNumbers ReadGamReference() {
  std::ifstream file(MODELS_REFERENCE_DIR "/gam_reference.txt");
  GamReferenceNumbers ref;
  std::string fit;
  for (const Line& line : ReadLines(file)) {
    if (line[0] == "x" || line[0] == "z") {
      ref.columns[line[0]] = Numbers(line, 1);
    } else if (line[0] == "data") {
      ref.columns[line[1]] = Numbers(line, 2);
    } else if (line[0] == "fit") {
      const std::vector<double> v = Numbers(line, 1);
      fit = FitKey(static_cast<int>(v[0]), v[2], v[1] == 2 ? v[3] : 0);
    } else {
      ref.fits[fit][line[0]] = Numbers(line, 1);
    }
  }
  return ref;
}

using GamReference = ModelTest;

TEST_F(GamReference, FitsAgreeWithR) {
  const GamReferenceNumbers ref = ReadGamReference();
  ASSERT_EQ(ref.fits.size(), std::size(kFits));
  const std::vector<float> z = Floats(ref.columns.at("z"));
  for (const ReferenceFit& c : kFits) {
    const bool two = c.df2 > 0;
    const std::string name = "family " + std::to_string(c.family) + ", s(x, " + std::to_string(c.df1) + ")" +
                             (two ? " + s(z, " + std::to_string(c.df2) + ")" : "");
    SCOPED_TRACE(name);
    const auto& expected = ref.fits.at(FitKey(c.family, c.df1, c.df2));
    CGamModel model(shell);
    model.Options().family = c.family;
    model.Options().binomialTotalMode = graph::kBinarize;
    model.Options().df1 = static_cast<float>(c.df1);
    model.Options().df2 = two ? static_cast<float>(c.df2) : 2.0f;
    const char* response = c.family == 0 ? "normal" : c.family == 1 ? "binomial" : "poisson";
    ASSERT_TRUE(Load(model, Floats(ref.columns.at(response)), Floats(ref.columns.at("x")), two ? &z : nullptr));
    ASSERT_TRUE(model.Fit());
    ExpectClose(model.deviance, expected.at("deviance")[0], kTolerance, "deviance");
    ExpectClose(model.nullDeviance, expected.at("deviance")[1], kTolerance, "null deviance");
    const std::vector<double>& nl = expected.at("nlchisq");
    ASSERT_EQ(nl.size(), two ? 2u : 1u);
    for (std::size_t j = 0; j < nl.size(); ++j)
      EXPECT_NEAR(model.nonlinear[j], nl[j], kTolerance * expected.at("deviance")[0]) << "nl.chisq";
    const std::vector<double>& fitted = expected.at("fitted");
    ASSERT_EQ(fitted.size(), model.fitted.size());
    for (std::size_t i = 0; i < fitted.size(); ++i)
      ExpectClose(model.fitted[i], fitted[i], kFittedTolerance, "fitted " + std::to_string(i));
  }
}

TEST(GamReferenceScript, RerunGivesTheKeptNumbers) {
  if (!RHasPackage("gam"))
    GTEST_SKIP() << "Rscript or its gam package is not installed";
  ExpectRerunMatches("gam_reference");
}

}  // namespace
}  // namespace models::testing
