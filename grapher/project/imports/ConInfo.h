#pragma once
// The analysis settings of a finished project as the graphing program needs them, read once from
// the engine's CON file (its recorded answers, in the order the engine asked) and afterwards
// only stored in and loaded from the project file. Data-file slots: 0 species, 1 environmental
// variables, 2 covariables, 3 supplementary variables. Every list holds 0-based numbers.
#include <string>
#include <vector>

#include "core/EngineSettings.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/ConWalk.h"
#include "io/OutputTarget.h"
#include "project/lists/IndexList.h"
#include "project/lists/InteractionList.h"
#include "project/lists/WeightList.h"
#include "project/UserMessages.h"
#include "text/TextSpan.h"

namespace grapher {

class Archive;
class TaggedLabel;

class ConInfo {
 public:
  static constexpr int kSpeciesSlot = 0;
  static constexpr int kEnvironmentalSlot = 1;
  static constexpr int kCovariableSlot = 2;
  static constexpr int kSupplementarySlot = 3;
  static constexpr int kDeletedSamples = 4;  // the deletion list of the samples

  ConInfo();

  // Fills the settings from a CON file; every problem is shown through the CON message box.
  bool ReadConFile(const std::string& conPath, UserMessages& messages);
  // The print file and the environment-by-species table that a run of the CON file in its folder
  // writes, in full, as the file and the initialization file there name them now; read without a
  // word to the user, and none of a file that cannot be read.
  static std::vector<engine::OutputTarget> RunOutputsOf(const std::string& conPath);
  void Serialize(Archive& archive);

  // "(env. terms) | (covariable terms)" for the model formula. runVariables: the numbers of the
  // environmental variables the run kept (its biplot rows: a file's variable by its column, the
  // products after the file's), or null where unknown; a variable the engine dropped (collinear,
  // not selected) is no term.
  // Where each label stands in the text goes to `names`, where given, so that a name can be set
  // apart where it is shown.
  std::string BuildModelTerms(const std::vector<std::string>& envLabels, bool detailed,
                              const std::vector<std::string>& covariableLabels,
                              const std::vector<int>* runVariables = nullptr, std::vector<platform::TextSpan>* names = nullptr) const;
  // A permutation test of the analysis ran: the tests of a forward selection are the
  // selection's, as the front-end's project view counts them.
  bool RanGlobalTest() const { return permutationTest && !forwardSelection; }
  // The scaling the run used, as the SOL file's header prints it (-3..3 without 0), replaces the
  // one taken from the CON file, which a short dialogue leaves to the engine's defaults; other
  // values leave the scaling as it is.
  void TakeRunScaling(int scaling);
  // Factors that convert one side's scores (species or samples) to the scaling that favours it.
  bool GetScalingFactors(bool speciesSide, int axisA, int axisB, const std::vector<float>& eigenvalues, float& factorA,
                         float& factorB) const;

  bool IsLinear() const { return engine::answers::isLinearAnalysis(analysisType); }
  bool IsConstrained() const { return engine::answers::isCanonicalAnalysis(analysisType); }

  std::vector<bool> fileGiven;
  std::vector<std::string> fileNames;
  std::vector<bool> filePresent;
  // Why the reader could not read a given file, in its own words; empty when it was read. Known
  // only after ReadConFile: a project does not store it.
  std::vector<std::string> fileProblems;
  std::vector<int> sampleCounts;
  std::vector<int> variableCounts;
  std::string solFileName;
  std::vector<int> fileKinds;  // 0 none, 1 condensed, 2 full, 3 free, 4 a SOL file read as data
  std::vector<IndexList> deletions;
  WeightList sampleWeights;
  WeightList speciesWeights;
  IndexList lowWeightSamples;
  IndexList lowWeightSpecies;
  InteractionList envInteractions;
  InteractionList covariableInteractions;
  InteractionList supplementaryInteractions;
  int analysisType = engine::answers::kAnalysisType.byDefault;
  int hybridAxes = 2;
  int transformation = 0;
  float logA = 1.0f;
  float logB = 1.0f;
  int scalingCode = engine::answers::kHillScalingCode;
  int speciesStandardization = 1;
  int samplesStandardization = 0;
  bool downweighting = false;
  int detrending = 0;
  int biplotAxes = 2;
  bool forwardSelection = false;
  bool permutationTest = false;
  bool automaticSelection = false;
  int selectionSign = 0;
  int globalTestKind = 0;
  std::string permutationFile;
  bool leverageSeeds = false;
  IndexList conditioningCovariables;
  int blockCount = 1;
  int permutationType = 1;
  int permutationRestriction = 1;
  std::vector<int> gridRows;
  std::vector<int> splitPlotGridRows;
  std::vector<int> splitPlotCounts;
  std::vector<int> wholePlotExchangeability;
  std::vector<int> splitPlotExchangeability;
  std::vector<int> take;
  std::vector<int> skip;
  bool readingStopped = false;

 private:
  class WalkData;
  bool ReadAnswers(const std::vector<std::string>& lines, const std::string& unreadableRest, const std::string& conPath,
                   UserMessages& messages, std::vector<bool>& select);
  // The data files' answers; false, told, when the species file is skipped or the SOL file missing.
  bool TakeFiles(const engine::answers::WalkedAnswers& answers, const std::string& conPath, UserMessages& messages);
  // The answers; a repeated entry of a list is warned of, naming its line.
  void TakeAnswers(const engine::answers::WalkedAnswers& answers, std::vector<bool>& select, const std::string& conPath,
                   UserMessages& messages);
  void TakeDesign(const engine::answers::DesignAnswers& design);
  void ProbeDataFiles(const std::string& conPath, UserMessages& messages, const std::vector<bool>& select);

  // The engine's answers to questions a file leaves blank or does not ask, read while the CON
  // file is (the initialization file's, where the run reads one); not stored with the project.
  engine::EngineSettings ini_;
};

}  // namespace grapher
