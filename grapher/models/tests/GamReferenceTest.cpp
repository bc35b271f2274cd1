// The additive model's fits against R's gam package on the data of reference/gam_reference.R,
// whose numbers are kept in reference/gam_reference.txt; the script is rerun when Rscript and the
// package are installed.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include "ModelFixture.h"
#include "ReferenceLines.h"
#include "gam/GamModel.h"

namespace models::testing {
namespace {

using GamReference = ModelTest;

TEST_F(GamReference, FitsAgreeWithR) {
  const std::string path = MODELS_REFERENCE_DIR "/gam_reference.txt";
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  const std::vector<Line> lines = ReadLines(file);
  std::map<std::string, std::vector<double>> columns;
  int fits = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    if (line[0] == "x" || line[0] == "z") columns[line[0]] = Numbers(line, 1);
    if (line[0] == "data") columns[line[1]] = Numbers(line, 2);
    if (line[0] != "fit") continue;
    ASSERT_LT(k + 3, lines.size());
    const int family = std::stoi(line[1]), predictors = std::stoi(line[2]);
    const double df1 = std::stod(line[3]), df2 = std::stod(line[4]);
    const std::string name = "family " + line[1] + ", s(x, " + line[3] + ")" + (predictors == 2 ? " + s(z, " + line[4] + ")" : "");
    const std::vector<double> deviances = Numbers(lines[k + 1], 1), nl = Numbers(lines[k + 2], 1),
                              expected = Numbers(lines[k + 3], 1);
    // The package searches the penalty over a wider range with a finer tolerance and searches
    // again at every scoring step, where the model keeps a penalty whose degrees of freedom stay
    // within 5 %; the achieved degrees of freedom differ by about 1e-3, and the fits with them.
    const double tolerance = family == 0 ? 1e-3 : family == 2 ? 3e-3 : 3e-2;

    CGamModel model;
    model.Options().family = family;
    model.Options().binomialTotalMode = graph::kBinarize;
    model.Options().df1 = static_cast<float>(df1);
    model.Options().df2 = predictors == 2 ? static_cast<float>(df2) : 2.0f;
    const std::vector<float> z = Floats(columns["z"]);
    const std::string response = family == 0 ? "normal" : family == 1 ? "binomial" : "poisson";
    ASSERT_TRUE(Load(model, Floats(columns[response]), Floats(columns["x"]), predictors == 2 ? &z : nullptr)) << name;
    ASSERT_TRUE(model.Fit()) << name;
    ++fits;
    ExpectClose(model.deviance, deviances[0], tolerance, name + ": deviance");
    ExpectClose(model.nullDeviance, deviances[1], tolerance, name + ": null deviance");
    ASSERT_EQ(nl.size(), static_cast<std::size_t>(predictors)) << name;
    // A near-straight term's statistic is a small difference of large sums.
    for (int j = 0; j < predictors; ++j)
      EXPECT_NEAR(model.nonlinear[j], nl[j], 0.05 + tolerance * std::fabs(nl[j])) << name << ": nonlinear chi-square";
    ASSERT_EQ(expected.size(), model.fitted.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i)
      ExpectClose(model.fitted[i], expected[i], tolerance, name + ": fitted " + std::to_string(i));
  }
  EXPECT_EQ(fits, 12);
}

TEST(GamReferenceScript, RerunGivesTheKeptNumbers) {
  if (std::system("Rscript -e 'library(gam)' > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "Rscript or its gam package is not installed";
  ExpectRerunMatches("gam_reference");
}

}  // namespace
}  // namespace models::testing
