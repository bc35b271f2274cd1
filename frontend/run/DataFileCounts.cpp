/*
 * Detects data files that differ from the stamps remembered for them and brings the project's
 * counts up to date. refreshDataFileCounts asks DataFileStamps whether anything changed, reloads
 * through the project's own checks, compares old and new settings into log lines, and then either
 * remembers the new stamps or puts the old settings back.
 */
#include "run/DataFileCounts.h"

#include "project/DataFileLoading.h"
#include "project/ProjectValidation.h"

namespace gradwin::run {
namespace {

// These strings are the keys of stamps_, so remembering and comparing must both build them here.
// Files the project does not name are left out.
std::vector<std::string> dataFilePaths(const ProjectDocument& doc) {
  const ProjectSettings& s = doc.settings();
  std::vector<std::string> paths;
  for (const std::string* name : {&s.speciesFile, &s.envFile, &s.covarFile, &s.supplFile})
    if (!name->empty()) paths.push_back(besideProject(*name, doc.folder()).string());
  return paths;
}

// What a data file's counts are, by what they count.
struct Count {
  const char* noun;
  int before;
  int after;
};

// "Data file valley.dta now holds 19 samples and 35 species (20 and 35 when the project was
// set up)"; nothing when no count changed.
std::optional<std::string> changeLine(const std::string& file, const std::vector<Count>& counts) {
  bool changed = false;
  std::string now, then;
  for (const Count& count : counts) {
    changed = changed || count.before != count.after;
    // Taken before now grows, so the first count gets no joint in either text.
    const std::string joint = now.empty() ? "" : " and ";
    now += joint + std::to_string(count.after) + " " + count.noun;
    then += joint + std::to_string(count.before);
  }
  if (!changed) return std::nullopt;
  return "Data file " + file + " now holds " + now + " (" + then + " when the project was set up)\n";
}

// The environmental file is reported with its own sample count, the project's samples less those
// missing from it: 30 samples with 2 missing read as 28.
std::vector<std::string> changeLines(const ProjectSettings& before, const ProjectSettings& after) {
  const struct {
    const std::string& file;
    std::vector<Count> counts;
  } files[] = {
      {after.speciesFile, {{"samples", before.nSamples, after.nSamples}, {"species", before.nSpecies, after.nSpecies}}},
      {after.envFile,
       {{"samples", before.nSamples - before.nEnvMissing, after.nSamples - after.nEnvMissing},
        {"environmental variables", before.nEnv, after.nEnv}}},
      {after.covarFile, {{"covariables", before.nCovar, after.nCovar}}},
      {after.supplFile, {{"passive variables", before.nSuppl, after.nSuppl}}}};
  std::vector<std::string> lines;
  for (const auto& file : files)
    if (!file.file.empty())
      if (auto line = changeLine(file.file, file.counts)) lines.push_back(std::move(*line));
  return lines;
}

}  // namespace

void DataFileStamps::rememberAll(const ProjectDocument& doc) {
  stamps_.clear();
  for (const std::string& path : dataFilePaths(doc)) stamps_[path] = platform::diskStampOf(path);
}

void DataFileStamps::rememberNew(const ProjectDocument& doc) {
  std::map<std::string, std::optional<platform::DiskStamp>> kept;
  for (const std::string& path : dataFilePaths(doc)) {
    const auto known = stamps_.find(path);
    // An unchanged name keeps its old stamp even if the file has since been altered on disk, so
    // changed still notices it. Paths the project no longer uses drop out with the old map.
    kept[path] = known != stamps_.end() ? known->second : platform::diskStampOf(path);
  }
  stamps_ = std::move(kept);
}

bool DataFileStamps::changed(const ProjectDocument& doc) const {
  for (const std::string& path : dataFilePaths(doc)) {
    const auto known = stamps_.find(path);
    if (known == stamps_.end() || known->second != platform::diskStampOf(path)) return true;
  }
  return false;
}

// An empty list means nothing to report, while nullopt means the reading or the blocks failed and
// the run should stop.
std::optional<std::vector<std::string>> refreshDataFileCounts(ProjectDocument& doc, DataFileStamps& stamps) {
  if (!stamps.changed(doc)) return std::vector<std::string>{};
  // A full copy, since s below refers to the live settings that the loading overwrites; it serves
  // both the comparison and the way back.
  const ProjectSettings before = doc.settings();
  ProjectSettings& s = doc.settings();
  // The loading reads exactly the files whose labels the record lacks.
  for (std::vector<std::string>* labels : {&s.sampleNames, &s.speciesNames, &s.envNames, &s.covarNames, &s.supplNames})
    labels->clear();
  std::vector<std::string> lines;
  if (checkDataFiles(doc)) {
    // No lines means the counts stand and the blocks still fit. Otherwise a project with blocks
    // has them computed again, and a failure there falls through to the restore.
    lines = changeLines(before, s);
    // Blocks count the samples in them.
    if (lines.empty() || before.nBlocks == 0 || computeBlocks(doc)) {
      // Stamps move on only after success, so a failed refresh is tried again at the next run.
      stamps.rememberAll(doc);
      return lines;
    }
  }
  // Also brings back the labels cleared above.
  doc.settings() = before;
  return std::nullopt;
}

}  // namespace gradwin::run
