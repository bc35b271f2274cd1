#pragma once
// The project record: the single in-memory description of one analysis, from the data
// files and what was learnt from them to every answer of the engine's dialogue. Numbers of
// samples, species and variables are 0-based here and 1-based in the CON file. A copy is a
// complete, independent snapshot (the setup wizard's Cancel restores one).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/ConAnswers.h"
#include "dialogue/ConDialogue.h"
#include "dialogue/SizeFit.h"

namespace gradwin {

// A product of two variables of the same file (0-based variable numbers).
struct Product {
  int first = 0;
  int second = 0;
  bool operator==(const Product&) const = default;
};

// A point of the piecewise transformation: old value, new value.
struct Couplet {
  double x = 0;
  double y = 0;
  bool operator==(const Couplet&) const = default;
};

struct ItemWeight {
  int index = 0;  // 0-based sample or species
  double weight = 1;
  bool operator==(const ItemWeight&) const = default;
};

// The restriction of permutations within one block; the defaults are a new block's.
struct BlockRestriction {
  int gridRows = 1;
  int splitGridRows = 1;
  int splitsPerWhole = 1;
  int wholePlotExch = 3;
  int splitPlotExch = 0;
  int takeCount = 1;
  int skipCount = 0;
  bool operator==(const BlockRestriction&) const = default;
};

// Editing-choice masks: which editing pages the setup wizard shows.
enum ChoiceBit : int {
  kChoiceSamples = 1,
  kChoiceSpecies = 2,
  kChoiceEnv = 4,
  kChoiceCovar = 8,
  kChoiceSuppl = 16,
};

// The places of the line of ordination output codes: species and sample scores alone without
// environmental variables, and with them up to all eight result items.
inline constexpr std::size_t kScoreItems = engine::answers::kScorePlaces, kResultItems = engine::answers::kResultPlaces;
// ... and after a pass of supplementary variables with their regressions, the most it has.
inline constexpr std::size_t kPassiveRegressionItems = engine::answers::kPassiveRegressionPlaces;
// A new project's code for every place: the SOL file.
inline constexpr int kDefaultResultCode = 2;

// A new project's print file, beside it.
inline constexpr const char* kPrintFileName = "gradix.out";

struct ProjectSettings {
  // Data files; an empty path is an unset one.
  std::string speciesFile, envFile, covarFile, supplFile, solFile;
  // The print file that the run writes, and Analyze moves into the log: kept as a file names it.
  std::string printFile = kPrintFileName;

  // What the data files hold (filled by loading them, never by the CON file). A label list
  // that is empty while its count is positive has not been loaded yet.
  int nSpecies = 0, nSamples = 0, nEnv = 0, nCovar = 0, nSuppl = 0;
  int nEnvMissing = 0;  // species samples that the environmental data lacks
  std::vector<std::string> sampleNames, speciesNames, envNames, covarNames, supplNames;

  int analysisType = 7;  // 1-9: PCA RDA hybrid-RDA CA CCA hybrid-CCA DCA DCCA hybrid-DCCA
  int hybridAxes = 2;
  int deleteChoices = 0, weightChoices = 0, interactionChoices = 0, supplementChoices = 0;

  std::vector<int> delSamples, delSpecies, delEnv, delCovar, delSuppl;
  std::vector<Product> envProducts, covarProducts, supplProducts;
  std::vector<int> supplSamples, supplSpecies;

  int transformation = 0;  // 0 none, 1 log, 2 square root, 3 piecewise
  double logA = engine::answers::kLogConstants.byDefault;
  double logC = engine::answers::kLogConstants.second.byDefault;
  std::vector<Couplet> couplets;
  std::vector<ItemWeight> sampleWeights, speciesWeights;

  int scalingCode = 7;      // 0-5 linear, 6-11 unimodal
  int speciesCentring = 1;  // 0-4
  int sampleCentring = 0;   // 0-3
  bool downweightRare = false;
  bool forwardSelection = false;
  bool permutationTest = false;
  bool autoSelection = false;
  int bestK = 0;       // negative: every candidate is accepted in turn
  // A file's unattended selection whose steps end before they accept a variable (a 0 first):
  // the analysis goes on without the environmental variables. Kept until the wizard's K is
  // edited.
  bool nothingSelected = false;
  // A file's answer 2 (every candidate) to a selection whose steps a 0 ends before every
  // candidate is in: the engine reads those steps as it reads them after 1, printing the
  // answer, so the answer is kept with the steps.
  bool everyCandidateAnswer = false;
  // The variables that the steps of an unattended selection add by number, in order (from 1;
  // 0 where a step adds the best): kept as a file names them and written back.
  std::vector<int> acceptedVariables;
  // What those steps answer before each adds its variable (its tests, each of the best or of a
  // variable with its own number of permutations, and variables named again), and after the
  // last before the 0 that ends them: kept as a file gives them and written back while the
  // project's number of permutations is the first test's (the wizard edits that one for all).
  std::vector<std::vector<engine::answers::StepAnswer>> stepAnswers;
  std::vector<engine::answers::StepAnswer> answersBeforeEnd;
  // The lines of a file from its first selection step to its end, as read, when a step only the
  // data can read (a variable named after a best that may have taken it: the engine then asks
  // again and reads the lines after it as other answers); and the file the project wrote
  // without them when it was read. While the project writes that file still, the lines are
  // written back as they are, so that the run reads them as it read the file's.
  std::vector<std::string> stepLinesAsRead;
  std::string writtenWithoutStepLines;
  int detrending = 1;  // 0 none, 1 segments, 2-4 polynomial order
  // Answers that the wizard does not edit but a file may hold: kept as read and written back.
  // The maximum sizes that a file changes (none: the engine's own).
  std::optional<engine::SizeAnswers> maxSizes;
  int segments = engine::answers::kSegments.byDefault;
  int rescalingPasses = engine::answers::kRescaling.byDefault;
  double rescalingThreshold = engine::answers::kRescalingThreshold.byDefault;  // 100 times the threshold
  int biplotAxes = engine::answers::kBiplotAxes.byDefault;
  int diagnostics = engine::answers::kDiagnostics.byDefault;
  // The number of permutations and its model, which the engine's answer holds as its sign.
  int nPermutations = engine::answers::permutationCount(engine::answers::kPermutations.byDefault);
  bool reducedModel = engine::answers::testsReducedModel(engine::answers::kPermutations.byDefault);
  int mcTestType = 0;  // 0 none, 1 first axis, 2 all canonical axes, 3 both

  // The line of ordination output codes, a code a place as the engine reads it (where each
  // kind of result goes: 2 the SOL file); empty for a blank line, which takes the engine's
  // defaults.
  std::vector<int> resultCodes = std::vector<int>(kResultItems, kDefaultResultCode);
  // Where the correlations of the environmental variables go (1 the print file), asked before
  // a selection and after the analysis.
  int selectionCorrelations = 1, correlations = 1;
  // The pass of the supplementary variables: 3 with regressions, 2 without; its correlations
  // and its output codes, as the main ones.
  int supplAnalysis = 3;
  int supplCorrelations = 1;
  std::vector<int> supplResultCodes = std::vector<int>(kPassiveRegressionItems, kDefaultResultCode);

  // The permutation design.
  std::string permutationFile;
  int seed1 = engine::answers::kSeeds.byDefault, seed2 = engine::answers::kSeeds.second.byDefault;
  bool leverageSeeds = false;
  std::vector<int> blockCovar;
  int nBlocks = 0;
  std::vector<int> blockSizes;  // active samples in each block
  int permutationType = 1;      // 0 file, 1 free, 2 restricted, 3 free in blocks, 4 restricted in blocks
  int restrictionType = 1;      // -3..3: 1 series, 2 grid, 3 split-plot; negative: no mirror shifts
  bool sameBlocks = true;
  std::vector<BlockRestriction> blockRestrictions;  // one per block

  bool operator==(const ProjectSettings&) const = default;
};

// The analysis numbers in their families.
bool isLinear(int analysisType);       // 1-3
bool isConstrained(int analysisType);  // 2, 3, 5, 6, 8, 9
bool isHybrid(int analysisType);       // 3, 6, 9
bool isDetrended(int analysisType);    // 7-9

// The environmental variables that are available: forward selection's candidates.
int availableEnv(const ProjectSettings& s);
// Whether the environmental variable of that number (from 1; products past the file's) is a
// candidate of the selection: one the analysis keeps.
bool isSelectionCandidate(const ProjectSettings& s, int number);

// The supplementary variables that are available to their pass.
int availableSuppl(const ProjectSettings& s);

// Whether each explanatory file is named to the engine (a file with no variables is not).
bool namesEnvFile(const ProjectSettings& s);
bool namesCovarFile(const ProjectSettings& s);

// The places of the line of output codes the project's file holds.
std::size_t resultCodePlaces(const ProjectSettings& s);
std::size_t supplResultCodePlaces(const ProjectSettings& s);

// True when the analysis has an engine scaling answer (all but detrending by segments).
bool asksScaling(const ProjectSettings& s);

bool contains(const std::vector<int>& list, int key);

}  // namespace gradwin
