#pragma once
// The engine-wide settings of a run, with the defaults that the initialization file and
// the dialogues may change.
#include <array>
#include <optional>
#include <string>

#include "dialogue/ConAnswers.h"

namespace engine {

struct EngineSettings {
  // File names (trimmed; empty means none).
  std::string speciesFile = "SPECIES.DTA";
  std::string covariableFile;
  std::string environmentalFile;
  std::string conFile = "GRADIX.CON";  // the answer log
  std::string answerFile = "ANSWER.CON";
  std::string printFile = "GRADIX.OUT";
  std::string solFile = "GRADIX.SOL";
  std::string specEnvFile = "SPEC_ENV.TAB";

  // Characters of the tabbed SOL layout.
  char fieldSeparator = '\t';
  char labelQuote = ' ';
  char tableEnd = ' ';
  int solLayout = 1;  // 1 tabbed, 0 compact
  int solLevel = 2;   // 0 no SOL file, 1 SOL file, 2 SOL file and environment-by-species table

  int pageLength = 25;
  int segments = answers::kSegments.byDefault;
  int rescalingPasses = answers::kRescaling.byDefault;
  double rescalingThreshold = answers::kRescalingThreshold.byDefault;
  // 10 x (unimodal scaling + 4) + (linear scaling + 4)
  int scalingCode = answers::kDefaultScalingPair;
  int biplotAxes = answers::kBiplotAxes.byDefault;
  // Downweighting of rare species as the initialization file or the last answer gives it;
  // without that, none (answers::kDownweighting), asked or not, in both builds.
  std::optional<int> downweighting;
  int speciesCentring = answers::kSpeciesCentring.byDefault;
  int sampleCentring = answers::kSampleCentring.byDefault;
  int longDialogue = 1;
  int forwardSelection = answers::kForwardSelection.byDefault;
  int diagnostics = answers::kDiagnostics.byDefault;
  int correlationOutput = answers::kCorrelations.byDefault;
  int independentMirroring = 0;
  int transformation = answers::kTransformation.byDefault;
  int logTransformB = 1;  // B of ln(Ay+B) for linear methods
  int analysisNumber = answers::kAnalysisType.byDefault;
  std::array<int, 8> outputCodes{2, 2, 2, 2, 2, 2, 2, 2};
  int forwardSelectionPermutations = answers::kPermutations.byDefault;
  int canonicalAxesPermutations = answers::kPermutations.byDefault;
};

}  // namespace engine
