/*
 * Builds the project records and input files that the tests share, all for one small data set of
 * 30 samples and 32 species. A project starts from the base record, an edit turns it into one kind
 * of analysis with the help of small functions for variables, blocks, tests and selection, and the
 * page choices are then derived from its finished lists. A separate step lays the data files in a
 * fresh folder, where a run can write its outputs. Items are numbered from 0 in the records and
 * from 1 in the permutation file.
 */
#include "project/tests/ValleyProjects.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <sstream>

#include "testing/TempFolder.h"

namespace examples {
namespace {

using gradwin::BlockRestriction;
using gradwin::ProjectSettings;

// Leaves variables 0 to 5 in the analysis. It sets delEnv outright, so an edit that wants another
// deletion list has to assign it after this call.
void withEnv(ProjectSettings& s) {
  s.envFile = "valley_env.dta";
  s.nEnv = 7;
  s.delEnv = {6};  // the four management dummies sum to 1: one of them goes
}

// Two covariables, numbered 0 and 1; a product of them would be number 2.
void withCovar(ProjectSettings& s) {
  s.covarFile = "valley_cov.dta";
  s.nCovar = 2;
}

// Blocks of the survey years, in the order of their first samples.
void byYear(ProjectSettings& s) {
  // Covariable 0 defines the blocks, so the covariables must be present and number 0 must not be
  // deleted.
  withCovar(s);
  s.blockCovar = {0};
  s.nBlocks = 5;
  // One size per block, and together 5 + 8 + 6 + 7 + 4 = 30, the number of samples. Projects that
  // add restrictions give five of them, one for each block.
  s.blockSizes = {5, 8, 6, 7, 4};
}

// The type is stored as the permutation type and decides what the caller still has to add: 0 needs
// a permutation file, 2 a restriction for the single block, 3 the blocks of byYear, and 4 those
// blocks with their restrictions.
void monteCarlo(ProjectSettings& s, int type) {
  withEnv(s);
  s.analysisType = 5;
  s.scalingCode = 7;
  s.permutationTest = true;
  s.mcTestType = 3;
  s.permutationType = type;
  s.nPermutations = 99;
  // Type 2 treats all samples as a single block, so its projects give one entry in
  // blockRestrictions.
  if (type == 2) s.nBlocks = 1;
}

// The number of permutations and the model are set only when steps are tested; otherwise they keep
// the defaults of the record.
void forwardSelection(ProjectSettings& s, bool automatic, int bestK, bool tests) {
  withEnv(s);
  s.analysisType = 5;
  s.scalingCode = 6;
  s.forwardSelection = true;
  s.autoSelection = automatic;
  s.bestK = bestK;
  s.permutationTest = tests;
  if (tests) {
    s.nPermutations = 199;
    s.reducedModel = false;
  }
}

// Permutations of the 30 samples for the projects that take them from a file.
std::string permutationFile() {
  // The fixed seed gives the same file at each call, so a run that reads it can be repeated.
  std::mt19937 random(7);
  std::vector<int> order(30);
  std::ostringstream out;
  // More records than the 99 permutations that monteCarlo asks for.
  for (int record = 0; record < 400; ++record) {
    // Refilled with 1 to 30 before each shuffle, so a record is a permutation of the samples in
    // file numbering and does not build on the one before.
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), random);
    for (int v : order) out << ' ' << v;
    out << '\n';
  }
  return out.str();
}

// The editing pages that a record's lists call for.
void settleChoices(ProjectSettings& s) {
  // Turns "this list has entries" into the flag of its page, and the flags are joined with |. A
  // record whose sole deletion is env. variable 6 gets deleteChoices equal to kChoiceEnv and zero
  // in the other three fields.
  auto bit = [](bool on, int value) { return on ? value : 0; };
  s.deleteChoices = bit(!s.delSamples.empty(), gradwin::kChoiceSamples) | bit(!s.delSpecies.empty(), gradwin::kChoiceSpecies) |
                    bit(!s.delEnv.empty(), gradwin::kChoiceEnv) | bit(!s.delCovar.empty(), gradwin::kChoiceCovar) |
                    bit(!s.delSuppl.empty(), gradwin::kChoiceSuppl);
  s.weightChoices = bit(!s.sampleWeights.empty(), gradwin::kChoiceSamples) | bit(!s.speciesWeights.empty(), gradwin::kChoiceSpecies);
  s.interactionChoices = bit(!s.envProducts.empty(), gradwin::kChoiceEnv) | bit(!s.covarProducts.empty(), gradwin::kChoiceCovar) |
                         bit(!s.supplProducts.empty(), gradwin::kChoiceSuppl);
  s.supplementChoices = bit(!s.supplSamples.empty(), gradwin::kChoiceSamples) | bit(!s.supplSpecies.empty(), gradwin::kChoiceSpecies);
}

// The choices are settled after the edit because they are read from the lists that the edit fills;
// an edit that set them itself would be overwritten.
NamedProject project(std::string name, const std::function<void(ProjectSettings&)>& edit) {
  NamedProject p{std::move(name), valleyBase()};
  edit(p.settings);
  settleChoices(p.settings);
  return p;
}

}  // namespace

// The counts have to agree with the data files, since the validation checks item numbers against
// them. The analysis type keeps its default, which the "dca" project below relies on.
ProjectSettings valleyBase() {
  ProjectSettings s;
  s.speciesFile = "valley_species.dta";
  s.solFile = "valley.sol";
  s.nSpecies = 32;
  s.nSamples = 30;
  return s;
}

// Does not pass through project(), so the choice for the variable that withEnv deletes is set by
// hand.
ProjectSettings valleyCca() {
  ProjectSettings s = valleyBase();
  s.analysisType = 5;
  s.scalingCode = 6;
  withEnv(s);
  s.deleteChoices = gradwin::kChoiceEnv;
  return s;
}

// Gives the text of an initialization file with chosen lines replaced. Lines count from 1 after
// the "*GRADIX" heading, so {6, 30} puts 30 in place of 25.
std::string initializationFile(const std::vector<std::pair<int, int>>& lines) {
  std::vector<std::string> values{"1", " \t", "  ", "  ", "0", "25", "2", "2", "2", "26", "4", "0",
                                  "0", "1",   "0",  "1",  "0", "3",  "4", "1", "0", "0",  "1", "7"};
  for (const auto& [line, value] : lines) values.at(static_cast<std::size_t>(line) - 1) = std::to_string(value);
  std::string text = "*GRADIX\n";
  for (const std::string& v : values) text += v + "\n";
  for (const char* name : {" GRADIX.CON", " SPECIES.DTA", " ", " ", " GRADIX.OUT", " GRADIX.SOL", " SPEC_ENV.TAB"})
    text += std::string(name) + "\n";
  return text + "2 2 2 2 2 2 2 2\n*ENDGRADIX\n";
}

// The copy throws when an example file is absent, so a test stops here and not later in a run. The
// folder must be new, because copy_file also fails on a file that already exists.
std::filesystem::path valleyFolder() {
  const std::filesystem::path dir = testfolder::fresh();
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta", "valley.con"})
    std::filesystem::copy_file(std::filesystem::path(GRADIX_EXAMPLES_DIR) / name, dir / name);
  // The file that the "mc_from_file" project names.
  testfolder::write(dir / "valley.per", permutationFile());
  return dir;
}

// Adds an eighth variable, 1.00 in all 30 samples, to a copy of the environmental data. It reads
// the example itself and writes under another name, so valley_env.dta in the folder keeps its
// seven variables.
void writeEnvWithConstant(const std::filesystem::path& dir) {
  std::istringstream in(testfolder::read(std::filesystem::path(GRADIX_EXAMPLES_DIR) / "valley_env.dta"));
  std::string text, line;
  for (int k = 1; std::getline(in, line); ++k) {
    if (k == 2) line = "(I5,8F6.2)";
    else if (k == 3) line = "8";
    else if (k >= 4 && k <= 33) line += "  1.00";
    else if (k == 34) line += "  0.00";  // the record of sample 0 that ends the records
    else if (k == 35) line += "Const   ";
    text += line + "\n";
  }
  testfolder::write(dir / kConstantEnvFile, text);
}

// Between them the projects cover the analysis types and the main options. They also have to pass
// the validation, which one of its tests checks by name.
std::vector<NamedProject> valleyProjects() {
  return {
      project("pca", [](ProjectSettings& s) {
        s.analysisType = 1;
        s.scalingCode = 4;
      }),
      // The engine asks nothing about correlations when no environmental variable remains.
      project("pca_every_environmental_variable_deleted", [](ProjectSettings& s) {
        // Called before delEnv is set, since it would otherwise put back its own list and leave
        // six variables.
        withEnv(s);
        s.analysisType = 1;
        s.scalingCode = 1;
        s.delEnv = {0, 1, 2, 3, 4, 5, 6};
      }),
      project("rda_partial_products", [](ProjectSettings& s) {
        withEnv(s);
        withCovar(s);
        s.analysisType = 2;
        s.scalingCode = 0;
        s.envProducts = {{0, 2}};
        s.speciesCentring = 3;
        s.sampleCentring = 2;
      }),
      project("hybrid_rda", [](ProjectSettings& s) {
        withEnv(s);
        s.analysisType = 3;
        s.hybridAxes = 1;
        s.scalingCode = 5;
        s.transformation = 1;
        s.logA = 0.333333333;
        s.logC = 1.0;
      }),
      project("ca_weights_deletions", [](ProjectSettings& s) {
        s.analysisType = 4;
        s.scalingCode = 7;
        // No species or sample stands in two lists: species 2, 4 and 5 are weighted, 7 and 11
        // deleted and 8 passive; samples 1 and 3 are weighted, 9 deleted, 10 and 12 passive.
        s.speciesWeights = {{2, 0.333333333}, {4, 1.0001}, {5, 3.0}};
        s.delSpecies = {7, 11};
        s.supplSpecies = {8};
        s.sampleWeights = {{1, 2.0}, {3, 1.00005}};
        s.delSamples = {9};
        s.supplSamples = {10, 12};
        s.downweightRare = true;
      }),
      project("cca_partial_covariable_products", [](ProjectSettings& s) {
        withEnv(s);
        withCovar(s);
        s.analysisType = 5;
        s.scalingCode = 9;
        s.covarProducts = {{0, 1}};
        s.transformation = 2;
      }),
      project("hybrid_cca_piecewise", [](ProjectSettings& s) {
        withEnv(s);
        s.analysisType = 6;
        s.hybridAxes = 3;
        s.scalingCode = 8;
        s.transformation = 3;
        // Pairs in rising order of their first number; a single pair is refused by the validation.
        s.couplets = {{0, 0}, {1, 1}, {5, 3.33333333}, {9, 4}};
      }),
      // Detrending by segments has no scaling answer; the setup wizard gives it Hill's code 9.
      project("dca", [](ProjectSettings& s) { s.scalingCode = 9; }),
      project("dcca_segments", [](ProjectSettings& s) {
        withEnv(s);
        s.analysisType = 8;
        s.scalingCode = 9;
      }),
      project("dcca_polynomial_partial", [](ProjectSettings& s) {
        withEnv(s);
        withCovar(s);
        s.analysisType = 8;
        s.detrending = 3;
        s.scalingCode = 10;
      }),
      project("hybrid_dcca_polynomial", [](ProjectSettings& s) {
        withEnv(s);
        s.analysisType = 9;
        s.detrending = 2;
        s.hybridAxes = 2;
        s.scalingCode = 11;
      }),
      project("cca_supplementary_variables", [](ProjectSettings& s) {
        withEnv(s);
        s.analysisType = 5;
        s.scalingCode = 7;
        s.supplFile = "valley_env.dta";
        s.nSuppl = 7;
        s.delSuppl = {0, 3};
        // Both factors are passive variables that delSuppl leaves in.
        s.supplProducts = {{1, 2}};
      }),
      project("fs_manual", [](ProjectSettings& s) { forwardSelection(s, false, 0, false); }),
      project("fs_auto_k0_tested", [](ProjectSettings& s) { forwardSelection(s, true, 0, true); }),
      project("fs_auto_k9", [](ProjectSettings& s) { forwardSelection(s, true, 9, false); }),
      project("fs_auto_k2_supplementary", [](ProjectSettings& s) {
        // Passive variables with a forward selection bring a note from the validation, not an
        // error.
        forwardSelection(s, true, 2, false);
        s.supplFile = "valley_env.dta";
        s.nSuppl = 7;
        s.delSuppl = {1};
      }),
      // Each step's test with its own number of permutations, the last under the reduced model.
      project("fs_auto_every_candidate_tested", [](ProjectSettings& s) {
        forwardSelection(s, true, -1, true);
        using engine::answers::kTestBest;
        // Six answers, one for each variable that withEnv leaves. The minus sign on the last one
        // selects the reduced model; its size is still the number of permutations.
        s.stepAnswers = {{{kTestBest, 199}}, {{kTestBest, 199}}, {{kTestBest, 99}},
                         {{kTestBest, 199}}, {{kTestBest, 199}}, {{kTestBest, -199}}};
      }),
      project("mc_free_leverage", [](ProjectSettings& s) {
        monteCarlo(s, 1);
        s.leverageSeeds = true;
      }),
      project("mc_from_file", [](ProjectSettings& s) {
        monteCarlo(s, 0);
        s.permutationFile = "valley.per";
      }),
      project("mc_time_series", [](ProjectSettings& s) {
        monteCarlo(s, 2);
        s.seed1 = 101;
        s.seed2 = 202;
        s.blockRestrictions = {BlockRestriction{}};
      }),
      project("mc_grid", [](ProjectSettings& s) {
        monteCarlo(s, 2);
        s.restrictionType = -2;
        // Five rows divide the 30 samples evenly, into 6 columns.
        s.blockRestrictions = {BlockRestriction{.gridRows = 5}};
      }),
      project("mc_split_plot", [](ProjectSettings& s) {
        monteCarlo(s, 2);
        s.restrictionType = 3;
        // Five split-plots per whole plot make 30 / 5 = 6 whole plots, and these fill a grid of 3
        // rows and 2 columns.
        s.blockRestrictions = {BlockRestriction{.gridRows = 3, .splitGridRows = 1, .splitsPerWhole = 5,
                                                .wholePlotExch = 2, .splitPlotExch = -5, .takeCount = 5,
                                                .skipCount = 2}};
      }),
      project("mc_free_in_blocks", [](ProjectSettings& s) {
        monteCarlo(s, 3);
        byYear(s);
      }),
      project("mc_series_in_blocks", [](ProjectSettings& s) {
        monteCarlo(s, 4);
        byYear(s);
        s.restrictionType = -1;
        // One default restriction for each of the five blocks of byYear.
        s.blockRestrictions.assign(5, {});
      }),
      project("mc_split_plots_in_blocks", [](ProjectSettings& s) {
        monteCarlo(s, 4);
        byYear(s);
        s.delCovar = {1};
        s.restrictionType = 3;
        s.sameBlocks = false;
        // Split-plots per whole plot equal the block's size, so each block is a single whole plot.
        // The list is empty before the loop, which leaves entry k belonging to block k.
        for (int size : s.blockSizes) s.blockRestrictions.push_back({.splitsPerWhole = size, .wholePlotExch = 0, .splitPlotExch = 3});
        // Replaces the whole entry of the second block: its 8 samples become 2 whole plots of 4
        // split-plots, each a grid of 2 rows and 2 columns. Because this block now differs in
        // design, sameBlocks has to be false.
        s.blockRestrictions[1] = {.splitGridRows = 2, .splitsPerWhole = 4, .wholePlotExch = 3, .splitPlotExch = -5};
      }),
      project("mc_split_plots_in_blocks_same", [](ProjectSettings& s) {
        monteCarlo(s, 4);
        byYear(s);
        s.restrictionType = 3;
        s.blockRestrictions.assign(5, {.wholePlotExch = 1});
      }),
  };
}

}  // namespace examples
