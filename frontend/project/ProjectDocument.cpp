#include "ProjectDocument.h"

#include <fstream>
#include <system_error>

#include "ConReader.h"
#include "ConWriter.h"
#include "Outcome.h"
#include "ProjectValidation.h"
#include "SafeFileWriter.h"

namespace gradwin {

void ProjectDocument::setPath(const std::filesystem::path& path) {
  path_ = path.empty() ? path : std::filesystem::absolute(path).lexically_normal();
}

bool ProjectDocument::initDoc() {
  if (path_.empty()) {
    stampTime();
    return true;
  }
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path_, error);
  if (error) stampTime();
  else projectTime_ = std::chrono::time_point_cast<Clock::duration>(std::chrono::file_clock::to_sys(written));
  if (!readConFile(*this)) return false;
  disk_.remember(path_.string());
  return true;
}

bool ProjectDocument::commit() {
  if (!writeConFile()) return false;
  dirty_ = false;
  return true;
}

bool ProjectDocument::validate(bool show, bool warn) {
  return validateProject(settings_, show, warn, ValidationContext{services_.boxes, folder()});
}

bool ProjectDocument::writeConFile() {
  if (!services_.boxes) return false;
  if (!validate(true, false)) {
    services_.boxes->showNumbered("Project definition is inconsistent!", kBoxExclamation, 5218, 3111);
    return false;
  }
  if (path_.empty()) return false;
  platform::SafeFileWriter file(path_.string());
  file.write(conFileText(settings_));
  if (const platform::Outcome written = file.commit(); !written) {
    // One box, saying which file and why: the user must know the project is not saved.
    services_.boxes->showNumbered("Cannot create project file\r\n\"" + path_.string() + "\":\r\n" + written.reason(),
                                  kBoxExclamation, 5219, 3112);
    return false;
  }
  disk_.remember(path_.string());
  createSolutionPlaceholder();
  return true;
}

bool ProjectDocument::createSolutionPlaceholder() const {
  if (settings_.solFile.empty()) return false;
  const std::filesystem::path sol = besideProject(settings_.solFile, folder());
  std::error_code error;
  if (std::filesystem::exists(sol, error)) return true;
  // A name outside the project's folder, or hidden, waits for the user's consent at Analyze.
  const engine::Placement placement = engine::placementOf(settings_.solFile, folder(), folder());
  if (placement.outside || placement.hidden) return false;
  std::ofstream out(sol, std::ios::binary);
  out << kSolutionPlaceholder << '\n';
  out.close();
  return !out.fail();
}

bool ProjectDocument::isSampleActive(int index) const {
  const ProjectSettings& s = settings_;
  return index >= 0 && index < s.nSamples && !contains(s.delSamples, index) && !contains(s.supplSamples, index);
}

// Blocks defined by covariables no longer hold: a design within blocks drops them.
void ProjectDocument::dropBlocks() {
  ProjectSettings& s = settings_;
  s.nBlocks = 0;
  s.blockSizes.clear();
  s.blockRestrictions.clear();
  if (s.permutationType > 2) s.permutationType -= 2;
}

void ProjectDocument::resetEnvSettings() {
  ProjectSettings& s = settings_;
  s.envNames.clear();
  s.nEnv = 0;
  s.nEnvMissing = 0;
  s.deleteChoices &= ~kChoiceEnv;
  s.interactionChoices &= ~kChoiceEnv;
  s.delEnv.clear();
  s.envProducts.clear();
  s.forwardSelection = false;
  s.permutationTest = false;
}

void ProjectDocument::resetCovarSettings() {
  ProjectSettings& s = settings_;
  s.covarNames.clear();
  s.nCovar = 0;
  s.deleteChoices &= ~kChoiceCovar;
  s.interactionChoices &= ~kChoiceCovar;
  s.delCovar.clear();
  s.covarProducts.clear();
  s.blockCovar.clear();
  dropBlocks();
}

void ProjectDocument::resetSpeciesSettings() {
  ProjectSettings& s = settings_;
  s.sampleNames.clear();
  s.nSamples = 0;
  s.speciesNames.clear();
  s.nSpecies = 0;
  const int itemBits = kChoiceSamples | kChoiceSpecies;
  s.deleteChoices &= ~itemBits;
  s.weightChoices &= ~itemBits;
  s.supplementChoices &= ~itemBits;
  s.delSamples.clear();
  s.delSpecies.clear();
  s.sampleWeights.clear();
  s.speciesWeights.clear();
  s.supplSpecies.clear();
  s.supplSamples.clear();
  dropBlocks();
}

void ProjectDocument::resetSupplSettings() {
  ProjectSettings& s = settings_;
  s.supplNames.clear();
  s.nSuppl = 0;
  s.deleteChoices &= ~kChoiceSuppl;
  s.interactionChoices &= ~kChoiceSuppl;
  s.delSuppl.clear();
  s.supplProducts.clear();
}

bool ProjectDocument::backupSettings() {
  snapshot_ = settings_;
  return true;
}

bool ProjectDocument::restoreSettings() {
  if (!snapshot_) return false;
  settings_ = std::move(*snapshot_);
  snapshot_.reset();
  return true;
}

}  // namespace gradwin
