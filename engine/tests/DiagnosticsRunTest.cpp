// The diagnostic tables of whole analyses run by the console program on the example data:
// their sections in the SOL file (both layouts) and in the print file, in the driver's
// order, and the SOL file read back through the reader, biplot origin included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/AnalysisData.h"
#include "tests/BothOutputsIni.h"
#include "DataFileReading.h"
#include "tests/EngineRunFolder.h"
#include "tests/ExampleTables.h"
#include "tests/OrdinationReference.h"
#include "tests/ProcessRun.h"
#include "tests/TableRun.h"
#include "testing/TempFolder.h"
#include "tests/TypedRun.h"

namespace {

namespace fs = std::filesystem;

using bothoutputs::iniFile;

// The opening answers, then the analysis number; the rest of the dialogue takes its defaults
// (diagnostics 3: tolerances, fits and residuals).
EngineRun analyse(const std::string& analysis, int solLayout, bool covariables, bool environment) {
  const fs::path folder = testfolder::fresh();
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  testfolder::write(folder / "GRADIX.INI", iniFile(solLayout));
  const std::string typed = std::string("0\n\n0\nvalley_species.dta\n") + (covariables ? "valley_cov.dta\n" : "\n") +
                            (environment ? "valley_env.dta\n" : "\n") + "run.out\nrun.sol\n" + analysis + "\n";
  return EngineRun{testprocess::run(GRADIX_PROGRAM, {}, typed, folder.string(), {"GRADIXINI="}), folder};
}

// The positions of the texts in order; npos for a text not found after the one before.
void expectInOrder(const std::string& text, const std::vector<std::string>& parts, const std::string& what) {
  std::size_t at = 0;
  for (const std::string& part : parts) {
    const std::size_t found = text.find(part, at);
    EXPECT_NE(found, std::string::npos) << what << ": " << part;
    if (found != std::string::npos) at = found + part.size();
  }
}

const std::vector<std::string> kCcaSections = {
    " Spec: Species scores", " Samp: Sample scores",
    " Tol : Species tolerance (root mean squared deviation for species)",
    " Het : Sample heterogeneity (root mean squared deviation for samples)",
    " CFit: Cumulative fit per species as fraction of variance of species",
    " SqRL: Squared residual length per sample with s axes (s=1...4)",
    " Regr: ", " tVal: ",
    " StBi: Species coordinates for t-value biplot",
    " EtBi: Environmental coordinates for t-value biplot",
    " CorE: ", " BipE: ", " CenE: ", " SamE: "};

void expectSamplesReadBack(const EngineRun& r, std::size_t samples) {
  const datafile::DataTable t = datafile::readDataTable((r.folder / "run.sol").string());
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.sampleNumbers.size(), samples);
  EXPECT_EQ(t.info.highestSample, static_cast<int>(samples));
}

TEST(DiagnosticsRun, EverySectionInBothLayoutsAndThePrintFile) {
  for (int layout : {1, 0}) {
    const EngineRun r = analyse("5", layout, false, true);
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const std::string sol = r.file("run.sol"), print = r.file("run.out");
    const std::string what = layout == 1 ? "tabbed" : "compact";
    expectInOrder(sol, kCcaSections, what + " SOL file");
    expectInOrder(print, kCcaSections, what + " print file");
    if (layout == 1) {
      expectInOrder(sol,
                    {" Tol : ", "   RMSTOL\t    N2\n", " CFit: ", "   VAR(y)\t% EXPL\n", "\t FR FITTED    \t",
                     " SqRL: ", "   SQLENG\t % FIT\n", " StBi: ", "   %(E+C)\t  %(E)\n", "\t          EIG \t"},
                    what);
    } else {
      expectInOrder(sol,
                    {" Tol : ", "  RMSTOL     N2\n", " CFit: ", "  VAR(y) % EXPL\n", " SqRL: ", "  SQLENG  % FIT\n",
                     " StBi: ", "  %(E+C)   %(E)\n"},
                    what);
    }
    expectSamplesReadBack(r, 30);
  }
}

// The numbers of the rows of a tabbed SOL section: item number, then the values after the label.
std::vector<std::vector<double>> sectionRows(const std::string& sol, const std::string& tag) {
  std::istringstream in(sol.substr(sol.find(" " + tag + ": ")));
  std::vector<std::vector<double>> rows;
  std::string line;
  for (int skip = 0; skip < 6 && std::getline(in, line); ++skip) {
  }
  while (std::getline(in, line) && line.size() > 5) {
    std::vector<double> row{std::stod(line.substr(0, 5))};
    std::istringstream fields(line);
    std::string field;
    for (int f = 0; std::getline(fields, field, '\t'); ++f)
      if (f >= 2) row.push_back(std::stod(field));
    rows.push_back(row);
  }
  return rows;
}

TEST(DiagnosticsRun, FitsOfThePrincipalComponentsMatchTheDecomposition) {
  const EngineRun r = analyse("1", 1, false, false);
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  const std::string sol = r.file("run.sol");
  const ordref::Table y = engine::exampleRows("valley_species.dta");
  const ordref::WeightedTable scaled = ordref::weightedTable(y, ordref::Model::Linear);
  const ordref::Reference want = ordref::reference(y, ordref::Model::Linear, {}, {}, 0);

  const auto fits = sectionRows(sol, "CFit");
  ASSERT_EQ(fits.size(), y[0].size());
  for (std::size_t j = 0; j < fits.size(); ++j) {
    double variance = 0.0, explained = 0.0;
    for (const auto& row : scaled.s) variance += row[j] * row[j];
    for (std::size_t k = 0; k < 4; ++k) {
      double part = 0.0;
      for (std::size_t i = 0; i < y.size(); ++i) part += scaled.s[i][j] * want.vectors[k][i];
      explained += part * part;
      EXPECT_NEAR(fits[j][1 + k], explained / variance, 6e-4) << "species " << j + 1 << ", axes 1-" << k + 1;
    }
  }
  // The squared lengths of the samples' centred rows, in the units of the data.
  const auto lengths = sectionRows(sol, "SqRL");
  ASSERT_EQ(lengths.size(), y.size());
  for (std::size_t i = 0; i < y.size(); ++i) {
    double whole = 0.0;
    for (double v : scaled.s[i]) whole += v * v * scaled.tss;
    EXPECT_NEAR(lengths[i][5], whole, 0.006) << "sample " << i + 1;
  }
}

// Large counts (the example's octave classes times 1000) have squared lengths far above what
// nine columns hold: the tabbed SOL file writes each of them whole, uncapped and without
// asterisks, and the reader reads the file's sample scores back.
TEST(DiagnosticsRun, SquaredLengthsOfLargeCountsAreWrittenWhole) {
  tablerun::Rows y = engine::exampleRows("valley_species.dta");
  for (auto& row : y)
    for (double& v : row) v *= 1000.0;
  const EngineRun r = tablerun::analyseTables(y, engine::exampleRows("valley_env.dta"), "2");
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  const std::string sol = r.file("run.sol");
  EXPECT_EQ(sol.find('*'), std::string::npos);
  const ordref::WeightedTable scaled = ordref::weightedTable(y, ordref::Model::Linear);
  const tablerun::Rows lengths = tablerun::solSection(sol, "SqRL");
  ASSERT_EQ(lengths.size(), y.size());
  double largest = 0.0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    double whole = 0.0;
    for (double v : scaled.s[i]) whole += v * v * scaled.tss;
    ASSERT_EQ(lengths[i].size(), 6u) << "sample " << i + 1;
    EXPECT_NEAR(lengths[i][4], whole, 0.006 + 1e-12 * whole) << "sample " << i + 1;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_LE(lengths[i][k], lengths[i][4] + 0.006) << "sample " << i + 1;
    largest = std::max(largest, whole);
  }
  EXPECT_GT(largest, 1e6);
  expectSamplesReadBack(r, 30);
}

TEST(DiagnosticsRun, LinearAnalysesCarryTheBiplotOrigin) {
  // Tabbed layout: the last row of the sample scores, which a reader does not count.
  const EngineRun tabbed = analyse("1", 1, false, false);
  ASSERT_EQ(tabbed.outcome.exitStatus, 0) << tabbed.outcome.output;
  const std::string sol = tabbed.file("run.sol");
  const std::size_t samp = sol.find(" Samp: ");
  ASSERT_NE(samp, std::string::npos);
  const std::size_t origin = sol.find("\n   31\t  ORIGIN   \t", samp);
  ASSERT_NE(origin, std::string::npos);
  EXPECT_EQ(sol.find("\n", origin + 1), sol.find("\n  \n", origin + 1));  // the section's last row
  expectInOrder(sol, {" Samp: ", " CFit: ", " SqRL: "}, "PCA");
  EXPECT_EQ(sol.find(" Tol : "), std::string::npos);  // tolerances belong to unimodal methods
  EXPECT_EQ(tabbed.file("run.out").find(" Projection of true origin"), std::string::npos);
  expectSamplesReadBack(tabbed, 30);

  // Compact layout: the print file reports the origin instead.
  const EngineRun compact = analyse("1", 0, false, false);
  ASSERT_EQ(compact.outcome.exitStatus, 0) << compact.outcome.output;
  EXPECT_EQ(compact.file("run.sol").find("ORIGIN"), std::string::npos);
  EXPECT_NE(compact.file("run.out").find(" Projection of true origin (0,0,...,0) on the biplot has scores\n"),
            std::string::npos);
  expectSamplesReadBack(compact, 30);
}

TEST(DiagnosticsRun, CovariablesLeaveNoResidualTable) {
  const EngineRun r = analyse("4", 1, true, false);
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  const std::string sol = r.file("run.sol");
  expectInOrder(sol, {" Tol : ", " Het : ", " CFit: "}, "partial CA");
  EXPECT_EQ(sol.find(" SqRL: "), std::string::npos);
  const std::string message =
      " *** MESSAGE ***\n The fit for species is additional to the fit due to covariables.\n"
      " With covariables, GRADIX cannot calculate residuals for samples.\n\n";
  EXPECT_NE(r.file("run.out").find(message), std::string::npos);
  EXPECT_NE(r.outcome.output.find(message), std::string::npos);
}

// A CCA of the tables with the initialization file above (every result item to the tabbed SOL
// file); `extra`: the answers typed after the analysis number.
EngineRun ccaWithEveryItem(const tablerun::Rows& species, const tablerun::Rows& env, const std::string& extra) {
  const fs::path folder = testfolder::fresh();
  testfolder::write(folder / "species.dta", tablerun::freeFile(species));
  testfolder::write(folder / "env.dta", tablerun::freeFile(env));
  testfolder::write(folder / "GRADIX.INI", iniFile(1));
  const std::string typed = "0\n\n0\nspecies.dta\n\nenv.dta\nrun.out\nrun.sol\n5\n" + extra;
  return EngineRun{testprocess::run(GRADIX_PROGRAM, {}, typed, folder.string(), {"GRADIXINI="}), folder};
}

// The number of decimals a SOL field is written with.
int decimals(const std::string& field) {
  const std::size_t point = field.find('.');
  if (point == std::string::npos) return 0;
  const std::size_t end = field.find_first_not_of("0123456789", point + 1);
  return static_cast<int>((end == std::string::npos ? field.size() : end) - point - 1);
}

// A deleted species and one absent from every sample are told by what the analysis recorded,
// not by their totals: in units 1e-12, species 33 (one value of 10, a total of exactly 1e-11,
// the deleted species' weight) and species 34 (a total of 5e-11) are ordinary species, and
// every diagnostic table of a CCA is the table of the same data in units 1 (all of them
// are free of the units but the samples' weights, which the written decimals cannot show
// at 1e-12). The deleted species 3 and the absent species 35 (which a unimodal method
// deletes) have no row in the tables that close up over deleted species, and Hill's N2 0.
TEST(DiagnosticsRun, DeletedAndAbsentSpeciesAreNotToldByTheirTotals) {
  tablerun::Rows species = engine::exampleRows("valley_species.dta");
  const tablerun::Rows env = engine::exampleRows("valley_env.dta");
  for (std::size_t i = 0; i < species.size(); ++i) {
    species[i].push_back(i == 0 ? 10.0 : 0.0);
    species[i].push_back(i == 1 ? 20.0 : i == 2 ? 30.0 : 0.0);
    species[i].push_back(0.0);
  }
  tablerun::Rows small = species;
  for (auto& row : small)
    for (double& v : row) v *= 1e-12;
  small[0][32] = engine::kDeletedWeight;
  const std::string deleteSpecies3 = "0\n2\n3\n0\n0\n0 0\n0\n0\n3\n0\n1\n1\n0\n";
  const EngineRun want = ccaWithEveryItem(species, env, deleteSpecies3);
  const EngineRun got = ccaWithEveryItem(small, env, deleteSpecies3);
  ASSERT_EQ(want.outcome.exitStatus, 0) << want.outcome.output;
  ASSERT_EQ(got.outcome.exitStatus, 0) << got.outcome.output;
  const std::string wantSol = want.file("run.sol"), gotSol = got.file("run.sol");
  ASSERT_NE(want.file("run.out").find("Weight    0.00 is given to species      3"), std::string::npos)
      << want.file("run.out");

  struct Section {
    const char* tag;
    std::size_t rows;     // 35 species, 33 without the deleted and the absent one, or 30 samples
    std::size_t inUnits;  // the value (after the four scores) in the species' units; 9: none
  };
  const Section sections[] = {{"Spec", 35, 9}, {"Samp", 30, 4}, {"Tol", 33, 9}, {"Het", 30, 9},
                              {"CFit", 33, 9}, {"SqRL", 30, 9}, {"StBi", 33, 9}};
  for (const Section& section : sections) {
    const auto wantRows = typedrun::solRows(wantSol, section.tag), gotRows = typedrun::solRows(gotSol, section.tag);
    ASSERT_EQ(wantRows.size(), section.rows) << section.tag;
    ASSERT_EQ(gotRows.size(), section.rows) << section.tag;
    for (std::size_t r = 0; r < section.rows; ++r) {
      const std::string where = std::string(section.tag) + " row " + wantRows[r][0];
      ASSERT_EQ(gotRows[r].size(), wantRows[r].size()) << where;
      EXPECT_EQ(gotRows[r][0], wantRows[r][0]) << where;
      if (section.rows == 33) {
        EXPECT_NE(std::stoi(wantRows[r][0]), 3) << where;
        EXPECT_NE(std::stoi(wantRows[r][0]), 35) << where;
      }
      for (std::size_t f = 2; f < wantRows[r].size(); ++f) {
        if (f - 2 == section.inUnits) continue;
        // One unit of the last written decimal, for the rounding of the other units.
        EXPECT_NEAR(std::stod(gotRows[r][f]), std::stod(wantRows[r][f]), std::pow(10.0, -decimals(wantRows[r][f])))
            << where << ", field " << f;
      }
    }
  }
  const auto spec = typedrun::solRows(gotSol, "Spec");
  EXPECT_EQ(std::stod(spec[2].back()), 0.0);   // deleted
  EXPECT_EQ(std::stod(spec[32].back()), 1.0);  // in one sample
  EXPECT_NEAR(std::stod(spec[33].back()), 1.0 / (0.16 + 0.36), 0.01);
  EXPECT_EQ(std::stod(spec[34].back()), 0.0);  // absent
}

}  // namespace
