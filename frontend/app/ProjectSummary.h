#pragma once
// What the project view shows of a project: the data fields of the chosen file, the analysis,
// the list of further options, and which commands are enabled.
#include <string>
#include <vector>

#include "services/AppSettings.h"

namespace gradwin {

// The project record's values that the summary reads (names as in the record), and what the
// document knows about its results.
struct ProjectSummaryInput {
  std::string speciesFile, envFile, covarFile;
  int nSpecies = 0, nSamples = 0, nEnv = 0, nCovar = 0;
  int nEnvMissing = 0;
  int nDelSamples = 0, nDelSpecies = 0, nDelEnv = 0, nDelCovar = 0, nDelSuppl = 0;
  int nEnvProducts = 0, nCovarProducts = 0, nSupplProducts = 0;
  int nSampleWeights = 0, nSpeciesWeights = 0;
  int analysisType = 7;
  int transformation = 0;
  int scalingCode = 7;
  int detrending = 1;
  int speciesCentring = 1;
  int sampleCentring = 0;
  bool downweightRare = false;
  bool forwardSelection = false;
  bool autoSelection = false;
  bool permutationTest = false;

  bool hasPath = false;
  bool resultsCurrent = false;      // the SOL file holds results newer than the settings
  bool runCurrent = false;          // the last successful run came after the settings last changed
  bool logHoldsEngineListing = false;
  std::vector<std::string> outputFiles;  // what an analysis writes, one line each
};

struct GrapherLimits {
  int maxSpecies = kGrapherMostSpecies;
  int maxSamples = kGrapherMostSamples;
  int maxVariables = kGrapherMostVariables;
};

enum class DataChoice { Species, Environment, Covariables };

struct DataFields {
  std::string path, samples, variables;
};

struct ProjectSummary {
  bool forwardSelection = false;
  bool permutationTest = false;
  bool environmentChoosable = false;
  bool covariablesChoosable = false;
  DataFields species;  // the fields shown first
  std::string analysis;
  std::vector<std::string> options;
  bool analyzeEnabled = false;
  bool grapherEnabled = false;
  bool fsSummaryEnabled = false;
};

ProjectSummary summarizeProject(const ProjectSummaryInput& in, const GrapherLimits& limits);

// The three data fields when the user picks one of the data files.
DataFields dataFields(const ProjectSummaryInput& in, DataChoice choice);

// "PCA" ... "hybrid DCCA"; "unknown analysis" for any other number.
std::string analysisName(int analysisType);

}  // namespace gradwin
