// The model's fits against R's glm on the data of reference/glm_reference.R, whose numbers are
// kept in reference/glm_reference.txt; the reference scripts are rerun when Rscript is installed.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "ModelFixture.h"

namespace models::testing {
namespace {

using Line = std::vector<std::string>;

std::vector<Line> ReadLines(std::istream& in) {
  std::vector<Line> lines;
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream words(text);
    Line line;
    for (std::string w; words >> w;) line.push_back(w);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<double> Numbers(const Line& line, std::size_t from) {
  std::vector<double> v;
  for (std::size_t i = from; i < line.size(); ++i) v.push_back(std::strtod(line[i].c_str(), nullptr));
  return v;
}

std::vector<float> Floats(const std::vector<double>& v) { return {v.begin(), v.end()}; }

const std::string kReference = MODELS_REFERENCE_DIR "/glm_reference.txt";

void ExpectClose(double actual, double expected, double relative, const std::string& what) {
  EXPECT_NEAR(actual, expected, relative * std::fmax(1.0, std::fabs(expected))) << what;
}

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

    CGlmModel model;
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
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
      ExpectClose(model.coefficients[j], coefficients[j], 1e-3, name + ": coefficient " + std::to_string(j));
      ExpectClose(model.variances[j], variances[j], 1e-3, name + ": variance " + std::to_string(j));
    }
    ExpectClose(model.f, ftest[0], 1e-3, name + ": F");
    EXPECT_NEAR(model.fProbability, ftest[1], 1e-4 + 1e-3 * ftest[1]) << name << ": P";
  }
  EXPECT_EQ(fits, 35);
}

TEST(ReferenceScript, RerunsGiveTheKeptNumbers) {
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  const char* tmp = std::getenv("TEST_TMPDIR");
  for (const std::string script : {"glm_reference", "unimodal_reference"}) {
    const std::string out = std::string(tmp ? tmp : "/tmp/") + script + "_rerun.txt";
    const std::string command = "cd '" MODELS_REFERENCE_DIR "' && Rscript " + script + ".R > '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << script;
    std::ifstream kept(std::string(MODELS_REFERENCE_DIR "/") + script + ".txt"), rerun(out);
    const std::vector<Line> a = ReadLines(kept), b = ReadLines(rerun);
    ASSERT_EQ(a.size(), b.size()) << script;
    for (std::size_t k = 0; k < a.size(); ++k) {
      ASSERT_EQ(a[k].size(), b[k].size()) << script << " line " << k + 1;
      for (std::size_t i = 0; i < a[k].size(); ++i) {
        char* end = nullptr;
        const double va = std::strtod(a[k][i].c_str(), &end);
        if (*end != '\0') {
          EXPECT_EQ(a[k][i], b[k][i]);
          continue;
        }
        ExpectClose(std::strtod(b[k][i].c_str(), nullptr), va, 1e-9, script + " line " + std::to_string(k + 1));
      }
    }
    std::remove(out.c_str());
  }
}

}  // namespace
}  // namespace models::testing
