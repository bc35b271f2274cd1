/*
 * Fills the project record with the sizes and labels read from its data files, and works out the
 * permutation blocks from the covariable file. checkDataFiles runs the loaders in a fixed order:
 * the species data come first because readExplanatory measures the other files against their
 * sample count and names, and the covariables follow the environmental data because they are
 * compared with nEnvMissing. A loader that fails returns false and ends the run, while what
 * earlier loaders stored stays in the record. computeBlocks works from nSamples and nCovar, so it
 * needs them filled in beforehand.
 */
#include "project/DataFileLoading.h"

#include <new>
#include <system_error>
#include <unordered_set>

#include "project/AnswerText.h"
#include "project/DataFileCheck.h"
#include "project/FileProblem.h"
#include "project/ProjectValidation.h"
#include "project/ReaderCall.h"

namespace gradwin {
namespace {

struct LoadFailure {
  const char* text;
  int number;
  int help;
};

// `details` follow the message's own text.
bool fail(const ProjectDocument& doc, const LoadFailure& f, const std::string& details = {}) {
  // Without a message-box service the failure is silent, but the result is still false, so callers
  // can return it directly.
  if (doc.services().boxes) doc.services().boxes->showNumbered(f.text + details, kBoxExclamation, f.number, f.help);
  return false;
}

// A count of zero is missing too, so a project without environmental data or covariables enters
// their loaders on every check; these set the count to 0 and return true for an empty file name.
bool labelsMissing(int count, const std::vector<std::string>& labels) {
  return count <= 0 || static_cast<int>(labels.size()) != count;
}

// One explanatory file: found, read, no more samples than the species data, and its samples
// named as in the species data (a SOL file has no sample names to match).
struct ExplanatoryFile {
  // Refers to the name held in the project record, so the struct must not outlive that string.
  const std::string& name;
  LoadFailure notAccessible;
  LoadFailure moreSamples;
};

// Gives nullopt on any failure, so callers store sizes and labels only from a file that passed all
// the checks. The value of missing counts only when there is a result.
std::optional<DataFileInfo> readExplanatory(ProjectDocument& doc, const ExplanatoryFile& file, int& missing) {
  const ProjectSettings& s = doc.settings();
  const std::filesystem::path path = besideProject(file.name, doc.folder());
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    fail(doc, file.notAccessible, unreadableFileDetails(file.name, doc.folder()));
    return std::nullopt;
  }
  auto info = readDataFileInfo(path, file.name, doc.services());
  if (!info) return std::nullopt;
  if (info->nSamples > s.nSamples) {
    fail(doc, file.moreSamples);
    return std::nullopt;
  }
  // This value stands for a SOL file; for other files matchSampleNames sets it again from the
  // label counts. With 30 species samples and 28 here it is 2.
  missing = s.nSamples - info->nSamples;
  if (!info->solutionFile && !matchSampleNames(s.sampleNames, info->sampleLabels, missing, doc.services().boxes))
    return std::nullopt;
  return info;
}

bool loadSpecies(ProjectDocument& doc) {
  ProjectSettings& s = doc.settings();
  // Cleared before the read, so that after a failure labelsMissing still holds and the next check
  // tries the file again.
  s.sampleNames.clear();
  s.speciesNames.clear();
  const std::filesystem::path path = besideProject(s.speciesFile, doc.folder());
  std::error_code error;
  if (s.speciesFile.empty() || !std::filesystem::exists(path, error))
    return fail(doc, {"Species data file not accessible!", 5187, 3080},
                unreadableFileDetails(s.speciesFile, doc.folder()));
  auto info = readDataFileInfo(path, s.speciesFile, doc.services());
  if (!info) return false;
  if (info->solutionFile) return fail(doc, {"Gradix solution file cannot be used as primary data!", 5188, 3081});
  s.nSamples = info->nSamples;
  s.nSpecies = info->nVars;
  s.sampleNames = std::move(info->sampleLabels);
  s.speciesNames = std::move(info->varLabels);
  s.nEnvMissing = 0;
  return true;
}

bool loadEnvironmental(ProjectDocument& doc) {
  ProjectSettings& s = doc.settings();
  s.envNames.clear();
  if (s.envFile.empty()) {
    s.nEnv = 0;
    return true;
  }
  int missing = 0;
  auto info = readExplanatory(doc, {s.envFile,
                                    {"Environmental data file not accessible!", 5189, 3082},
                                    {"Environmental data file contains more samples\n\rthan the primary data file",
                                     5190, 3077}},
                              missing);
  if (!info) return false;
  s.nEnv = info->nVars;
  s.envNames = std::move(info->varLabels);
  s.nEnvMissing = missing;
  return true;
}

void switchToIndirectAnalysis(ProjectDocument& doc) {
  ProjectSettings& s = doc.settings();
  if (!isConstrained(s.analysisType) || s.nEnv > 0) return;
  if (doc.services().boxes)
    doc.services().boxes->show("You have specified direct gradient analysis\n\rbut there are no env. variables to be "
                               "used:\r\n Switch to indirect gradient analysis",
                               kBoxInformation, 3083);
  // Integer division leads to the first type in each group of three: type 5 gives 4 / 3 * 3 + 1 =
  // 4, and type 2 gives 1.
  s.analysisType = (s.analysisType - 1) / 3 * 3 + 1;
}

bool loadCovariables(ProjectDocument& doc) {
  ProjectSettings& s = doc.settings();
  s.covarNames.clear();
  if (s.covarFile.empty()) {
    s.nCovar = 0;
    return true;
  }
  int missing = 0;
  auto info = readExplanatory(doc, {s.covarFile,
                                    {"Covariable data file not accessible!", 5191, 3084},
                                    {"Covariable data file contains more samples\n\rthan the species data file", 5192,
                                     3085}},
                              missing);
  if (!info) return false;
  // Permutation types above 2 take their blocks from covariables, and a sample without a row there
  // would belong to no block.
  if (info->nSamples != s.nSamples && s.permutationTest && s.permutationType > 2)
    return fail(doc, {"Covariables defining blocks are not\n\ravailable for all samples", 5193, 3086});
  // A shorter covariable file passes only if it lacks as many samples as the environmental file:
  // with 30 species samples and nEnvMissing 2 it must have 28. A full 30 passes as well. Only the
  // counts are compared here, not which samples are absent.
  if (info->nSamples != s.nSamples && s.nEnv > 0 && info->nSamples != s.nSamples - s.nEnvMissing)
    return fail(doc, {"Different number of samples in the files\n\rwith env. variables and covariables", 5194, 3087});
  s.nCovar = info->nVars;
  s.covarNames = std::move(info->varLabels);
  return true;
}

// Expects a file name, which checkDataFiles tests before the call. The number of missing samples
// is not kept for passive variables.
bool loadPassive(ProjectDocument& doc) {
  ProjectSettings& s = doc.settings();
  int missing = 0;
  auto info = readExplanatory(doc, {s.supplFile,
                                    {"Passive variables file not accessible!", 5195, 3088},
                                    {"Passive variables file contains more samples\n\rthan the primary data file",
                                     5196, 3089}},
                              missing);
  if (!info) return false;
  s.nSuppl = info->nVars;
  s.supplNames = std::move(info->varLabels);
  return true;
}

}  // namespace

// Looks each label up in a set of the species labels, so the order of the samples plays no part.
// The first label that is neither blank nor known settles the result.
bool matchSampleNames(const std::vector<std::string>& speciesSamples, const std::vector<std::string>& otherSamples,
                      int& missing, MessageBoxes* boxes) {
  if (otherSamples.size() > speciesSamples.size()) {
    if (boxes)
      boxes->showNumbered("There are more samples in env. data than in species data\n\rwhich is not possible",
                          kBoxYesNo | kBoxExclamation, 5185, 3077);
    return false;
  }
  const std::unordered_set<std::string> known(speciesSamples.begin(), speciesSamples.end());
  for (const std::string& label : otherSamples) {
    if (isAllBlanks(label) || known.contains(label)) continue;
    // The question is put only when both files have the same number of samples. A yes accepts the
    // whole file without looking at the labels that remain; a no goes on to the message that names
    // the label.
    if (otherSamples.size() == speciesSamples.size() && boxes &&
        boxes->show("Sample names in species and env. data\n\r do not match: is that permissible?",
                    kBoxYesNo | kBoxExclamation, 3078) == kButtonYes) {
      missing = 0;
      return true;
    }
    if (boxes)
      boxes->showNumbered("Sample name '" + label + "' from env. data\n\r not found in the species data",
                          kBoxExclamation, 5186, 3079);
    return false;
  }
  // Taken from the list lengths alone, so blank labels within the other file are not counted as
  // missing.
  missing = static_cast<int>(speciesSamples.size() - otherSamples.size());
  return true;
}

bool checkDataFiles(ProjectDocument& doc) {
  ProjectSettings& s = doc.settings();
  if (labelsMissing(s.nSamples, s.sampleNames) || labelsMissing(s.nSpecies, s.speciesNames))
    if (!loadSpecies(doc)) return false;
  if (labelsMissing(s.nEnv, s.envNames)) {
    if (!loadEnvironmental(doc)) return false;
    // Also reached when no environmental file is named, since a count of 0 makes the labels count
    // as missing.
    switchToIndirectAnalysis(doc);
  }
  if (labelsMissing(s.nCovar, s.covarNames) && !loadCovariables(doc)) return false;
  // A passive file is optional, and loadPassive has no branch for an empty name as the other two
  // have, so the name is tested first.
  if (!s.supplFile.empty() && labelsMissing(s.nSuppl, s.supplNames) && !loadPassive(doc)) return false;
  return true;
}

bool computeBlocks(ProjectDocument& doc) {
  ProjectSettings& s = doc.settings();
  if (s.nSamples < 1) return false;
  const int nVars = s.nCovar + static_cast<int>(s.covarProducts.size());
  // With no covariable left after deletions the reader is not called: one block holds all samples
  // but the deleted and supplementary ones, for example 30 - 2 - 3 = 25.
  if (s.covarFile.empty() || nVars - static_cast<int>(s.delCovar.size()) <= 0) {
    s.nBlocks = 1;
    s.blockSizes = {s.nSamples - static_cast<int>(s.delSamples.size()) - static_cast<int>(s.supplSamples.size())};
    s.blockCovar.clear();
    return true;
  }
  constexpr int kSampleCapacity = 25000, kVarCapacity = 2000;
  std::optional<ReaderCall> call;
  ReaderCall::Blocks blocks;
  // The reader's buffers and the block arrays are allocated together, so that running out of
  // memory in either ends in a message.
  try {
    call.emplace(kSampleCapacity, kVarCapacity);
    blocks.mask.assign(static_cast<std::size_t>(nVars), 0);
    blocks.blockOfSample.assign(static_cast<std::size_t>(s.nSamples), 0);
  } catch (const std::bad_alloc&) {
    return fail(doc, {"Out of memory when reading data", 5216, 3109});
  }
  // The record counts variables from 0 and the reader from 1, so both factors move up by one.
  for (const Product& p : s.covarProducts) {
    blocks.first.push_back(p.first + 1);
    blocks.second.push_back(p.second + 1);
  }
  // The mask covers the covariables and then their products; an index outside that range is passed
  // over.
  for (int c : s.blockCovar)
    if (c >= 0 && c < nVars) blocks.mask[static_cast<std::size_t>(c)] = 1;
  // The reader call takes both numbers by reference, so it gets copies and the record's own counts
  // stay as they are.
  int nSamples = s.nSamples, nVarsInOut = nVars;
  if (call->run(doc.services().reader, besideProject(s.covarFile, doc.folder()).string(), nSamples, nVarsInOut,
                &blocks) != 1) {
    // Blocks from an earlier call are dropped, so that they cannot be taken for those of the
    // current covariables.
    s.blockSizes.clear();
    s.nBlocks = 0;
    if (doc.services().boxes) doc.services().boxes->showNumbered(call->message(), kBoxExclamation, 5217, 3110);
    return false;
  }
  const int nBlocks = blocks.nBlocks;
  s.nBlocks = nBlocks;
  s.blockSizes.assign(static_cast<std::size_t>(nBlocks), 0);
  // Samples without a row in the covariable file have block 0 and belong to none.
  for (int i = 0; i < s.nSamples; ++i) {
    const int block = blocks.blockOfSample[static_cast<std::size_t>(i)];
    // Blocks are numbered from 1, so a sample of block 3 adds to blockSizes[2]. Inactive samples
    // are not counted, and a block may end with size 0.
    if (block >= 1 && block <= nBlocks && doc.isSampleActive(i)) ++s.blockSizes[static_cast<std::size_t>(block - 1)];
  }
  return true;
}

}  // namespace gradwin
