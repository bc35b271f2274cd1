#include <gtest/gtest.h>

#include <cmath>

#include "tests/ExampleTables.h"
#include "format/NumericEdit.h"
#include "tests/OrdinationReference.h"
#include "tests/SummaryFixture.h"

namespace engine {
namespace {

// Column j of the explanatory variables as the constraint uses them.
std::vector<double> column(const HarnessResult& h, std::size_t j) {
  const auto q = static_cast<std::size_t>(h.nExpl);
  std::vector<double> c;
  for (std::size_t i = 0; i < h.z.size() / q; ++i) c.push_back(h.z[i * q + j]);
  return c;
}

TEST(SpeciesRegression, FitsSplitOverSpeciesAndVariables) {
  const TableRows valley = exampleRows("valley_species.dta");
  const TableRows env = exampleRows("valley_env.dta");
  const TableRows cov = exampleRows("valley_cov.dta");
  for (int ity : {-1, 1}) {
    const HarnessResult h = runOrdination(valley, ity, 4, env, cov);
    const SpeciesRegressionData d = regressionData(h, ity);
    EngineFixture f;
    const SpeciesFit fit = regSpec(f.engine, d, h.z, h.nExpl, crossProductInverse(h), false);
    const ResidualTotal residual = totVar(d, h.st.total, h.basis, h.data.nall, h.ncov[0]);
    // Per species, in the units of the shares v_j: weighted by the species weights they add up
    // to the variance explained by the variables and by the covariables.
    double explained = 0.0, covariables = 0.0;
    for (std::size_t j = 0; j < fit.species.size(); ++j) {
      explained += h.data.speciesWeights[j] * fit.species[j];
      covariables += h.data.speciesWeights[j] * residual.species[j];
    }
    EXPECT_NEAR(explained, fit.total / h.st.grandTotal, 1e-12) << ity;
    EXPECT_NEAR(covariables, h.st.total - residual.total, 1e-12) << ity;
    // A variable's own fit is what it explains alone after the covariables.
    const ordref::Model model = ity < 0 ? ordref::Model::Linear : ordref::Model::Unimodal;
    for (std::size_t j : {0u, 2u}) {
      TableRows alone;
      for (double v : column(h, j)) alone.push_back({v});
      const double want = ordref::reference(valley, model, alone, cov, 4).canonicalTotal;
      EXPECT_NEAR(fit.variables[j] / h.st.grandTotal, want, 1e-9 * want) << ity << " variable " << j;
    }
  }
}

TEST(SpeciesRegression, RowsOfTheEnvironmentBySpeciesTable) {
  const TableRows table = randomRows(41, 9, 10, true);
  const TableRows env = randomRows(42, 9, 2, false);
  const HarnessResult h = runOrdination(table, 1, 0, env);
  const SpeciesRegressionData d = regressionData(h, 1);
  EngineFixture f;
  const std::filesystem::path path = testfolder::make() / "SPEC_ENV.TAB";
  regSpec(f.engine, d, h.z, 2, crossProductInverse(h), true);  // no table open: nothing to write
  f.engine.files.specEnv.stream = std::make_unique<std::ofstream>(path);
  regSpec(f.engine, d, h.z, 2, crossProductInverse(h), false);
  regSpec(f.engine, d, h.z, 2, crossProductInverse(h), true);
  f.engine.files.specEnv.stream->close();
  const std::string text = testfolder::read(path);

  // Species 1 on variable 2: its cross-product, freed of the trivial axis, over its total.
  const std::vector<double> x = column(h, 1);
  double trivial = 0.0, cross = 0.0;
  for (std::size_t i = 0; i < 9; ++i) {
    trivial += x[i] * h.st.s[i] / h.st.grandTotal;
    cross += x[i] * table[i][0];
  }
  const double value = (cross - h.st.t[0] * trivial) / h.st.t[0];
  const std::string first = text.substr(text.find("    2\n") + 6, 9);
  EXPECT_EQ(first, fmtio::editFixed(value, 9, 4));
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 6u) << text;  // per variable its number, then 8 + 2 values
  EXPECT_EQ(text.substr(0, 6), "    1\n");
}

}  // namespace
}  // namespace engine
