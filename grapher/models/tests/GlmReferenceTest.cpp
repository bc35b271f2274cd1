// The model's fits against R's glm on the data of reference/glm_reference.R, whose numbers are
// kept in reference/glm_reference.txt; the reference scripts are rerun when Rscript is installed.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "models/tests/ModelFixture.h"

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
    // The model's passes stop at a relative deviance change of 1e-4, R's glm here at 1e-12: the
    // coefficients and variances stop up to half a percent from the converged ones (R's glm
    // stopped at 1e-4 stops as far), each held to 1 % of its own size.
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
      ExpectClose(model.coefficients[j], coefficients[j], 1e-2, name + ": coefficient " + std::to_string(j));
      ExpectClose(model.variances[j], variances[j], 1e-2, name + ": variance " + std::to_string(j));
    }
    ExpectClose(model.f, ftest[0], 1e-3, name + ": F");
    EXPECT_NEAR(model.fProbability, ftest[1], 1e-4 + 1e-3 * ftest[1]) << name << ": P";
  }
  EXPECT_EQ(fits, 35);
}

TEST(ReferenceScript, RerunsGiveTheKeptNumbers) {
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  for (const std::string script : {"glm_reference", "unimodal_reference"}) ExpectRerunMatches(script);
}

}  // namespace
}  // namespace models::testing
