/*
 * Turns the raw numbers of a project record into the texts and enabled flags that a view can show,
 * without touching files or widgets. summarizeProject() builds the whole picture with the species
 * file's fields first, while dataFields() answers separately when another data file is picked.
 * Both subtract deleted items from the counts, and both work only from the input passed in, so the
 * result is as fresh as that input.
 */
#include "app/ProjectSummary.h"

#include <array>

namespace gradwin {
namespace {

// Products count as additional variables and deleted ones drop out: 10 variables, 3 products and 2
// deletions give 11.
int availableEnv(const ProjectSummaryInput& in) { return in.nEnv + in.nEnvProducts - in.nDelEnv; }

// The codes count from 0 in groups of three, one group for each kind of score scaling, so code 7
// gives "Inter-species distances (biplot)". A code outside 0 to 11 gives an empty text, which
// optionLines() leaves out.
std::string scalingText(int code) {
  static const std::array<const char*, 12> kTexts = {
      "Scaling:Inter-sample distances (corr.)",   "Scaling:Inter-species correlations (corr.)",
      "Scaling:Symmetric scaling (corr.)",        "Scaling:Inter-sample distances (covar.)",
      "Scaling:Inter-species correlations (covar.)", "Scaling:Symmetric scaling (covar.)",
      "Scaling:Inter-sample distances (biplot)",  "Scaling:Inter-species distances (biplot)",
      "Scaling:Symmetric scaling (biplot)",       "Scaling:Inter-sample distances (Hill's)",
      "Scaling:Inter-species distances (Hill's)", "Scaling:Symmetric scaling (Hill's)"};
  return code >= 0 && code < 12 ? kTexts[static_cast<std::size_t>(code)] : "";
}

// Every value other than 2, 3 and 4 counts as detrending by segments, including the record's
// default of 1.
std::string detrendingText(int detrending) {
  switch (detrending) {
    case 2: return "detrend by 2nd order polynomials";
    case 3: return "detrend by 3rd order polynomials";
    case 4: return "detrend by 4th order polynomials";
    default: return "detrend by segments";
  }
}

// The code is an index from 0 into the texts; outside the list the result is empty, so the
// caller's line then ends after its colon.
std::string codeText(int code, std::initializer_list<const char*> texts) {
  return code >= 0 && code < static_cast<int>(texts.size()) ? texts.begin()[code] : "";
}

std::vector<std::string> optionLines(const ProjectSummaryInput& in) {
  std::vector<std::string> lines;
  const std::pair<int, const char*> counted[] = {
      {in.nSampleWeights, "Weighted samples"},       {in.nSpeciesWeights, "Weighted species"},
      {in.nDelSamples, "Deleted samples"},           {in.nDelSpecies, "Deleted species"},
      {in.nDelEnv, "Deleted env. variables"},        {in.nDelCovar, "Deleted covariables"},
      {in.nDelSuppl, "Deleted suppl. variables"},    {in.nEnvProducts, "Env.variables interactions"},
      {in.nCovarProducts, "Covariables interactions"}, {in.nSupplProducts, "Suppl. variables interactions"}};
  // A line only says that there are such items, not how many; a count of zero adds nothing.
  for (const auto& [count, text] : counted)
    if (count > 0) lines.emplace_back(text);
  if (in.transformation == 1) lines.emplace_back("Species data log-transformed");
  if (in.transformation == 2) lines.emplace_back("Species data sqrt-transformed");
  // Types 1 to 6 (PCA to hybrid CCA) have a scaling, types 7 to 9 (DCA to hybrid DCCA) a
  // detrending method. An unknown type gets neither line.
  if (in.analysisType >= 1 && in.analysisType <= 6) {
    if (const std::string text = scalingText(in.scalingCode); !text.empty()) lines.push_back(text);
  } else if (in.analysisType >= 7 && in.analysisType <= 9) {
    lines.push_back(detrendingText(in.detrending));
  }
  if (in.analysisType >= 1 && in.analysisType <= 3) {
    lines.push_back("Stand.by species:" +
                    codeText(in.speciesCentring, {"none", "centered", "normed", "centered+normed", "by error-variance"}));
    lines.push_back("Stand.by samples:" + codeText(in.sampleCentring, {"none", "centered", "normed", "centered+normed"}));
  }
  if (in.analysisType >= 4 && in.analysisType <= 9 && in.downweightRare)
    lines.emplace_back("Downweighting of rare species");
  lines.insert(lines.end(), in.outputFiles.begin(), in.outputFiles.end());
  return lines;
}

}  // namespace

// Types count from 1, the array from 0: type 5 reads element 4, "CCA".
std::string analysisName(int analysisType) {
  static const std::array<const char*, 9> kNames = {"PCA", "RDA", "hybrid RDA", "CA", "CCA",
                                                    "hybrid CCA", "DCA", "DCCA", "hybrid DCCA"};
  return analysisType >= 1 && analysisType <= 9 ? kNames[static_cast<std::size_t>(analysisType - 1)]
                                                 : "unknown analysis";
}

DataFields dataFields(const ProjectSummaryInput& in, DataChoice choice) {
  const auto number = [](int n) { return std::to_string(n); };
  switch (choice) {
    case DataChoice::Species:
      if (in.speciesFile.empty()) return {"UNKNOWN", "??", "??"};
      if (in.nSamples < 1 || in.nSpecies < 1) return {in.speciesFile, "?", "?"};
      return {in.speciesFile, number(in.nSamples - in.nDelSamples), number(in.nSpecies - in.nDelSpecies)};
    case DataChoice::Environment:
      if (in.envFile.empty()) return {"MISSING", "??", "??"};
      if (in.nSamples < 1 || in.nEnv < 1) return {in.envFile, "?", "?"};
      // Samples without environmental data drop out as well as deleted ones: 100 samples, 5
      // deleted and 3 missing leave 92.
      return {in.envFile, number(in.nSamples - in.nDelSamples - in.nEnvMissing), number(availableEnv(in))};
    case DataChoice::Covariables:
      if (in.covarFile.empty()) return {"MISSING", "??", "??"};
      if (in.nSamples < 1 || in.nCovar < 1) return {in.covarFile, "?", "?"};
      return {in.covarFile, number(in.nSamples - in.nDelSamples - in.nEnvMissing),
              number(in.nCovar + in.nCovarProducts - in.nDelCovar)};
  }
  return {};
}

ProjectSummary summarizeProject(const ProjectSummaryInput& in, const GrapherLimits& limits) {
  ProjectSummary s;
  s.forwardSelection = in.forwardSelection;
  // Forward selection takes precedence, so the two flags are never both true in a summary.
  s.permutationTest = in.permutationTest && !in.forwardSelection;
  s.environmentChoosable = !in.envFile.empty();
  s.covariablesChoosable = !in.covarFile.empty();
  if (in.speciesFile.empty())
    s.species = {"MISSING", "?", "?"};
  else
    s.species = {in.speciesFile, std::to_string(in.nSamples - in.nDelSamples), std::to_string(in.nSpecies - in.nDelSpecies)};
  // Naming a covariable file is not enough: with 3 covariables, no products and all 3 deleted,
  // nothing is left and the analysis is not called partial.
  const bool partial = !in.covarFile.empty() && in.nCovar + in.nCovarProducts - in.nDelCovar > 0;
  s.analysis = (partial ? "Partial " : "") + analysisName(in.analysisType);
  s.options = optionLines(in);

  // Species and samples are compared with deleted ones included, variables with products added and
  // deleted ones taken off.
  const bool sizesFit = limits.maxSpecies >= in.nSpecies && limits.maxSamples >= in.nSamples &&
                        limits.maxVariables >= availableEnv(in);
  // RDA, hybrid RDA, CCA and hybrid CCA; the detrended types 7 to 9 do not offer the selection
  // summary.
  const bool constrained = in.analysisType == 2 || in.analysisType == 3 || in.analysisType == 5 || in.analysisType == 6;
  s.analyzeEnabled = in.hasPath;
  s.grapherEnabled = in.resultsCurrent && sizesFit;
  // An unattended selection ends its CON file with the selection, so it writes no scores to
  // the SOL file: its summary goes by the run itself.
  s.fsSummaryEnabled = in.runCurrent && constrained && in.nEnv >= 1 && in.forwardSelection && in.autoSelection &&
                       in.logHoldsEngineListing;
  return s;
}

}  // namespace gradwin
